// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/menu_json.h"

#include "core/levels.h"
#include "core/menu.h"

namespace vexlo::web {

namespace {

// Only quotes and backslashes are escaped, so the table's texts must hold no control characters,
// which JSON forbids inside a string. The text must not be null either.
void appendString(std::string& out, const char* text) {
    out += '"';
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') {
            out += '\\';
        }
        out += *c;
    }
    out += '"';
}

} // namespace

std::string menuJson() {
    std::string out = "[";
    for (size_t m = 0; m < MAIN_MENU.size(); ++m) {
        out += m == 0 ? "{\"title\":" : ",{\"title\":";
        appendString(out, MAIN_MENU[m].title);
        out += ",\"items\":[";
        // Reset for each menu, so its first item gets no leading comma.
        bool first = true;
        for (const MenuItem& item : MAIN_MENU[m].items) {
            out += first ? "{" : ",{";
            first = false;
            // A separator skips this whole block, its text unread, and comes out as just its id.
            if (item.id != SEPARATOR) {
                out += "\"text\":";
                appendString(out, item.text);
                out += ",";
                if (isLevelCommand(item.id)) {
                    out += "\"check\":true,";
                } else if (item.id == ID_QUICK) {
                    // A setting of its own, checked or not, beside the one level that is.
                    out += "\"toggle\":true,";
                }
            }
            // The id is written last because each optional field ends with its own comma; this one
            // closes the object without a trailing comma, which JSON does not allow.
            out += "\"id\":" + std::to_string(item.id) + "}";
        }
        out += "]}";
    }
    out += "]";
    return out;
}

} // namespace vexlo::web
