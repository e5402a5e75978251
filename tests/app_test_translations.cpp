// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German and French: every text it can show has a translation in each shipped
// language, the window shows them when the locale asks for one, and with no translation (the
// C locale, a language not shipped) every text stays exactly the English one.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/about_dialog.h"
#include "app/board_view.h"
#include "app/game_frame.h"
#include "app/help_file.h"
#include "app/message_boxes.h"
#include "app/spoken_board.h"
#include "app/translations.h"
#include "app/window_texts.h"
#include "core/clock.h"
#include "core/levels.h"
#include "core/menu.h"
#include "opening_seconds.h"
#include "session/spoken_game.h"
#include "ui/recording_presentation.h"
#include "ui/review_painter.h"

namespace vexlo {
namespace {

// The tests hold three things against each other: the English texts in the code, the built
// translation files, and what a running window shows. Helpers gather the English texts; the plain
// tests look these up in a QTranslator of their own, which is not installed, so the window plays
// no part. The fixture tests open a real window in a locale, with recorded boxes in place of
// dialogs that would wait for a user; open() must run before anything touches the frame.
// Translator and default locale belong to the whole process, so TearDown puts them back. The last
// two tests read the handbook pages as text.
QString builtTranslations() {
    return translationFolders(QStringLiteral(VEXLO_BUILT_PROGRAM)).front();
}

// The English string constants of core/game.h, read from its source, so a text added there is
// caught here even before anyone lists it for translation.
std::vector<std::string> gameHeaderTexts() {
    // The macro is a string literal joined to the path at compile time, so the source tree must
    // still be there when the test runs.
    QFile file(QStringLiteral(VEXLO_SOURCE_DIR "/core/game.h"));
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded by
    // hand and the caller goes on with an empty list.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read core/game.h";
        return {};
    }
    const QString source = QString::fromUtf8(file.readAll());
    // Captures the run of adjacent quoted pieces before the semicolon. \s also matches line ends,
    // so a definition may span several lines, and a backslash takes the next character with it, so
    // an escaped quote does not end a piece.
    const QRegularExpression constant(
        QStringLiteral(R"re(inline const std::string \w+ =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);)re"));
    // The pattern contains a closing bracket followed by a quote, which would end a plain raw
    // string; the re delimiter prevents that.
    const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    std::vector<std::string> texts;
    for (auto it = constant.globalMatch(source); it.hasNext();) {
        const QString literals = it.next().captured(1);
        QString text;
        for (auto part = piece.globalMatch(literals); part.hasNext();) {
            // Joins the pieces as the compiler does: "ab" "cd" in the source becomes abcd here.
            text += part.next().captured(1);
        }
        // In the source a line break is the two characters backslash and n. It must become a real
        // newline, or the text would not equal the constant's value at run time.
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << "an escape the test does not read";
        texts.push_back(text.toStdString());
    }
    return texts;
}

std::vector<std::string> menuTexts() {
    std::vector<std::string> texts;
    for (const MenuDefinition& menu : MAIN_MENU) {
        texts.emplace_back(menu.title);
        for (const MenuItem& item : menu.items) {
            // An entry may have no text, and a std::string must not be built from a null pointer.
            if (item.text != nullptr) {
                texts.emplace_back(item.text);
            }
        }
    }
    return texts;
}

std::vector<std::string> reviewTexts() {
    ReviewTexts english;
    std::vector<std::string> texts;
    // The fields are pointers into the local object, so the strings are copied out before it goes
    // away.
    for (const std::string* text : reviewTextFields(english)) {
        texts.push_back(*text);
    }
    return texts;
}

std::vector<std::string> aboutTexts() {
    return {ABOUT_CAPTION.toStdString(), ABOUT_TEXT.toStdString()};
}

// Comparing sets works in both directions: a shown text missing from the list fails, and so does a
// listed text that is no longer shown. Order and duplicates do not matter.
TEST(Translations, EveryTextOfCoreAndTheAboutBoxIsListedForTheTranslationTools) {
    std::set<std::string> listed(windowTexts().begin(), windowTexts().end());
    std::set<std::string> shown;
    for (const auto& group : {gameHeaderTexts(), menuTexts(), reviewTexts(), aboutTexts()}) {
        shown.insert(group.begin(), group.end());
    }
    shown.insert(SPOKEN_TEXTS.begin(), SPOKEN_TEXTS.end());
    // If the pattern stopped matching the header, this check names the cause, where the comparison
    // below would just show a difference.
    EXPECT_GE(gameHeaderTexts().size(), 14u) << "the constants are read";
    EXPECT_EQ(listed, shown);
}

TEST(Translations, EveryTextTheWindowCanShowIsTranslatedInEveryShippedLanguage) {
    // The window's own texts, listed where they are used, are all in the translation files
    // (the translations_complete test asks the tools); here every one is looked up.
    std::vector<std::string> texts = gameHeaderTexts();
    for (const auto& group : {menuTexts(), reviewTexts(), aboutTexts()}) {
        texts.insert(texts.end(), group.begin(), group.end());
    }
    texts.insert(texts.end(), SPOKEN_TEXTS.begin(), SPOKEN_TEXTS.end());
    // This list is kept by hand, so a new text of the window is looked up here once it is added.
    // The wording must match exactly, with access keys, line breaks and placeholders, because the
    // English text is the lookup key.
    for (const char* own :
         {"OK",
          "&Yes",
          "&No",
          "Review",
          "&First",
          "&Previous",
          "&Next",
          "&Last",
          "&Close",
          "The help file could not be found.\nLooked for:\n",
          "The help file could not be opened:\n%1\nNo program to show web pages was found.",
          "Save Game",
          "Open Game",
          "Vexlo games (*.vexlo)",
          "%1 already exists.\nDo you want to replace it?",
          "Could not save the game to %1:\n%2",
          "Could not open the game %1:\n%2",
          "the file is larger than 1 MiB, too large to be a Vexlo game",
          "Vexlo board",
          "Board",
          "lane %1",
          "square %1"}) {
        texts.emplace_back(own);
    }
    // The comparison includes the order. It also keeps the loop below from passing without a
    // single language to check.
    ASSERT_EQ(shippedLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
    for (const QString& language : shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        // QTranslator adds the .qm suffix itself, so German is read from vexlo_de.qm.
        ASSERT_TRUE(translator.load(QStringLiteral("vexlo_") + language, builtTranslations()));
        for (const std::string& text : texts) {
            // Asked directly, the translator returns an empty string for an unknown text.
            // QCoreApplication::translate would fall back to the English one and hide the gap.
            const QString translated = translator.translate(VEXLO_TEXT_CONTEXT, text.c_str());
            EXPECT_FALSE(translated.isEmpty()) << "no translation of " << text;
            // A menu text keeps an access key, and a multi-line text stays on several lines.
            EXPECT_EQ(translated.contains(QLatin1Char('&')), text.find('&') != std::string::npos)
                << text;
            // This asks for at least one line break, not for the same number of them.
            EXPECT_EQ(translated.contains(QLatin1Char('\n')), text.find('\n') != std::string::npos)
                << text;
            // Checked in both directions: "Could not save the game to %1:\n%2" needs %1 and %2 in
            // its translation and must not gain %3 or %4. Their order is free.
            for (const char* number : {"%1", "%2", "%3", "%4"}) {
                EXPECT_EQ(translated.contains(QLatin1String(number)),
                          text.find(number) != std::string::npos)
                    << text;
            }
        }
        for (const MenuDefinition& menu : MAIN_MENU) {
            // Each pull-down keeps distinct access keys.
            std::set<QChar> keys;
            for (const MenuItem& item : menu.items) {
                if (item.text == nullptr) {
                    continue;
                }
                const QString translated = translator.translate(VEXLO_TEXT_CONTEXT, item.text);
                const qsizetype at = translated.indexOf(QLatin1Char('&'));
                // Without an ampersand the index is -1, and the next line would take the text's
                // first letter for its access key.
                ASSERT_GE(at, 0);
                // Case is ignored, and insert reports false for a key already taken. In German
                // "&Mittelstufe" uses m, so "Mei&ster" has to move on to s.
                EXPECT_TRUE(keys.insert(translated.at(at + 1).toLower()).second)
                    << translated.toStdString();
            }
        }
    }
}

TEST(Translations, OnlyAShippedLanguageIsLoaded) {
    // An empty language means that nothing may be loaded. The language decides, not the territory:
    // de_AT and de_CH both get German, while nl_BE gets nothing although French is spoken in
    // Belgium too.
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {{"C", ""},       {"en_US", ""},   {"en_GB", ""},   {"es_ES", ""},
                 {"de_DE", "de"}, {"de_AT", "de"}, {"de_CH", "de"}, {"fr_FR", "fr"},
                 {"fr_CA", "fr"}, {"nl_BE", ""}};
    for (const auto& c : cases) {
        const QLocale locale(QString::fromUtf8(c.locale));
        EXPECT_EQ(shippedLanguageFor(locale), QString::fromUtf8(c.language)) << c.locale;
        // A fresh object for each locale, so a translation loaded for an earlier case cannot count
        // for this one.
        Translations translations;
        EXPECT_EQ(translations.load(locale, QStringLiteral(VEXLO_BUILT_PROGRAM)),
                  *c.language != '\0')
            << c.locale;
    }
}

// Records the boxes and answers every question No.
class RecordedBoxes final : public MessageBoxes {
  public:
    // Messages and questions share this list in the order they appear, so a test can check the
    // latest with back().
    std::vector<QString> texts;
    std::vector<QString> dialogTitles;
    std::vector<QString> dialogLabels;
    void showMessage(QWidget*, const QString& text) override { texts.push_back(text); }
    bool askYesNo(QWidget*, const QString& text, const QString& caption) override {
        // Caption and text go into one string, so a single comparison covers both, as in
        // "Beenden?: Dieses Spiel beenden?".
        texts.push_back(caption + QStringLiteral(": ") + text);
        return false;
    }
    // The dialog is inspected as it was built and never executed, so the command that opened it
    // returns at once.
    void runDialog(QDialog& dialog) override {
        dialogTitles.push_back(dialog.windowTitle());
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            dialogLabels.push_back(label->text());
            // In every language the text fits the place the box has for it.
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            EXPECT_LE(label->sizeHint().height(), label->height()) << label->text().toStdString();
        }
    }
};

// A window opened in a locale, with that locale's translation installed as the program does.
class LocalisedFrameTest : public ::testing::Test {
  protected:
    // The second is chosen so that the human wins the opening roll; the expected opening messages
    // depend on it. The window is built on the clock and the boxes, which are declared before it
    // and so outlive it.
    SimulatedClock clock{testing::secondWhereOpeningGoesTo(HUMAN_TURN)};
    RecordedBoxes boxes;
    Translations translations;
    std::unique_ptr<CGameFrame> frame;

