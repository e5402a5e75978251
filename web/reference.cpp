// The reference for the browser test: replays a page's journal (standard input, one event a
// line, the first "start CLOCK") on a web frame built natively, over the same game, opponent and
// painters as the desktop program, and writes the surface it ends with to standard output as
// RGBA bytes, row by row. A line it cannot read fails the run, so a journal is never half
// replayed in silence.

#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "web/journal.h"
#include "web/reference_page.h"
#include "web/rgba.h"

int main() {
    using namespace vexlo::web;
    std::string line;
    int32_t clockSeconds = 0;
    {
        std::string word;
        if (!std::getline(std::cin, line) || !(std::istringstream(line) >> word >> clockSeconds) ||
            word != "start") {
            std::cerr << "vexlo-web-reference: the journal must begin with \"start CLOCK\"\n";
            return 2;
        }
    }
    ReferencePage page;
    JournalledFrame journalled(page, clockSeconds);
    WebFrame& frame = journalled.frame();
    frame.start();
    int lineNumber = 1;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        if (!replayLine(frame, line)) {
            std::cerr << "vexlo-web-reference: line " << lineNumber << " is no event: " << line
                      << "\n";
            return 2;
        }
    }
    const std::vector<uint8_t> rgba = toRgba(frame.surface());
    if (std::fwrite(rgba.data(), 1, rgba.size(), stdout) != rgba.size()) {
        std::cerr << "vexlo-web-reference: could not write the picture\n";
        return 1;
    }
    return 0;
}
