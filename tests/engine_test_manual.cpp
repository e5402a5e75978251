// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page of vexlo-engine against the program: every command and option it lists is one
// the program takes, and every one the program's own help lists is on the page; the levels the
// page, the help and the refusals name are those of the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/levels.h"
#include "engine/commands.h"
#include "engine/match.h"
#include "game_fixture.h"
#include "man_page.h"

namespace vexlo {
namespace {

// The commands the help's usage lines start with ("candidates hint", "bench", ...).
std::set<std::string> helpCommands() {
    std::set<std::string> commands;
    std::istringstream lines{std::string(engineHelp())};
    const std::regex usage(R"(^  vexlo-engine ([a-z]+(?: (?:computer|hint|master))?)\b)");
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, usage)) {
            commands.insert(match[1].str());
        }
    }
    return commands;
}

// The program's answer to these words, refused as unknown or not.
std::string errorFor(const std::vector<std::string>& words) {
    const std::vector<std::string_view> args(words.begin(), words.end());
    return runEngine(args).err;
}

TEST(EngineManual, ListsExactlyTheCommandsAndOptionsOfTheProgram) {
    const std::string page = testing::readManPage(VEXLO_SOURCE_DIR "/man/vexlo-engine.6");
    ASSERT_FALSE(page.empty());

    const std::vector<std::string> tags = testing::manPageTags(page, "COMMANDS");
    const std::set<std::string> listed(tags.begin(), tags.end());
    EXPECT_EQ(listed, helpCommands());
    for (const std::string& command : listed) {
        std::istringstream split(command);
        std::vector<std::string> words;
        for (std::string word; split >> word;) {
            words.push_back(word);
        }
        const std::string error = errorFor(words);
        EXPECT_EQ(error.find("unknown"), std::string::npos) << command << ": " << error;
    }

    std::set<std::string> helpOptions = testing::manPageOptions(std::string(engineHelp()));
    EXPECT_EQ(testing::manPageOptions(page), helpOptions);
    // Every option is one of the program's own or one of selfplay's, match's, calibration's or
    // train's.
    for (const std::string& option : helpOptions) {
        std::string errors;
        bool known = false;
        const std::vector<std::vector<std::string>> tries =
            option == "--help" || option == "--version"
                ? std::vector<std::vector<std::string>>{{option}}
                : std::vector<std::vector<std::string>>{{"selfplay", option, "x"},
                                                        {"match", option, "x"},
                                                        {"calibration", option, "x"},
                                                        {"train", option, "x"}};
        for (const std::vector<std::string>& words : tries) {
            const std::string error = errorFor(words);
            known = known || error.find("unknown") == std::string::npos;
            errors += error;
        }
        EXPECT_TRUE(known) << option << ": " << errors;
    }
}

// The command table is what the program runs: the page's synopsis, its tagged commands and
// options, and the help's usage lines each name every command of the table, and nothing else.
TEST(EngineManual, ThePageAndTheHelpNameEveryCommandOfTheTable) {
    const std::vector<std::string_view> names = engineCommands();
    const std::set<std::string> table(names.begin(), names.end());
    ASSERT_TRUE(table.contains("computer") && table.contains("--help"));
    const std::string page = testing::readManPage(VEXLO_SOURCE_DIR "/man/vexlo-engine.6");
    ASSERT_FALSE(page.empty());

    const auto firstWord = [](const std::string& text) { return text.substr(0, text.find(' ')); };
    std::set<std::string> described;
    for (const std::string& tag : testing::manPageTags(page, "COMMANDS")) {
        described.insert(firstWord(tag));
    }
    for (const std::string& tag : testing::manPageTags(page, "OPTIONS")) {
        described.insert(firstWord(tag));
    }
    EXPECT_EQ(described, table) << "the COMMANDS and OPTIONS sections";

    // ".B vexlo-engine NAME", or ".B vexlo-engine" alone with its options on the next line.
    std::set<std::string> synopsis;
    const std::vector<std::string> lines = testing::manPageSection(page, "SYNOPSIS");
    const std::regex option(R"(--[a-z]+)");
    for (size_t i = 0; i < lines.size(); ++i) {
        constexpr std::string_view NAMED = ".B vexlo-engine ";
        if (lines[i].starts_with(NAMED)) {
            synopsis.insert(firstWord(lines[i].substr(NAMED.size())));
        } else if (lines[i] == ".B vexlo-engine" && i + 1 < lines.size()) {
            for (auto it = std::sregex_iterator(lines[i + 1].begin(), lines[i + 1].end(), option);
                 it != std::sregex_iterator(); ++it) {
                synopsis.insert(it->str());
            }
        }
    }
    EXPECT_EQ(synopsis, table) << "the SYNOPSIS";

    std::set<std::string> usage;
    std::istringstream help{std::string(engineHelp())};
    for (std::string line; std::getline(help, line);) {
        if (line.starts_with("  vexlo-engine ")) {
            usage.insert(firstWord(line.substr(15)));
        }
    }
    EXPECT_EQ(usage, table) << "the help's usage lines";
}

