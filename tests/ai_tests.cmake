# SPDX-License-Identifier: GPL-3.0-or-later
set(VEXLO_TEST_LIBS vexlo_ai_training vexlo_ai vexlo_ui_base vexlo_core)
vexlo_test(ai_tests
  evaluator_test.cpp
  search_test.cpp
  computer_move_test.cpp
  hint_test.cpp
  master_test.cpp
  master_rollout_test.cpp
  win_chance_calibration_test.cpp
)
vexlo_test(turn_tests
  turn_controller_test.cpp
  input_test.cpp
  passes_test.cpp
  held_boxes_test.cpp
)
vexlo_test(random_input_tests random_input_test.cpp)