    // The default locale before the test, put back after it.
    QLocale before;

    // The order matters: QLocale() in the next step is the default just set, and the translation
    // is installed before the window is built. A failed ASSERT in here leaves this helper, not the
    // test that called it.
    void open(const char* locale) {
        QLocale::setDefault(QLocale(QString::fromUtf8(locale)));
        translations.load(QLocale(), QStringLiteral(VEXLO_BUILT_PROGRAM));
        translations.install();
        frame = std::make_unique<CGameFrame>(clock, boxes);
        frame->setExecutablePath(QStringLiteral(VEXLO_BUILT_PROGRAM));
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    // The window goes first, while its translation is still installed. One test also calls this by
    // hand, so it must stand running again with no window left.
    void TearDown() override {
        frame.reset();
        translations.remove();
        QLocale::setDefault(before);
    }
    QStringList menuTitles() const {
        QStringList titles;
        for (const QAction* menu : frame->menuBar()->actions()) {
            titles.append(menu->text());
        }
        return titles;
    }
    // The menu is given by its place in the menu bar: 0, 1 and 2 from the left. Separators are
    // left out, so the expected lists hold texts alone.
    QStringList itemTexts(int32_t menu) const {
        QStringList texts;
        for (const QAction* item : frame->menu(menu)->actions()) {
            if (!item->isSeparator()) {
                texts.append(item->text());
            }
        }
        return texts;
    }
    // The page Help Topics hands to the desktop.
    QString helpPageOpened() {
        QString opened;
        // Takes the place of the desktop's opener, so no browser starts. The address is read right
        // after the command, so the opener has to be called before onCommand returns; if it is
        // not, the name stays empty and the comparison fails.
        frame->setUrlOpener([&opened](const QUrl& url, const std::function<void()>& /*failed*/) {
            opened = url.toLocalFile();
        });
        frame->onCommand(ID_HELP_FINDER);
        return QFileInfo(opened).fileName();
    }
};

TEST_F(LocalisedFrameTest, InGermanTheMenusBoxesAboutAndHandbookAreGerman) {
    open("de_DE");
    EXPECT_EQ(menuTitles(), (QStringList{"&Spiel", "S&tufe", "&Hilfe"}));
    EXPECT_EQ(itemTexts(0),
              (QStringList{"&Neues Spiel", "&Tipp", "&Rückgängig", "Spiel &speichern...",
                           "Spiel ö&ffnen...", "Spiel &analysieren", "&Beenden"}));
    // The Level menu lists the table's levels, each in its German wording.
    QStringList levels;
    for (const LevelInfo& level : LEVELS) {
        // This falls back to English when a translation is missing, so the loop alone proves just
        // that menu and translator agree. The fixed wordings below pin down the German.
        levels.append(QCoreApplication::translate(VEXLO_TEXT_CONTEXT, level.menuText));
    }
    EXPECT_EQ(itemTexts(1), levels + QStringList{QStringLiteral("&Zügig")});
    const std::pair<int32_t, const char*> german[] = {{ID_LEVEL_BEGINNER, "&Anfänger"},
                                                      {ID_LEVEL_INTERMEDIATE, "&Mittelstufe"},
                                                      {ID_LEVEL_ADVANCED, "&Fortgeschritten"},
                                                      {ID_LEVEL_EXPERT, "&Experte"},
                                                      {ID_LEVEL_MASTER, "Mei&ster"}};
    for (const auto& [id, text] : german) {
        EXPECT_EQ(frame->action(id)->text(), QString::fromUtf8(text)) << text;
    }
    EXPECT_EQ(itemTexts(2), (QStringList{"&Hilfethemen", "&Über Vexlo..."}));
    // The key itself does not change with the language; just its displayed name does.
    EXPECT_EQ(frame->action(ID_GAME_NEW)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));

