// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/json_line.h"

#include "engine/position.h"

namespace vexlo {

// Bytes from 0x80 up pass through unchanged, so UTF-8 text stays as it is; an empty text gives
// just the two quotes.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where plain char is signed, a UTF-8 byte such as 0xC3 is negative: it would pass the
        // control character test below and index HEX out of range.
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                constexpr char HEX[] = "0123456789abcdef";
                out += "\\u00";
                out += HEX[u >> 4];
                out += HEX[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// The text starts as "{", so a size above 1 means a field is already there and needs a comma
// first. The name is written unescaped and repeats are not detected, so callers pass distinct
// names without quotes, backslashes or control characters.
void JsonLine::key(std::string_view name) {
    if (text_.size() > 1) {
        text_ += ',';
    }
    text_ += '"';
    text_ += name;
    text_ += "\":";
}

JsonLine& JsonLine::field(std::string_view name, int64_t value) {
    key(name);
    text_ += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::field(std::string_view name, float value) {
    key(name);
    text_ += floatText(value);
    return *this;
}

JsonLine& JsonLine::field(std::string_view name, bool value) {
    key(name);
    text_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::field(std::string_view name, std::string_view text) {
    key(name);
    text_ += jsonString(text);
    return *this;
}

JsonLine& JsonLine::move(std::string_view name, const Move& move) {
    key(name);
    text_ += '[' + std::to_string(move.fromLane) + ',' + std::to_string(move.fromSquare) + ',' +
             std::to_string(move.toLane) + ',' + std::to_string(move.toSquare) + ']';
    return *this;
}

JsonLine& JsonLine::cell(std::string_view name, int32_t lane, int32_t square) {
    key(name);
    text_ += '[' + std::to_string(lane) + ',' + std::to_string(square) + ']';
    return *this;
}

// An empty list gives [].
JsonLine& JsonLine::strings(std::string_view name, const std::vector<std::string>& texts) {
    key(name);
    text_ += '[';
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            text_ += ',';
        }
        text_ += jsonString(texts[i]);
    }
    text_ += ']';
    return *this;
}

// The value is neither checked nor escaped: it must be one complete JSON value, without a newline
// if the object is to stay on one line.
JsonLine& JsonLine::raw(std::string_view name, std::string_view json) {
    key(name);
    text_ += json;
    return *this;
}

} // namespace vexlo