TEST(EngineManual, ThePageTheHelpAndTheRefusalsNameTheLevelsOfTheTable) {
    std::vector<std::string> table;
    for (const LevelInfo& level : LEVELS) {
        table.emplace_back(level.name);
    }

    const std::string page = testing::readManPage(VEXLO_SOURCE_DIR "/man/vexlo-engine.6");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(testing::manPageBoldWords(page, "COMMANDS", ".BI --level"),
              std::set<std::string>(table.begin(), table.end()));

    // The help's level= key lists them in the table's order.
    const std::string help(engineHelp());
    std::smatch key;
    ASSERT_TRUE(std::regex_search(help, key, std::regex(R"(\n  level=([a-z|]+) )")));
    std::vector<std::string> helpLevels;
    std::istringstream names(key[1].str());
    for (std::string name; std::getline(names, name, '|');) {
        helpLevels.push_back(name);
    }
    EXPECT_EQ(helpLevels, table);

    // A level the program does not know is refused with the table's names in its order.
    const auto joined = [&table](const std::string& last) {
        std::string text;
        for (size_t i = 0; i < table.size(); ++i) {
            text += (i == 0 ? "" : i + 1 == table.size() ? last : ", ") + table[i];
        }
        return text;
    };
    const struct {
        std::vector<std::string> words;
        std::string names;
    } refusals[] = {
        {{"computer", testing::START_POSITION, "level=grandmaster"}, "one of " + joined(", ")},
        {{"selfplay", "--level", "grandmaster"}, "--level takes " + joined(" or ") + ", not"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.words.front());
        const std::string error = errorFor(refusal.words);
        EXPECT_NE(error.find(refusal.names), std::string::npos) << error;
    }
}

// Every other text that lists the levels: the players of match on the page, the level item of
// the game record's description, and the Level menu's sentence of the game's own page.
TEST(EngineManual, EveryOtherListOfTheLevelsNamesTheLevelsOfTheTable) {
    const std::string page = testing::readManPage(VEXLO_SOURCE_DIR "/man/vexlo-engine.6");
    ASSERT_FALSE(page.empty());
    std::set<std::string> players;
    for (int32_t player = 0; player < matchPlayerCount(); ++player) {
        players.emplace(matchPlayerName(player));
    }
    std::set<std::string> listed = testing::manPageBoldWords(page, "COMMANDS", ".BI --a");
    listed.erase("--b");
    EXPECT_EQ(listed, players) << "match --a and --b";
    for (const LevelInfo& level : LEVELS) {
        EXPECT_TRUE(players.contains(std::string(level.name))) << level.name;
    }

    // "| `level NAME` | ... (`beginner`, ..., `master`, as `vexlo-engine` names them) |"
    const std::string record = testing::readManPage(VEXLO_SOURCE_DIR "/docs/game-record.md");
    std::smatch row;
    ASSERT_TRUE(
        std::regex_search(record, row, std::regex(R"(\n\| `level NAME` \|[^\n]*\(([^)]*)\))")));
    std::vector<std::string> named;
    const std::string names = row[1].str();
    const std::regex word("`([a-z]+)`");
    for (auto it = std::sregex_iterator(names.begin(), names.end(), word);
         it != std::sregex_iterator(); ++it) {
        named.push_back((*it)[1].str());
    }
    std::vector<std::string> table;
    for (const LevelInfo& level : LEVELS) {
        table.emplace_back(level.name);
    }
    EXPECT_EQ(named, table) << "docs/game-record.md";

    const std::string game = testing::readManPage(VEXLO_SOURCE_DIR "/man/vexlo.6");
    const size_t menu = game.find("The Level menu chooses the computer's strength");
    ASSERT_NE(menu, std::string::npos);
    const std::string sentence = game.substr(menu, game.find('.', menu) - menu);
    for (const LevelInfo& level : LEVELS) {
        std::string text = level.menuText;
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        EXPECT_NE(sentence.find(text), std::string::npos)
            << text << " in man/vexlo.6: " << sentence;
    }
}

} // namespace
} // namespace vexlo