    frame->onCommand(ID_GAME_NEW);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QStringLiteral("Sie gewinnen den Eröffnungswurf.\n         Sie sind "
                                             "am Zug!"));
    // What a screen reader is told is German too: the cells, the values and the sentences.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(frame->view());
    ASSERT_NE(board, nullptr);
    // Cells count from 0 and spoken names from 1, so column 1 is lane 2. Rows run the other way
    // from squares: the last row, SQUARES - 1, is square 1.
    EXPECT_EQ(board->child(0)->tableInterface()->cellAt(SQUARES - 1, 1)->text(QAccessible::Name),
              QStringLiteral("Bahn 2, Feld 1: Ihr Läufer, blockiert"));
    // The game keeps the die counted from 0, so a stored 3 is spoken as 4.
    const int32_t die = frame->game().state.die + 1;
    EXPECT_EQ(board->child(1)->text(QAccessible::Name), QStringLiteral("Ihr Würfel: %1").arg(die));
    // The spoken sentence has a single space where the box has a line break and padding.
    EXPECT_EQ(frame->spoken().said(),
              (QStringList{QStringLiteral("Sie gewinnen den Eröffnungswurf. Sie sind am Zug!"),
                           QStringLiteral("Sie haben eine %1 gewürfelt.").arg(die)}));
    // With a game now running, the same command asks before it ends that game.
    frame->onCommand(ID_GAME_NEW);
    EXPECT_EQ(boxes.texts.back(), QStringLiteral("Beenden?: Dieses Spiel beenden?"));

