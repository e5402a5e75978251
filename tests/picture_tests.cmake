# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of everything the player sees: the raster layer, the BMP reader, the committed artwork,
# the painters and the windowed presentation. None needs a window.
set(VEXLO_TEST_LIBS vexlo_ui vexlo_core)
vexlo_test(picture_tests
  picture_test_artwork.cpp
  picture_test_bitmap.cpp
  picture_test_bmp_reader.cpp
  picture_test_cells.cpp
  picture_test_panels.cpp
  picture_test_presentation.cpp
  picture_test_trails.cpp
)
target_compile_definitions(picture_tests PRIVATE VEXLO_RES_DIR="${PROJECT_SOURCE_DIR}/res")

# The committed artwork is what the generator draws, byte for byte.
if(TARGET vexlo-artwork)
  add_test(NAME artwork_is_reproducible
    COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:vexlo-artwork> -DFONTS=${VEXLO_DEJAVU_DIR}
            -DRES_DIR=${PROJECT_SOURCE_DIR}/res -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/artwork-check
            -P ${PROJECT_SOURCE_DIR}/tools/check_artwork.cmake)
  set_tests_properties(artwork_is_reproducible PROPERTIES SKIP_REGULAR_EXPRESSION "artwork check skipped")
endif()

# So are the screenshots of the software-centre description, taken by the snapshot tool.
if(TARGET vexlo-snapshot)
  add_test(NAME screenshots_are_reproducible
    COMMAND ${CMAKE_COMMAND} -DSNAPSHOT=$<TARGET_FILE:vexlo-snapshot>
            -DRES_DIR=${PROJECT_SOURCE_DIR}/res -DMETAINFO=${VEXLO_METAINFO_FILE}
            -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/screenshot-check
            -P ${PROJECT_SOURCE_DIR}/tools/check_screenshots.cmake)
endif()
