// Titles and paths in configuration files: what the format cannot carry is refused by name,
// commas and non-Latin characters in paths are carried so that they read back whole.
#include "core/listio/ConfigText.h"
#include "core/listio/ConfigWriter.h"
#include "core/listio/ListReader.h"
#include "core/record/DatasetRecord.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// Each case first writes this header and quoted title, so a failed close can be shown to leave the
// old file untouched.
const QByteArray kOldFile = "0 200\n\"old\"\n";

TEST(ConfigText, TitlesAndPathsTheFormatCannotCarryAreRefusedByName) {
    const struct {
        QString text;
        QString character;
    } cases[] = {
        {u"evil\n11 1\n.XPE"_s, u"a line break (U+000A)"_s},
        {u"a\rb"_s, u"a line break (U+000D)"_s},
        {u"a\u2028b"_s, u"a line break (U+2028)"_s},
        {u"a\tb"_s, u"a tab (U+0009)"_s},
        {QString(u"a\0b"_s), u"the control character U+0000"_s},
        {u"a\x1b[2J"_s, u"the control character U+001B"_s},
        {u"a\x7f"_s, u"the control character U+007F"_s},
        {u"a\"b"_s, u"a double quote (\")"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character.toStdString());
        // The description names line breaks, tabs and double quotes in words, and other control
        // characters by their U+ code.
        EXPECT_EQ(unwritableCharacter(c.text), c.character);
        for (const bool asTitle : {true, false}) {
            TempWorkDir work;
            work.write(u"X.CFG"_s, kOldFile);
            ConfigWriter cfg(work.file(u"X.CFG"_s));
            cfg.headerLine();
            // Text75 takes the title overload and QString the path overload, which sets whether
            // the message begins "The title" or "The path".
            if (asTitle)
                cfg.line(Text75(c.text));
            else
                cfg.line(c.text);
            // A further line after the refused one must not clear the failure: close still reports
            // it.
            cfg.line(std::int32_t{7});
            EXPECT_FALSE(cfg.close());
            EXPECT_EQ(cfg.error(), (asTitle ? u"The title holds "_s : u"The path holds "_s) + c.character +
                                       u", which a configuration file cannot carry."_s);
            EXPECT_EQ(work.read(u"X.CFG"_s), kOldFile) << "the old file is kept";
        }
    }
    // Apostrophes, commas, accented Latin and CJK characters pass; an empty string means nothing
    // was found.
    EXPECT_EQ(unwritableCharacter(u"/home/u/it's, a \u00e9t\u00e9 \u6570\u636e.XPE"_s), QString());
}

TEST(ConfigText, PathsAreWrittenSoThatTheReaderReadsThemBackWhole) {
    const struct {
        QString path;
        // A comma would split the path on reading, so the writer quotes it. Non-Latin characters
        // go out as UTF-8, and blanks and apostrophes are written plainly.
        QByteArray line;
    } cases[] = {
        {u"/home/u/data sets/DEMO1.XPa"_s, "/home/u/data sets/DEMO1.XPa"},  // as before
        {u"/home/u/it's/S.XPE"_s, "/home/u/it's/S.XPE"},
        {u"/home/u/a,b/S.XPE"_s, "\"/home/u/a,b/S.XPE\""},
        {u"/home/u/St\u00e4hle.XPE"_s, "/home/u/St\xc3\xa4hle.XPE"},
        {u"/home/u/\u6570\u636e/\u6837\u54c1.XPE"_s, "/home/u/\xe6\x95\xb0\xe6\x8d\xae/\xe6\xa0\xb7\xe5\x93\x81.XPE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        TempWorkDir work;
        ConfigWriter cfg(work.file(u"X.CFG"_s));
        cfg.line(c.path);
        cfg.line(std::int32_t{7}, std::int32_t{1});
        ASSERT_TRUE(cfg.close()) << cfg.error().toStdString();
        EXPECT_EQ(work.read(u"X.CFG"_s), c.line + "\n7 1\n");

        // The reader must give back the exact path and then the number on the next line.
        ListReader reader(work.file(u"X.CFG"_s));
        QString path;
        std::int32_t crystal = 0;
        ASSERT_TRUE(reader.line(path)) << reader.error().toStdString();
        ASSERT_TRUE(reader.line(crystal)) << reader.error().toStdString();
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(crystal, 7);
    }
}

TEST(ConfigText, TitlesKeepOneByteACharacterAndOldLatin1PathsStillRead) {
    TempWorkDir work;
    ConfigWriter cfg(work.file(u"X.CFG"_s));
    cfg.line(Text75(u"St\u00e4hle, 90%"_s));
    ASSERT_TRUE(cfg.close());
    // The title is written one byte per character (the umlaut as byte E4), quoted to keep its
    // comma and padded with blanks.
    EXPECT_TRUE(work.read(u"X.CFG"_s).startsWith("\"St\xe4hle, 90%  "));

    // A title read from a data file keeps its bytes, even when they happen to be UTF-8.
    ListReader reader = ListReader::fromBytes("\"St\xc3\xa4hle\"\n/d/St\xe4hle.XPE\n");
    Text75 title;
    QString path;
    ASSERT_TRUE(reader.line(title));
    ASSERT_TRUE(reader.line(path));
    // The UTF-8 bytes C3 A4 come back as two Latin-1 characters, U+00C3 and U+00A4.
    EXPECT_EQ(title.trimmed(), u"St\u00c3\u00a4hle"_s);
    EXPECT_EQ(path, u"/d/St\u00e4hle.XPE"_s);  // not UTF-8: one Latin-1 character a byte
}

}  // namespace
}  // namespace quindol::testing
