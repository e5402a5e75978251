# SPDX-License-Identifier: GPL-3.0-or-later
# Renders a manual page as a terminal shows it and fails on any warning groff gives.
# Run with -DGROFF=... -DPAGE=...

execute_process(COMMAND ${GROFF} -man -ww -Tutf8 ${PAGE}
                RESULT_VARIABLE result OUTPUT_VARIABLE rendered ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE} (status ${result}):\n${warnings}")
endif()
if(rendered STREQUAL "")
  message(FATAL_ERROR "groff rendered nothing from ${PAGE}")
endif()
