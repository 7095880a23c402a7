/*
 * Checks preferences text from both ends: a reader that looks up keys in bytes held in memory, and
 * a writer that builds such bytes. A reader starts on the keys above the first heading, and
 * selecting a group changes what later reads see. Most tests run a table of small files, naming
 * the failing row by its situation text. The writer test feeds its output back to a reader, so the
 * two must agree on the layout. The last test turns to the file helpers, where a missing file must
 * stay distinct from an empty one.
 */
#include "core/files/prefs_file.h"

#include <gtest/gtest.h>

#include "core/files/file_access.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

// Names match without regard to case, and where a group or key occurs twice the first one wins. A
// value starts after the first equals sign, so "K = a = b" gives "a = b".
TEST(PrefsReader, FindsGroupsAndKeysTheWayTheyAreWritten) {
    struct Case {
        const char* situation;
        const char* file;
        const char* group;  // nullptr: the keys before any group
        const char* key;
        const char* expected;  // readText with default "<default>"
    } cases[] = {
        {"plain", "[Global]\r\nUseMDI = 1\r\n", "Global", "UseMDI", "1"},
        {"key-in-other-case", "[Global]\r\nusemdi = 1\r\n", "Global", "UseMDI", "1"},
        {"group-in-other-case", "[GLOBAL]\r\nUseMDI = 1\r\n", "global", "UseMDI", "1"},
        {"blanks-around-equals", "[Global]\r\nUseMDI     =     1   \r\n", "Global", "UseMDI", "1"},
        {"tab-indented", "[Global]\r\n\t\tUseMDI\t=\t1\t\r\n", "Global", "UseMDI", "1"},
        {"first-key-wins", "[G]\r\nK = first\r\nk = second\r\n", "G", "K", "first"},
        {"first-group-wins", "[G]\r\nK = first\r\n[g]\r\nK = second\r\n", "G", "K", "first"},
        {"key-of-another-group", "[A]\r\nK = a\r\n[B]\r\nOther = b\r\n", "B", "K", "<default>"},
        {"missing-group-gives-default", "K = top\r\n[A]\r\nK = a\r\n", "Missing", "K", "<default>"},
        {"keys-before-any-group", "K = top\r\n[A]\r\nK = a\r\n", nullptr, "K", "top"},
        {"group-key-not-at-top", "[A]\r\nK = a\r\n", nullptr, "K", "<default>"},
        {"text-after-bracket-ignored", "[A] trailing words\r\nK = a\r\n", "A", "K", "a"},
        {"unclosed-group-heading", "[A\r\nK = a\r\n", "A", "K", "a"},
        {"key-without-equals", "[A]\r\nLonely\r\n", "A", "Lonely", ""},
        {"equals-in-value", "[A]\r\nK = a = b\r\n", "A", "K", "a = b"},
        {"blank-inside-key", "[A]\r\nUse MDI  = yes\r\n", "A", "use mdi", "yes"},
        {"comment-is-no-key", "[A]\r\n; K = a\r\n", "A", "; K", "<default>"},
        {"lf-line-ends", "[A]\nK = a\nL = b\n", "A", "L", "b"},
        {"cr-line-ends", "[A]\rK = a\rL = b\r", "A", "L", "b"},
        {"no-final-line-end", "[A]\r\nK = a", "A", "K", "a"},
        {"utf8-with-mark", "\xEF\xBB\xBF[A]\r\nK = caf\xC3\xA9 \xE2\x82\xAC\r\n", "A", "K", "caf\xE9 \x80"},
        {"code-page-without-mark", "[A]\r\nK = caf\xE9\r\n", "A", "K", "caf\xE9"},
    };
    for (const Case& c : cases) {
        PrefsReader reader{std::string_view(c.file)};
        // Without a selection the reader stays on the keys above the first heading, which is what
        // the nullptr rows test.
        if (c.group) reader.selectGroup(c.group);
        // The default is text that no row's file holds, so an absent key can't pass for an empty
        // one: "Lonely" without an equals sign must give "", not "<default>".
        EXPECT_EQ(reader.readText(c.key, "<default>"), c.expected) << c.situation;
    }
}

