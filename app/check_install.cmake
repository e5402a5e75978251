# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into PREFIX and checks that everything the desktop needs is in place,
# in the folders the build was configured with (a distribution may put the programs in games/).
# Run with -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DDATADIR=... -DMANDIR=... -DDOCDIR=...
#          -DAPP_ID=... [-DENGINE=1].

foreach(value BUILD_DIR PREFIX BINDIR DATADIR MANDIR DOCDIR APP_ID)
  if("${${value}}" STREQUAL "")
    message(FATAL_ERROR "check_install.cmake needs -D${value}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  ${BINDIR}/vexlo
  ${MANDIR}/man6/vexlo.6
  ${DATADIR}/vexlo/vexlo.html
  ${DATADIR}/vexlo/vexlo.de.html
  ${DATADIR}/vexlo/vexlo.fr.html
  ${DATADIR}/vexlo/translations/vexlo_de.qm
  ${DATADIR}/vexlo/translations/vexlo_fr.qm
  ${DATADIR}/applications/${APP_ID}.desktop
  ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
  ${DATADIR}/mime/packages/${APP_ID}.xml
  ${DOCDIR}/LICENSE
  ${DOCDIR}/NEWS)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
if(ENGINE)
  list(APPEND expected ${BINDIR}/vexlo-engine ${MANDIR}/man6/vexlo-engine.6)
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The program finds its handbook from where it is installed.
if(NOT CMAKE_HOST_WIN32)
  execute_process(COMMAND ${PREFIX}/${BINDIR}/vexlo --version RESULT_VARIABLE result
                  OUTPUT_VARIABLE version ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed vexlo --version failed (${result}): ${errors}")
  endif()
endif()
message(STATUS "installed layout complete under ${PREFIX}")
