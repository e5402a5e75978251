# SPDX-License-Identifier: GPL-3.0-or-later
# Turns files into a C++ source of byte arrays with a lookup by file name, so the program carries
# its artwork inside it. Run with cmake -P:
#   -DOUTPUT=<file.cpp> -DINPUT_DIR=<dir> -DFILES=<name;name;...> -DHEADER=<include path>
#   -DFUNCTION=<qualified name of the lookup function>

if(NOT OUTPUT OR NOT INPUT_DIR OR NOT FILES OR NOT HEADER OR NOT FUNCTION)
  message(FATAL_ERROR "embed_files.cmake: OUTPUT, INPUT_DIR, FILES, HEADER and FUNCTION are required")
endif()

set(body "// Generated from the files in ${INPUT_DIR}; do not edit.\n")
string(APPEND body "#include \"${HEADER}\"\n\n#include <cstdint>\n#include <string_view>\n\n")
string(APPEND body "namespace {\n\n")
set(table "")
foreach(name IN LISTS FILES)
  set(path "${INPUT_DIR}/${name}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "embed_files.cmake: missing ${path}")
  endif()
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" digits)
  if(digits EQUAL 0)
    message(FATAL_ERROR "embed_files.cmake: ${path} is empty")
  endif()
  math(EXPR size "${digits} / 2")
  string(MAKE_C_IDENTIFIER "file_${name}" id)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
  string(APPEND body "const std::uint8_t ${id}[${size}] = {\n${bytes}\n};\n\n")
  string(APPEND table "        {\"${name}\", ${id}, ${size}},\n")
endforeach()
string(APPEND body "struct File {\n    std::string_view name;\n    const std::uint8_t* data;\n    std::size_t size;\n};\n\n")
string(APPEND body "const File FILES[] = {\n${table}};\n\n} // namespace\n\n")
string(APPEND body "std::span<const std::uint8_t> ${FUNCTION}(std::string_view name) {\n")
string(APPEND body "    for (const File& file : FILES) {\n        if (file.name == name) {\n")
string(APPEND body "            return {file.data, file.size};\n        }\n    }\n    return {};\n}\n")

file(WRITE "${OUTPUT}.new" "${body}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
