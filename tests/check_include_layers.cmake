# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check refuses an include from a layer above, or a system header a folder may not
# use, in every folder it guards, and lets through what each folder may include. Each case is a
# tree of one file, checked on its own. Run with -DCHECK=<tools/check_includes.cmake> -DWORK=<dir>.

# file   the include line   whether the check lets it through
set(cases
  "core/a.h|#include \"ai/opponent.h\"|no"
  "core/a.cpp|#include <unistd.h>|no"
  "ai/a.cpp|#include \"ui/layout.h\"|no"
  "ui/a.h|#include \"session/session.h\"|no"
  "session/a.cpp|#include \"engine/commands.h\"|no"
  "session/a.cpp|#include <QString>|no"
  "app/a.cpp|#include \"web/page.h\"|no"
  "web/a.cpp|#include <QWidget>|no"
  "engine/a.cpp|#include \"app/game_frame.h\"|no"
  "tools/a.cpp|#include \"engine/position.h\"|no"
  "bench/a.cpp|#include \"app/game_frame.h\"|no"
  "fuzz/a.cpp|#include \"web/page.h\"|no"
  "core/a.h|#include <vector>|yes"
  "ai/a.cpp|#include \"core/step.h\"|yes"
  "session/a.cpp|#include \"ai/opponent.h\"|yes"
  "app/a.cpp|#include <QWidget>|yes"
  "web/a.cpp|#include <emscripten/emscripten.h>|yes"
  "bench/a.cpp|#include \"engine/position.h\"|yes"
  "tests/a.cpp|#include \"app/game_frame.h\"|yes"
)
set(failures "")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 passes)
  math(EXPR n "${n} + 1")
  set(root ${WORK}/include_case_${n})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(passes AND NOT result EQUAL 0)
    string(APPEND failures "\n  refused ${file}: ${line}\n${out}")
  elseif(NOT passes AND (result EQUAL 0 OR NOT out MATCHES "${file}: "))
    string(APPEND failures "\n  let through ${file}: ${line}")
  endif()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "The layer check is wrong:${failures}")
endif()
