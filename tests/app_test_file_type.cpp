// SPDX-License-Identifier: GPL-3.0-or-later
// The .vexlo file type as the desktop learns it: the MIME package declares the ending and the
// first line the window writes, and the desktop entry opens that type by handing the file to
// the program. The software centre's description names the same program and shows its
// summary whole.

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <string>

#include "app/game_file.h"
#include "core/record.h"

namespace vexlo {
namespace {

// A file the build writes from res/ with the publisher's values.
QString builtFile(const char* path) {
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

struct FileType {
    QString type;
    QStringList globs;
    // Each magic match: its offset and value.
    std::vector<std::pair<QString, QString>> magic;
};

FileType declaredType() {
    FileType declared;
    QXmlStreamReader xml(builtFile(VEXLO_MIME_FILE));
    int32_t types = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == QLatin1String("mime-type")) {
            ++types;
            declared.type = attributes.value(QLatin1String("type")).toString();
        } else if (name == QLatin1String("glob")) {
            declared.globs.append(attributes.value(QLatin1String("pattern")).toString());
        } else if (name == QLatin1String("match")) {
            EXPECT_EQ(attributes.value(QLatin1String("type")), QLatin1String("string"));
            declared.magic.emplace_back(attributes.value(QLatin1String("offset")).toString(),
                                        attributes.value(QLatin1String("value")).toString());
        } else if (name != QLatin1String("mime-info") && name != QLatin1String("comment") &&
                   name != QLatin1String("sub-class-of") && name != QLatin1String("icon") &&
                   name != QLatin1String("magic")) {
            ADD_FAILURE() << "an element the test does not know: " << name.toString().toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(types, 1);
    return declared;
}

TEST(FileType, TheMimePackageDeclaresTheEndingAndTheFirstLineTheWindowWrites) {
    const FileType declared = declaredType();
    EXPECT_EQ(declared.type, QStringLiteral("application/x-vexlo-game"));
    // Must hold before front() is used below.
    ASSERT_EQ(declared.globs, QStringList{QStringLiteral("*.") + QLatin1String(GAME_FILE_SUFFIX)});
    // The expression made from the pattern is anchored, so it has to match the whole name.
    const QRegularExpression glob(
        QRegularExpression::wildcardToRegularExpression(declared.globs.front()));
    for (const char* typed : {"evening", "evening.vexlo", "evening.txt"}) {
        EXPECT_TRUE(glob.match(withGameSuffix(QString::fromUtf8(typed))).hasMatch()) << typed;
    }
    // The bare name does not match, which shows that the loop above passes because of the ending
    // withGameSuffix() adds.
    EXPECT_FALSE(glob.match(QStringLiteral("evening.txt")).hasMatch());

    // The first line without its version, so a later version of the record is the same type.
    ASSERT_EQ(declared.magic.size(), 1u);
    EXPECT_EQ(declared.magic[0].first, QStringLiteral("0"));
    const QString magic = declared.magic[0].second;
    const QString firstLine =
        QString::fromUtf8(RECORD_MAGIC.data(), qsizetype(RECORD_MAGIC.size()));
    EXPECT_TRUE(firstLine.startsWith(magic)) << magic.toStdString();
    // The first word and its space: "vexlo-record 1" gives "vexlo-record ". The space keeps a
    // longer word with the same beginning from matching.
    EXPECT_EQ(magic, firstLine.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' '));
}

TEST(FileType, TheDesktopEntryHandsAFileOfThatTypeToTheProgram) {
    const QStringList lines = builtFile(VEXLO_DESKTOP_FILE).split(QLatin1Char('\n'));
    const auto value = [&lines](const char* key) {
        const QString prefix = QString::fromUtf8(key) + QLatin1Char('=');
        QStringList found;
        for (const QString& line : lines) {
            if (line.startsWith(prefix)) {
                found.append(line.mid(prefix.size()));
            }
        }
        EXPECT_EQ(found.size(), 1) << key;
        return found.value(0);
    };
    // One file at a time: the window opens one game.
    EXPECT_EQ(value("Exec"), QStringLiteral("vexlo %f"));
    EXPECT_TRUE(value("MimeType").split(QLatin1Char(';')).contains(declaredType().type));
}

TEST(FileType, TheDescriptionNamesTheDesktopEntryAndASummaryACentreShowsWhole) {
    QXmlStreamReader xml(builtFile(VEXLO_METAINFO_FILE));
    QString id;
    QString launchable;
    QStringList summaries;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("id")) {
            id = xml.readElementText();
        } else if (xml.name() == QLatin1String("launchable")) {
            launchable = xml.readElementText();
        } else if (xml.name() == QLatin1String("summary")) {
            summaries.append(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(id, QStringLiteral(VEXLO_APP_ID));
    EXPECT_TRUE(QString::fromUtf8(VEXLO_DESKTOP_FILE).endsWith(QLatin1Char('/') + launchable))
        << launchable.toStdString();
    // Software centres cut a summary after about 35 characters; one per language.
    EXPECT_EQ(summaries.size(), 3);
    for (const QString& summary : summaries) {
        EXPECT_LE(summary.size(), 35) << summary.toStdString();
    }
}

} // namespace
} // namespace vexlo
