# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshots the software-centre description names are committed in res/screenshots and are
# what vexlo-snapshot takes, byte for byte.
#   cmake -DSNAPSHOT=<vexlo-snapshot> -DRES_DIR=<res> -DMETAINFO=<the built metainfo>
#         -DOUT_DIR=<scratch> -P check_screenshots.cmake
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND "${SNAPSHOT}" "${OUT_DIR}" RESULT_VARIABLE result OUTPUT_QUIET
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "vexlo-snapshot failed (${result}): ${errors}")
endif()
file(READ "${METAINFO}" metainfo)
string(REGEX MATCHALL "/[A-Za-z0-9_.-]+\\.png</image>" named "${metainfo}")
string(REPLACE "</image>" "" named "${named}")
if(NOT named)
  message(FATAL_ERROR "the metainfo names no screenshot")
endif()
foreach(url IN LISTS named)
  get_filename_component(name "${url}" NAME)
  if(NOT EXISTS "${RES_DIR}/screenshots/${name}")
    message(FATAL_ERROR "the metainfo names ${name}, which is not in res/screenshots")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT_DIR}/${name}"
                          "${RES_DIR}/screenshots/${name}" RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "res/screenshots/${name} differs from what vexlo-snapshot takes.\n"
                        "Run `cmake --build <build> --target screenshots` and commit the result.")
  endif()
endforeach()
message(STATUS "screenshots match: ${named}")