    frame->onCommand(ID_APP_ABOUT);
    ASSERT_EQ(boxes.dialogTitles.size(), 1u);
    EXPECT_EQ(boxes.dialogTitles[0], QStringLiteral("Über Vexlo"));
    // The About text is expected in the last label but one. The size is tested first because the
    // subtraction is unsigned and would wrap round to a huge index with fewer than two labels.
    EXPECT_TRUE(boxes.dialogLabels.size() >= 2 &&
                boxes.dialogLabels[boxes.dialogLabels.size() - 2].startsWith(
                    QStringLiteral("Vexlo v1.0 für Windows 95")))
        << "the About text is German";

    const auto question = makeQuestionBox(nullptr, QStringLiteral("?"), QStringLiteral("?"));
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(question->button(QMessageBox::No)->text(), QStringLiteral("&Nein"));

    EXPECT_EQ(helpPageOpened(), QStringLiteral("vexlo.de.html"));
}

TEST_F(LocalisedFrameTest, QtsOwnTranslationNamesTheMenusKeysInTheirLanguage) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The name Strg comes from Qt's own file, not from the program's. Without that file the keys
    // would read Ctrl, so the test is skipped rather than failed.
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_de.qm"))) {
        GTEST_SKIP() << "Qt's translations are not installed in " << folder.toStdString();
    }
    open("de_DE");
    const struct {
        int32_t id;
        const char* shown;
    } cases[] = {{ID_GAME_NEW, "Strg+N"}, {ID_GAME_EXIT, "Strg+Q"}, {ID_HELP_FINDER, "F1"}};
    for (const auto& c : cases) {
        // NativeText gives the key names in the user's language; the portable form would read
        // Ctrl+N in every locale.
        EXPECT_EQ(frame->action(c.id)->shortcut().toString(QKeySequence::NativeText),
                  QString::fromUtf8(c.shown));
    }
}