// The default stands in only for an absent key. A key that is present but empty or not numeric
// gives 0, so "N = " reads as 0 while no N at all reads as 99.
TEST(PrefsReader, NumbersAreLeadingDecimalsAndEmptyIsZero) {
    struct Case {
        const char* situation;
        const char* value;  // nullptr: key absent
        int64_t expected;
    } cases[] = {
        {"plain", "42", 42},
        {"negative", "-65535", -65535},
        {"plus-sign", "+7", 7},
        {"digits-then-text", "12px", 12},
        {"empty-value-is-zero-not-default", "", 0},
        {"text-is-zero", "abc", 0},
        {"hex-is-not-read", "$10", 0},
        {"huge-saturates", "99999999999999999999999", INT64_MAX},
        {"absent-gives-default", nullptr, 99},
    };
    for (const Case& c : cases) {
        std::string file = "[A]\r\n";
        if (c.value) file += std::string("N = ") + c.value + "\r\n";
        PrefsReader reader{file};
        reader.selectGroup("A");
        EXPECT_EQ(reader.readNumber("N", 99), c.expected) << c.situation;
    }
    PrefsReader clamped{std::string_view("N = 99999999999\r\n")};
    // 99999999999 fits in 64 bits but not in 32, so readInt has to clamp where a plain narrowing
    // would give an unrelated number.
    EXPECT_EQ(clamped.readInt("N", 0), INT32_MAX);
}

TEST(PrefsReader, SelectingAMissingGroupKeepsDefaultsUntilAnotherIsSelected) {
    PrefsReader reader{std::string_view("K = top\r\n[A]\r\nK = a\r\n")};
    EXPECT_FALSE(reader.selectGroup("Nope"));
    // After a failed selection the reader must not fall back to the top keys, or this would read
    // "top".
    EXPECT_EQ(reader.readText("K", "d"), "d");
    EXPECT_TRUE(reader.selectGroup("a"));
    EXPECT_EQ(reader.readText("K", "d"), "a");
    reader.selectNoGroup();
    EXPECT_EQ(reader.readText("K", "d"), "top");
}

TEST(PrefsReader, CommentTextDropsOneBlankAfterTheSemicolon) {
    PrefsReader reader{std::string_view(";  two blanks\r\n; \r\n;none\r\n   ; indented\r\n")};
    // Just one blank goes, so ";  two blanks" keeps its second one. This undoes the single blank
    // that the writer puts after each semicolon.
    EXPECT_EQ(reader.comments(), (std::vector<std::string>{" two blanks", "", "none", "indented"}));
}

TEST(PrefsWriter, WritesEachItemOnACrLfLine) {
    PrefsWriter w;
    w.comment(" Title");
    w.comment("");
    w.key("Version", 400);
    w.group("Global");
    // Padding to 6 makes "Key" six characters wide, and the separator's own blank brings the gap
    // before the equals sign to four. A width below the key's length, as for LongerKey, leaves the
    // key whole.
    w.key(padKey("Key", 6), "value");
    w.key(padKey("LongerKey", 3), int64_t(-65535));
    w.key("Empty", "");
    EXPECT_EQ(w.bytes(),
              ";  Title\r\n; \r\nVersion = 400\r\n[Global]\r\nKey    = value\r\nLongerKey = -65535\r\nEmpty = \r\n");

    // What is written reads back the same.
    PrefsReader r{w.bytes()};
    // Version stands above the first heading, so it has to be read before a group is selected.
    EXPECT_EQ(r.readNumber("Version", 0), 400);
    r.selectGroup("Global");
    EXPECT_EQ(r.readText("Key", ""), "value");
    EXPECT_EQ(r.readNumber("LongerKey", 0), -65535);
}

TEST(FileAccess, SizeTellsMissingFromEmptyAndFolders) {
    test::ScratchFolder dir;
    dir.write("empty", "");
    dir.write("full", "abc");
    dir.makeFolder("folder");
    // No value means there is no file to measure, while 0 means a file without bytes. A folder
    // counts as no file for both the size and the read.
    EXPECT_EQ(fileSize(dir.file("missing")), std::nullopt);
    EXPECT_EQ(fileSize(dir.file("empty")), 0u);
    EXPECT_EQ(fileSize(dir.file("full")), 3u);
    EXPECT_EQ(fileSize(dir.file("folder")), std::nullopt);
    EXPECT_EQ(readWholeFile(dir.file("folder")), std::nullopt);
    EXPECT_EQ(PrefsReader::open(dir.file("missing")).has_value(), false);
    EXPECT_EQ(joinPath("", "a"), "a");
    EXPECT_EQ(joinPath("dir/", "a"), "dir/a");
}

}  // namespace
}  // namespace fw
