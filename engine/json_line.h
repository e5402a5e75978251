// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One JSON object on one line, built field by field in the order they are added. Scores are
// written as the shortest decimal that reads back as the same 32-bit float.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"

namespace vexlo {

class JsonLine {
  public:
    JsonLine& field(std::string_view name, int64_t value);
    JsonLine& field(std::string_view name, float value);
    JsonLine& field(std::string_view name, bool value);
    JsonLine& field(std::string_view name, std::string_view text);
    JsonLine& field(std::string_view name, const char* text) {
        return field(name, std::string_view(text));
    }
    JsonLine& field(std::string_view name, int32_t value) {
        return field(name, static_cast<int64_t>(value));
    }
    // [fromLane, fromSquare, toLane, toSquare]
    JsonLine& move(std::string_view name, const Move& move);
    // [lane, square]
    JsonLine& cell(std::string_view name, int32_t lane, int32_t square);
    JsonLine& strings(std::string_view name, const std::vector<std::string>& texts);
    // A value already in JSON form.
    JsonLine& raw(std::string_view name, std::string_view json);

    // The object and its newline.
    std::string line() const { return text_ + "}\n"; }

  private:
    void key(std::string_view name);
    std::string text_ = "{";
};

// The text as a JSON string literal, quotes included.
std::string jsonString(std::string_view text);

} // namespace vexlo
