# SPDX-License-Identifier: GPL-3.0-or-later
# Asks Qt's lupdate which texts the window's sources hold and fails when a translation file
# lacks one (unfinished) or keeps one the sources no longer have (vanished). The files in the
# source tree are left as they are: lupdate works on copies.
# Run with -DLUPDATE=... -DSOURCE_DIR=<app sources> -DWORK_DIR=... -DTS_FILES=a.ts;b.ts

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -locations none ${sources} -ts ${copies}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}): ${errors}")
endif()
set(faults "")
foreach(copy IN LISTS copies)
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\"" bad "${text}")
  foreach(entry IN LISTS bad)
    string(APPEND faults "\n${copy}: ${entry}")
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "translations out of date (build vexlo_app_lupdate and translate):${faults}")
endif()
