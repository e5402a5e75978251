# SPDX-License-Identifier: GPL-3.0-or-later
# The layers, held on every build: a source of each folder below may include the project's
# headers only from the folders its row lists, and in angle brackets only the standard library
# and the system headers its row names. Every fault is listed with its file and line, and the
# build fails. Run with -DROOT=<project root>. The tests may include anything.
cmake_minimum_required(VERSION 3.25)

# folder   project folders it may include          other <headers> (a regex), or -
set(LAYERS
  "core     core                                    -"
  "ai       core,ai                                 -"
  "ui       core,ui                                 -"
  # The reader of record files looks at what stands at a path before it opens it.
  "session  core,ai,ui,session                      ^(unistd|fcntl|sys/stat)[.]h$"
  # The hosts of the session, and the windowless programs beside them.
  "app      core,ai,ui,session,app                  ^Q"
  "web      core,ai,ui,session,web                  ^emscripten/"
  "engine   core,ai,ui,session,engine               ^(unistd|fcntl|sys/stat)[.]h$"
  "tools    core,ai,ui,session,tools                ^Q"
  # The benchmarks and the fuzzers measure and feed the engine's own code as well.
  "bench    core,ai,ui,session,engine,bench         ^benchmark/"
  "fuzz     core,ai,ui,session,engine,fuzz          -"
)

set(faults "")
foreach(row IN LISTS LAYERS)
  if(NOT row MATCHES "^([a-z]+) +([a-z,]+) +([^ ]+)$")
    message(FATAL_ERROR "check_includes.cmake: a row of LAYERS is not FOLDER ALLOWED SYSTEM: ${row}")
  endif()
  set(folder ${CMAKE_MATCH_1})
  string(REPLACE "," ";" allowed ${CMAKE_MATCH_2})
  string(REPLACE "," "/, " may "${CMAKE_MATCH_2}/")
  set(system ${CMAKE_MATCH_3})
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      set(fault FALSE)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        set(fault TRUE)
        foreach(prefix IN LISTS allowed)
          if(header MATCHES "^${prefix}/")
            set(fault FALSE)
          endif()
        endforeach()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        set(header ${CMAKE_MATCH_1})
        # The standard library's headers have neither a folder nor an extension.
        if(header MATCHES "[/.]" OR header MATCHES "^Q")
          set(fault TRUE)
          if(NOT system STREQUAL "-" AND header MATCHES "${system}")
            set(fault FALSE)
          endif()
        endif()
      endif()
      if(fault)
        string(APPEND faults "\n  ${source}: ${line}   (${folder}/ may include ${may}")
        if(NOT system STREQUAL "-")
          string(APPEND faults " system headers matching ${system}")
        endif()
        string(APPEND faults " and the standard library)")
      endif()
    endforeach()
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "An include crosses the layers:${faults}")
endif()
