# SPDX-License-Identifier: GPL-3.0-or-later
set(VEXLO_TEST_LIBS vexlo_engine_cli vexlo_position vexlo_selfplay vexlo_ai vexlo_ui_base vexlo_core)
vexlo_test(engine_tests
  engine_test_position.cpp
  engine_test_targets.cpp
  engine_test_selfplay.cpp
  engine_test_match.cpp
  engine_test_calibration.cpp
  engine_test_time_histogram.cpp
  engine_test_bench.cpp
  engine_test_manual.cpp
)
target_compile_definitions(engine_tests PRIVATE VEXLO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# Runs the real program, so exit status and the split between the two streams are tested too.
vexlo_test(engine_cli_tests engine_test_cli.cpp engine_test_out_file.cpp engine_test_hostile.cpp)
target_compile_definitions(engine_cli_tests PRIVATE VEXLO_ENGINE_PATH="$<TARGET_FILE:vexlo-engine>"
  VEXLO_VERSION="${PROJECT_VERSION}")
add_dependencies(engine_cli_tests vexlo-engine)
# Whole seeded games analysed: the chances against each other and against how the games end.
vexlo_test(game_analysis_tests game_analysis_test.cpp)
