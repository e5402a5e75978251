# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the artwork into OUT_DIR and compares every file with the committed one in RES_DIR.
# The glyphs come from the DejaVu fonts in FONTS; without them the check is skipped (the test
# reports "artwork check skipped"), since other fonts draw other pixels.
#   cmake -DGENERATOR=<vexlo-artwork> -DFONTS=<dir> -DRES_DIR=<res> -DOUT_DIR=<scratch>
#         -P check_artwork.cmake
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${FONTS}/${font}")
    message(STATUS "artwork check skipped: ${FONTS}/${font} is not installed")
    return()
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND "${GENERATOR}" --fonts "${FONTS}" "${OUT_DIR}" RESULT_VARIABLE result OUTPUT_QUIET
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the artwork generator failed (${result}): ${errors}")
endif()
file(GLOB drawn RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
list(LENGTH drawn count)
if(count LESS 22)
  message(FATAL_ERROR "the generator wrote only ${count} files: ${drawn}")
endif()
set(differing "")
foreach(name IN LISTS drawn)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT_DIR}/${name}" "${RES_DIR}/${name}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "res/ differs from what the generator draws: ${differing}\n"
                      "Run `cmake --build <build> --target artwork` and commit the result.")
endif()
message(STATUS "all ${count} artwork files match")
