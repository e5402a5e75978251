// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads what a manual page lists from its roff source: the options it names anywhere and the
// words of its tagged paragraphs in one section, so tests can hold a page against the program.

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vexlo::testing {

inline std::string readManPage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page with roff's escaped hyphens as plain ones.
inline std::string unescapedHyphens(std::string page) {
    for (size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) {
        page.replace(at, 2, "-");
    }
    return page;
}

// Every option the page names: --word anywhere, and -x where it stands alone.
inline std::set<std::string> manPageOptions(const std::string& page) {
    const std::string text = unescapedHyphens(page);
    std::set<std::string> options;
    const std::regex option(R"((^|[\s"(\[])(--[a-z][a-z-]*|-[a-z])(?=[\s",)\]]|$))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it) {
        options.insert((*it)[2].str());
    }
    return options;
}

// The lines of one section (".SH NAME" up to the next .SH).
inline std::vector<std::string> manPageSection(const std::string& page, const std::string& name) {
    std::istringstream lines(unescapedHyphens(page));
    std::vector<std::string> section;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".SH", 0) == 0) {
            inside = line == ".SH " + name;
            continue;
        }
        if (inside) {
            section.push_back(line);
        }
    }
    return section;
}

// The tags of a section's tagged paragraphs at its outer level (the ".B" line after each .TP or
// .TQ outside .RS/.RE), without their italic arguments: "computer", "candidates hint", ...
inline std::vector<std::string> manPageTags(const std::string& page, const std::string& section) {
    std::vector<std::string> tags;
    bool tagNext = false;
    int depth = 0;
    for (const std::string& line : manPageSection(page, section)) {
        if (line == ".RS") {
            ++depth;
        } else if (line == ".RE") {
            --depth;
        } else if (line == ".TP" || line == ".TQ") {
            tagNext = depth == 0;
        } else if (tagNext) {
            tagNext = false;
            if (line.rfind(".B ", 0) == 0) {
                std::string tag = line.substr(3);
                tag = tag.substr(0, tag.find(" \\f"));
                tags.push_back(tag);
            }
        }
    }
    return tags;
}

// The words set in bold in one section's paragraph whose tag line starts with `tag`, up to the
// next .TP: the choices the page names for an option, as ".BR beginner ," names "beginner".
inline std::set<std::string> manPageBoldWords(const std::string& page, const std::string& section,
                                              const std::string& tag) {
    std::set<std::string> words;
    bool inside = false;
    for (const std::string& line : manPageSection(page, section)) {
        if (line.rfind(tag, 0) == 0) {
            inside = true;
        } else if (line == ".TP") {
            inside = false;
        } else if (inside && line.rfind(".B", 0) == 0) {
            const std::string word = line.substr(line.find(' ') + 1);
            words.insert(word.substr(0, word.find(' ')));
        }
    }
    return words;
}

} // namespace vexlo::testing
