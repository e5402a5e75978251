# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a scratch MIME database from the .vexlo file type with the desktop's own tool and checks
# that the tool took it without a word and that the database knows the ending and the type.
# Run with -DUPDATE_MIME_DATABASE=... -DPACKAGE=<the mime-info file> -DWORK_DIR=...

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/mime/packages)
get_filename_component(name ${PACKAGE} NAME)
configure_file(${PACKAGE} ${WORK_DIR}/mime/packages/${name} COPYONLY)
# The scratch folder is where the tool's warning about the search path looks for it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK_DIR} XDG_DATA_DIRS=${WORK_DIR}
                        ${UPDATE_MIME_DATABASE} ${WORK_DIR}/mime
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "update-mime-database (status ${result}):\n${output}${errors}")
endif()
file(READ ${WORK_DIR}/mime/globs2 globs)
if(NOT globs MATCHES "application/x-vexlo-game:\\*\\.vexlo\n")
  message(FATAL_ERROR "the database has no *.vexlo glob:\n${globs}")
endif()
if(NOT EXISTS ${WORK_DIR}/mime/application/x-vexlo-game.xml)
  message(FATAL_ERROR "the database has no application/x-vexlo-game type")
endif()
file(READ ${WORK_DIR}/mime/magic magic HEX)
# "vexlo-record " in hexadecimal.
if(NOT magic MATCHES "7665786c6f2d7265636f726420")
  message(FATAL_ERROR "the database has no magic for the record's first line")
endif()
message(STATUS "the .vexlo type is in the scratch database under ${WORK_DIR}")
