# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real X server (Xvfb) with the openbox window manager, on a 640-pixel-wide
# screen, and with no window manager; and the program with no display at all. These are what
# the offscreen platform cannot show. tests/with_display.sh starts a private server (and the
# window manager) for each run and ends them after; all of it takes a few seconds. The screen
# reader's view of the program is read through AT-SPI (at-spi2-core, python3-pyatspi). Label
# `desktop`: `ctest -L desktop` runs only these. Where a tool is not installed the test is
# skipped (exit status 77), not failed, so a build without them still passes.

if(TARGET vexlo_app)
  find_package(Qt6 COMPONENTS Widgets Test REQUIRED)
  add_executable(desktop_tests app_test_main.cpp desktop_test_window.cpp
                 desktop_test_no_display.cpp)
  target_link_libraries(desktop_tests PRIVATE vexlo_app GTest::gtest Qt6::Test)
  target_compile_definitions(desktop_tests PRIVATE VEXLO_BUILT_PROGRAM="$<TARGET_FILE:vexlo>")
  add_dependencies(desktop_tests vexlo)

  set(VEXLO_WITH_DISPLAY ${CMAKE_CURRENT_SOURCE_DIR}/with_display.sh)
  add_test(NAME desktop_window_manager
    COMMAND ${VEXLO_WITH_DISPLAY} --wm --screen 1024x768 $<TARGET_FILE:desktop_tests>
            --gtest_filter=WindowManager.*:HelpWithWindowManager.*:ReviewOnTheScreen.*)
  add_test(NAME desktop_small_screen
    COMMAND ${VEXLO_WITH_DISPLAY} --wm --screen 640x480 $<TARGET_FILE:desktop_tests>
            --gtest_filter=SmallScreen.*:ReviewOnTheScreen.*)
  # The review's window beside the board on larger screens: where it must move over the board,
  # and where it fits beside it.
  foreach(screen 1280x1024 1920x1080)
    add_test(NAME desktop_review_${screen}
      COMMAND ${VEXLO_WITH_DISPLAY} --wm --screen ${screen} $<TARGET_FILE:desktop_tests>
              --gtest_filter=ReviewOnTheScreen.*)
    list(APPEND VEXLO_SCREEN_TESTS desktop_review_${screen})
  endforeach()
  add_test(NAME desktop_no_window_manager
    COMMAND ${VEXLO_WITH_DISPLAY} --screen 1024x768 $<TARGET_FILE:desktop_tests>
            --gtest_filter=NoWindowManager.*)
  add_test(NAME desktop_no_display COMMAND desktop_tests --gtest_filter=NoDisplay.*)
  # The real program through AT-SPI, as a screen reader meets it, played with the keys: a private
  # D-Bus session with the accessibility bus, the display and the window manager around it.
  add_test(NAME desktop_screen_reader
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/desktop_screen_reader_test.sh $<TARGET_FILE:vexlo>)
  # The same under the real Orca: what it speaks, held to what a player must hear.
  add_test(NAME desktop_speech
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/desktop_screen_reader_test.sh --speech $<TARGET_FILE:vexlo>
            ${CMAKE_CURRENT_SOURCE_DIR}/games/three_runners_left.vexlo)
  set_tests_properties(desktop_window_manager desktop_small_screen ${VEXLO_SCREEN_TESTS}
                       desktop_no_window_manager
                       desktop_no_display desktop_screen_reader PROPERTIES LABELS desktop TIMEOUT 120 SKIP_RETURN_CODE 77)
  set_tests_properties(desktop_speech PROPERTIES LABELS desktop TIMEOUT 300 SKIP_RETURN_CODE 77)
endif()