TEST_F(LocalisedFrameTest, InFrenchTheMenusBoxesAboutAndHandbookAreFrench) {
    open("fr_FR");
    EXPECT_EQ(menuTitles(), (QStringList{"&Partie", "&Niveau", "&Aide"}));
    frame->onCommand(ID_GAME_NEW);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Vous gagnez le lancer d'ouverture.")));
    frame->onCommand(ID_APP_ABOUT);
    // Comparing the whole list also shows that just one dialog was opened.
    EXPECT_EQ(boxes.dialogTitles, (std::vector<QString>{QStringLiteral("À propos de Vexlo")}));
    EXPECT_EQ(helpPageOpened(), QStringLiteral("vexlo.fr.html"));
}

TEST_F(LocalisedFrameTest, WithoutATranslationEveryTextIsTheEnglishOne) {
    for (const char* locale : {"C", "es_ES", "en_US"}) {
        SCOPED_TRACE(locale);
        open(locale);
        EXPECT_EQ(menuTitles(), (QStringList{"&Game", "&Level", "&Help"}));
        EXPECT_EQ(itemTexts(2), (QStringList{"&Help Topics", "&About Vexlo..."}));
        frame->onCommand(ID_GAME_NEW);
        // The recorder is shared by all three passes and keeps filling, so the newest entry is the
        // one to check.
        EXPECT_EQ(boxes.texts.back(), QString::fromStdString(HUMAN_WINS_OPENING));
        frame->onCommand(ID_APP_ABOUT);
        EXPECT_EQ(boxes.dialogTitles.back(), ABOUT_CAPTION);
        EXPECT_TRUE(std::find(boxes.dialogLabels.begin(), boxes.dialogLabels.end(), ABOUT_TEXT) !=
                    boxes.dialogLabels.end());
        // The standard buttons keep the platform's own names.
        const auto question = makeQuestionBox(nullptr, QStringLiteral("?"), QStringLiteral("?"));
        QMessageBox plain(QMessageBox::NoIcon, QString(), QString(),
                          QMessageBox::Yes | QMessageBox::No);
        // The expected name is taken from an ordinary message box, since the wording of a standard
        // button is up to the platform.
        EXPECT_EQ(question->button(QMessageBox::Yes)->text(),
                  plain.button(QMessageBox::Yes)->text());
        EXPECT_EQ(helpPageOpened(), QStringLiteral("vexlo.html"));
        // Closes this pass's window and restores the locale before the next open(); otherwise the
        // next window would be built while the old one still exists.
        TearDown();
    }
}

