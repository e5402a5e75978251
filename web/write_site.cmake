# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the static site into SITE_DIR: the page's files from SOURCE_DIR, the program from
# PROGRAM_DIR, the handbook and the icons from RES_DIR, and the service worker with the list of
# files it caches and a cache name taken from their contents. The manifest and the page's theme
# colour take the publisher's brand colours.
#   cmake -DSITE_DIR=... -DSOURCE_DIR=... -DRES_DIR=... -DPROGRAM_DIR=...
#         -DVEXLO_BRAND_COLOR_LIGHT=... -DVEXLO_BRAND_COLOR_DARK=... -P write_site.cmake
file(REMOVE_RECURSE "${SITE_DIR}")
file(MAKE_DIRECTORY "${SITE_DIR}")

file(GLOB page_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(REMOVE_ITEM page_files sw.js manifest.webmanifest index.html)
foreach(name IN LISTS page_files)
  file(COPY "${SOURCE_DIR}/${name}" DESTINATION "${SITE_DIR}")
endforeach()
configure_file("${SOURCE_DIR}/manifest.webmanifest" "${SITE_DIR}/manifest.webmanifest" @ONLY)
configure_file("${SOURCE_DIR}/index.html" "${SITE_DIR}/index.html" @ONLY)
file(COPY "${PROGRAM_DIR}/vexlo.js" "${PROGRAM_DIR}/vexlo.wasm" DESTINATION "${SITE_DIR}")
file(COPY "${RES_DIR}/vexlo.html" "${RES_DIR}/vexlo.png" "${RES_DIR}/vexlo-192.png"
          "${RES_DIR}/vexlo-512.png" DESTINATION "${SITE_DIR}")

file(GLOB cached RELATIVE "${SITE_DIR}" "${SITE_DIR}/*")
list(SORT cached)
set(digest_input "")
set(file_list "  './',\n")
foreach(name IN LISTS cached)
  file(SHA256 "${SITE_DIR}/${name}" hash)
  string(APPEND digest_input "${name} ${hash}\n")
  string(APPEND file_list "  './${name}',\n")
endforeach()
string(SHA256 digest "${digest_input}")
string(SUBSTRING "${digest}" 0 16 VEXLO_CACHE_VERSION)
set(VEXLO_CACHED_FILES "${file_list}")
configure_file("${SOURCE_DIR}/sw.js" "${SITE_DIR}/sw.js" @ONLY)
