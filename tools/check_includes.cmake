# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source of FOLDER includes a project header outside the folders listed in ALLOWED
# (separated by ';'), or anything in angle brackets that is not a standard library header.
# Run with -DROOT=<project root> -DFOLDER=core "-DALLOWED=core".

file(GLOB sources RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      set(allowed FALSE)
      foreach(prefix IN LISTS ALLOWED)
        if(header MATCHES "^${prefix}/")
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        string(APPEND faults "\n  ${source}: ${line}")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      # The standard library's headers have neither a folder nor an extension.
      if(CMAKE_MATCH_1 MATCHES "[/.]" OR CMAKE_MATCH_1 MATCHES "^Q")
        string(APPEND faults "\n  ${source}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${FOLDER}/ may include only ${ALLOWED} and the standard library:${faults}")
endif()
