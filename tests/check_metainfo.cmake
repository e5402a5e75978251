# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the software centre's description with appstreamcli --strict --pedantic: clean means
# no error, warning, info or pedantic remark. AppStream before 1.0 (Debian 12 has 0.16) does not
# know the <developer> element that 1.0 made the current form; that one remark is allowed there.
# Run with -DAPPSTREAMCLI=... -DMETAINFO=...
execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE version_text)
string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" version "${version_text}")
execute_process(COMMAND ${APPSTREAMCLI} validate --strict --pedantic --no-net ${METAINFO}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(REPLACE "\n" ";" lines "${output}${errors}")
set(remarks "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[EWIP]: ")
    continue()
  endif()
  if(version VERSION_LESS 1.0 AND line MATCHES "^I: [^ ]+: unknown-tag developer$")
    continue()
  endif()
  string(APPEND remarks "${line}\n")
endforeach()
if(NOT remarks STREQUAL "")
  message(FATAL_ERROR "appstreamcli ${version} on ${METAINFO}:\n${remarks}")
endif()
if(NOT result EQUAL 0 AND NOT version VERSION_LESS 1.0)
  message(FATAL_ERROR "appstreamcli ${version} failed (${result}):\n${output}${errors}")
endif()
message(STATUS "appstreamcli ${version}: ${METAINFO} is clean")
