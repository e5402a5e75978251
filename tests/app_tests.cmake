# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the desktop window. They run the real widgets on Qt's offscreen platform, so they need
# no display; each program's main picks that platform when none is set.

if(TARGET vexlo_app)
  find_package(Qt6 COMPONENTS Widgets Test REQUIRED)

  function(vexlo_app_test name)
    add_executable(${name} app_test_main.cpp ${ARGN})
    target_link_libraries(${name} PRIVATE vexlo_app GTest::gtest Qt6::Test)
    target_compile_definitions(${name} PRIVATE VEXLO_BUILT_PROGRAM="$<TARGET_FILE:vexlo>"
      VEXLO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VEXLO_DESKTOP_FILE="${VEXLO_DESKTOP_FILE}"
      VEXLO_MIME_FILE="${VEXLO_MIME_FILE}" VEXLO_METAINFO_FILE="${VEXLO_METAINFO_FILE}"
      VEXLO_APP_ID="${VEXLO_APP_ID}")
    add_dependencies(${name} vexlo)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endfunction()

  vexlo_app_test(app_tests app_test_frame.cpp app_test_parts.cpp app_test_command_line.cpp
    app_test_accessibility.cpp
    app_test_translations.cpp app_test_file_type.cpp app_test_review.cpp)
  vexlo_app_test(app_icon_tests app_test_icons.cpp)
  target_compile_definitions(app_icon_tests PRIVATE VEXLO_RES_DIR="${PROJECT_SOURCE_DIR}/res")
  # The same window on a screen of twice the density.
  vexlo_app_test(app_hidpi_tests app_test_hidpi.cpp)
  target_compile_definitions(app_hidpi_tests PRIVATE VEXLO_TEST_SCALE_FACTOR="2")

  # The desktop entry and the software-centre description, checked by the desktop's own tools
  # where they are installed.
  find_program(VEXLO_DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(VEXLO_DESKTOP_FILE_VALIDATE)
    add_test(NAME app_desktop_entry_valid
      COMMAND ${VEXLO_DESKTOP_FILE_VALIDATE} ${VEXLO_DESKTOP_FILE})
    # Warnings and hints leave its exit status at 0.
    set_tests_properties(app_desktop_entry_valid
      PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:|hint:")
  endif()
  find_program(VEXLO_APPSTREAMCLI appstreamcli)
  if(VEXLO_APPSTREAMCLI)
    add_test(NAME app_metainfo_valid
      COMMAND ${CMAKE_COMMAND} -DAPPSTREAMCLI=${VEXLO_APPSTREAMCLI} -DMETAINFO=${VEXLO_METAINFO_FILE}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/check_metainfo.cmake)
  endif()

  # The .vexlo file type: well-formed where xmllint is installed, and taken by the desktop's own
  # update-mime-database where that is.
  find_program(VEXLO_XMLLINT xmllint)
  if(VEXLO_XMLLINT)
    add_test(NAME app_mime_type_well_formed
      COMMAND ${VEXLO_XMLLINT} --noout ${VEXLO_MIME_FILE})
  endif()
  find_program(VEXLO_UPDATE_MIME_DATABASE update-mime-database)
  if(VEXLO_UPDATE_MIME_DATABASE)
    add_test(NAME app_mime_type_valid
      COMMAND ${CMAKE_COMMAND} -DUPDATE_MIME_DATABASE=${VEXLO_UPDATE_MIME_DATABASE}
              -DPACKAGE=${VEXLO_MIME_FILE}
              -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/mime-check
              -P ${PROJECT_SOURCE_DIR}/app/check_mime_type.cmake)
  endif()

  # Every text of the window's sources has a translation in each language, as Qt's tools see it.
  if(TARGET Qt6::lupdate)
    add_test(NAME app_translations_complete
      COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
              -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/app
              -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-check
              "-DTS_FILES=${PROJECT_SOURCE_DIR}/app/translations/vexlo_de.ts$<SEMICOLON>${PROJECT_SOURCE_DIR}/app/translations/vexlo_fr.ts"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/check_translations.cmake)
  endif()

  # An installation into a scratch prefix holds the program, its help where the program looks
  # for it, the desktop entry, the icon, the description and the file type.
  add_test(NAME app_install_layout
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/app-install-check
            -DBINDIR=${CMAKE_INSTALL_BINDIR} -DDATADIR=${CMAKE_INSTALL_DATADIR}
            -DMANDIR=${CMAKE_INSTALL_MANDIR} -DDOCDIR=${CMAKE_INSTALL_DOCDIR} -DAPP_ID=${VEXLO_APP_ID}
            -DENGINE=$<TARGET_EXISTS:vexlo-engine>
            -P ${PROJECT_SOURCE_DIR}/app/check_install.cmake)
endif()
