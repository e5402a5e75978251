# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into PREFIX and checks that everything the desktop needs is in place.
# Run with -DBUILD_DIR=... -DPREFIX=... [-DENGINE=1].

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

include(GNUInstallDirs)
set(expected
  ${CMAKE_INSTALL_BINDIR}/vexlo
  ${CMAKE_INSTALL_MANDIR}/man6/vexlo.6
  ${CMAKE_INSTALL_DATADIR}/vexlo/vexlo.html
  ${CMAKE_INSTALL_DATADIR}/vexlo/vexlo.de.html
  ${CMAKE_INSTALL_DATADIR}/vexlo/vexlo.fr.html
  ${CMAKE_INSTALL_DATADIR}/vexlo/translations/vexlo_de.qm
  ${CMAKE_INSTALL_DATADIR}/vexlo/translations/vexlo_fr.qm
  ${CMAKE_INSTALL_DATADIR}/applications/com.example.vexlo.desktop
  ${CMAKE_INSTALL_DATADIR}/metainfo/com.example.vexlo.metainfo.xml
  ${CMAKE_INSTALL_DATADIR}/mime/packages/com.example.vexlo.xml
  ${CMAKE_INSTALL_DATADIR}/doc/vexlo/LICENSE)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
  list(APPEND expected ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps/com.example.vexlo.png)
endforeach()
if(ENGINE)
  list(APPEND expected ${CMAKE_INSTALL_BINDIR}/vexlo-engine ${CMAKE_INSTALL_MANDIR}/man6/vexlo-engine.6)
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
message(STATUS "installed layout complete under ${PREFIX}")