TEST(Translations, TheHandbooksHaveTheEnglishOnesSectionsAndPictures) {
    const auto read = [](const QString& name) {
        QFile file(QStringLiteral(VEXLO_SOURCE_DIR "/res/") + name);
        // The lambda returns a value, so this cannot be an ASSERT. An unreadable page yields an
        // empty text after the failure is recorded.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(file.readAll());
    };
    // Reduces a page to the opening tags it finds, in order and without the words, so pages in
    // different languages can be compared. A list item holding one key gives li, kbd. The \b keeps
    // li from matching the start of link.
    const auto outline = [](const QString& page) {
        QStringList marks;
        const QRegularExpression mark(
            QStringLiteral(R"(<(h2 id="[a-z]+"|svg|table|figure|li|kbd)\b)"));
        for (auto it = mark.globalMatch(page); it.hasNext();) {
            marks.append(it.next().captured(1));
        }
        return marks;
    };
    const QString english = read(QStringLiteral("vexlo.html"));
    for (const QString& language : shippedLanguages()) {
        const QString page = read(QStringLiteral("vexlo.%1.html").arg(language));
        EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        EXPECT_EQ(outline(page), outline(english)) << language.toStdString();
    }
}

TEST(Translations, EachHandbookTablesEveryLevelAndNamesItForTheCommandLine) {
    QStringList engineNames;
    for (const LevelInfo& level : LEVELS) {
        // The length is passed along because the name is given as data and size, with no promise
        // of a closing zero.
        engineNames.append(QString::fromUtf8(level.name.data(), qsizetype(level.name.size())));
    }
    engineNames.sort();
    // The empty entry stands for the English page, whose file name carries no language code.
    for (const QString& language : QStringList{QString()} + shippedLanguages()) {
        SCOPED_TRACE(language.isEmpty() ? "English" : language.toStdString());
        QTranslator translator;
        // For English nothing is loaded; the empty translator then finds no text, and the menu
        // names below fall back to the English ones.
        ASSERT_TRUE(language.isEmpty() ||
                    translator.load(QStringLiteral("vexlo_") + language, builtTranslations()));
        const QString name = language.isEmpty() ? QStringLiteral("vexlo.html")
                                                : QStringLiteral("vexlo.%1.html").arg(language);
        QFile file(QStringLiteral(VEXLO_SOURCE_DIR "/res/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString page = QString::fromUtf8(file.readAll());
        const qsizetype start = page.indexOf(QStringLiteral("<h2 id=\"levels\">"));
        ASSERT_GE(start, 0);
        // The section ends before the next heading. The search starts one character later, or it
        // would find this section's own heading again.
        const QString section =
            page.mid(start, page.indexOf(QStringLiteral("<h2"), start + 1) - start);

        // One row of the table per level, in the table's order, named as the menu names it.
        QStringList rows;
        // Takes the first cell of a row. A heading row made of th cells does not match, nor does a
        // first cell with markup inside it.
        const QRegularExpression row(QStringLiteral(R"(<tr><td>([^<]*)</td>)"));
        for (auto it = row.globalMatch(section); it.hasNext();) {
            rows.append(it.next().captured(1));
        }
        QStringList menu;
        for (const LevelInfo& level : LEVELS) {
            QString text = translator.translate(VEXLO_TEXT_CONTEXT, level.menuText);
            if (text.isEmpty()) {
                text = QString::fromUtf8(level.menuText);
            }
            // The page shows names without access keys, so "Mei&ster" is compared as Meister.
            menu.append(text.remove(QLatin1Char('&')));
        }
        // Joined into one string, a missing, extra or misplaced level can be read straight from
        // the failure message.
        EXPECT_EQ(rows.join(QStringLiteral(", ")).toStdString(),
                  menu.join(QStringLiteral(", ")).toStdString());

        // And every level's name for --level, once.
        QStringList named;
        // A bare name and a full command both yield the name: "expert" and "vexlo --level expert"
        // each give expert. A key such as F1 does not match, since just lower-case letters are
        // accepted.
        const QRegularExpression word(QStringLiteral(R"(<kbd>(?:vexlo --level )?([a-z]+)</kbd>)"));
        for (auto it = word.globalMatch(section); it.hasNext();) {
            named.append(it.next().captured(1));
        }
        // The page may name the levels in any order, so both lists are sorted. Duplicates stay in,
        // so a level named twice fails.
        named.sort();
        EXPECT_EQ(named.join(QLatin1Char(' ')).toStdString(),
                  engineNames.join(QLatin1Char(' ')).toStdString());
    }
}

} // namespace
} // namespace vexlo
