/*
 * Checks the wording of the recovery dialog in each language, and the small helpers that put a
 * project name and a time into it. The first tests walk the language list and look at the raw
 * texts: that they exist, decode in the code page of their catalog and hold the right
 * placeholders. The later ones pin down single results for language lookup, placeholder filling,
 * file names and local time. Texts are bytes in a language's own code page, so they are decoded to
 * UTF-8 before letters are judged. The last test changes the process's time zone and puts it back.
 */
#include "core/files/recovery_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/files/catalog_code_page.h"
#include "core/text.h"
#include "support/shipped_languages.h"

namespace fw {
namespace {

// Asks the list itself, because recoveryText answers an unknown language with the English text and
// so cannot show that one is absent.
bool hasTranslation(std::string_view language) {
    for (const std::string& l : recoveryTextLanguages())
        if (equalsIgnoreCase(l, language)) return true;
    return false;
}

// The search resumes one character after each hit, so overlapping hits count: "aa" is found twice
// in "aaa". Placeholders start with "{" and hold no second one, so they cannot overlap themselves.
int occurrences(std::string_view text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Every language the Preferences dialog offers, and every catalog folder the
// program ships, has its own texts: a new catalog without them would show an
// English question in the middle of a translated program.
TEST(RecoveryText, EveryOfferedAndShippedLanguageIsTranslated) {
    for (const std::string& language : test::shippedLanguages(true)) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(hasTranslation(language));
        // English would be compared with itself below and fail.
        if (language == "English") continue;
        // "Later" is the same word in Dutch; the sentences never are.
        for (RecoveryText id : {RecoveryText::DialogTitle, RecoveryText::FoundNamedProject,
                                RecoveryText::FoundUnnamedProject, RecoveryText::CannotWrite})
            EXPECT_NE(recoveryText(id, language), recoveryText(id, "English")) << int(id);
    }
}

// Decoded the way the widgets decode the language's catalog, each text reads
// as written: no letter fell out of the code page ("?"), no byte is
// undefined in it (U+FFFD), nothing is UTF-8 decoded twice ("Ã©").
TEST(RecoveryText, EachLanguageIsInItsCatalogCodePage) {
    for (const std::string& language : recoveryTextLanguages()) {
        const CodePage codePage = catalogCodePage(language);
        for (RecoveryText id : kAllRecoveryTexts) {
            SCOPED_TRACE(language + " " + std::to_string(int(id)));
            const std::string& bytes = recoveryText(id, language);
            const std::string shown = catalogTextToUtf8(bytes, codePage);
            EXPECT_FALSE(bytes.empty());
            // This also bars a genuine question mark, since it could not be told from a lost
            // letter: every text has to be worded without one.
            EXPECT_EQ(shown.find('?'), std::string::npos) << shown;
            test::expectNoBrokenLetters(shown);
            // ASCII decodes the same in either code page, so a text left in English would pass the
            // checks above; asking for one Greek letter catches it.
            if (codePage == CodePage::Windows1253) {
                // Greek letters (U+0386 to U+03CE) are two UTF-8 bytes led by 0xCE or 0xCF.
                EXPECT_TRUE(shown.find('\xCE') != std::string::npos || shown.find('\xCF') != std::string::npos)
                    << shown;
            }
        }
    }
    // The "ä" is byte 0xE4 in Windows-1252 and becomes C3 A4 in UTF-8. The hex escape ends there
    // because "t" is no hex digit; a letter from a to f would need a split literal.
    EXPECT_EQ(catalogTextToUtf8(recoveryText(RecoveryText::LaterButton, "Deutsch"), CodePage::Windows1252),
              "Sp\xC3\xA4ter");
    EXPECT_EQ(catalogTextToUtf8(recoveryText(RecoveryText::RestoreButton, "Greek"), CodePage::Windows1253),
              "\xCE\x95\xCF\x80\xCE\xB1\xCE\xBD\xCE\xB1\xCF\x86\xCE\xBF\xCF\x81\xCE\xAC");  // Επαναφορά
}

TEST(RecoveryText, TheQuestionHasItsPlaceholdersInEveryLanguage) {
    for (const std::string& language : recoveryTextLanguages()) {
        SCOPED_TRACE(language);
        const std::string& named = recoveryText(RecoveryText::FoundNamedProject, language);
        const std::string& unnamed = recoveryText(RecoveryText::FoundUnnamedProject, language);
        // Exactly one: a doubled placeholder fails just as a missing one does.
        EXPECT_EQ(occurrences(named, "{project}"), 1);
        EXPECT_EQ(occurrences(named, "{time}"), 1);
        EXPECT_EQ(occurrences(unnamed, "{project}"), 0);
        EXPECT_EQ(occurrences(unnamed, "{time}"), 1);
        for (RecoveryText id : {RecoveryText::DialogTitle, RecoveryText::RestoreButton, RecoveryText::DiscardButton,
                                RecoveryText::LaterButton, RecoveryText::CannotWrite})
            EXPECT_EQ(recoveryText(id, language).find('{'), std::string::npos);
        const std::string& restore = recoveryText(RecoveryText::RestoreButton, language);
        const std::string& discard = recoveryText(RecoveryText::DiscardButton, language);
        const std::string& later = recoveryText(RecoveryText::LaterButton, language);
        // All three pairs are compared, since two are not enough: with "A", "B", "A" the first two
        // comparisons hold and only the last one fails.
        EXPECT_TRUE(restore != discard && discard != later && restore != later);
    }
}

TEST(RecoveryText, TheLanguageIsMatchedAsTheSettingNamesIt) {
    const std::string& german = recoveryText(RecoveryText::DialogTitle, "Deutsch");
    EXPECT_EQ(recoveryText(RecoveryText::DialogTitle, "DEUTSCH"), german);
    EXPECT_EQ(recoveryText(RecoveryText::DialogTitle, "English"), "Recovery Copy Found");
    // "German" counts as unknown like "Klingon", because the language goes by "Deutsch"; each
    // unknown or empty name gets the English title.
    for (const char* other : {"", "Klingon", "German"})
        EXPECT_EQ(recoveryText(RecoveryText::DialogTitle, other), "Recovery Copy Found") << other;
}

TEST(RecoveryText, FillingReplacesEachPlaceholderOnce) {
    struct Case {
        const char* situation;
        const char* text;
        const char* project;
        const char* time;
        const char* expected;
    };
    // The second case needs inserted text to be left unscanned: replacing {time} in the finished
    // string would turn "{time}.kx at {time}" into "noon.kx at noon". In the third, "{time" has no
    // closing brace and stays.
    const Case cases[] = {
        {"both", "Copy of {project} written {time}.", "Shop.kx", "2026-12-23 23:05",
         "Copy of Shop.kx written 2026-12-23 23:05."},
        {"name-that-looks-like-a-placeholder", "{project} at {time}", "{time}.kx", "noon", "{time}.kx at noon"},
        {"unknown-braces-stay", "{project} {other} {time", "a", "b", "a {other} {time"},
        {"no-placeholder", "Later", "x", "y", "Later"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillRecoveryText(c.text, c.project, c.time), c.expected) << c.situation;

    EXPECT_EQ(recoveryProjectName("/home/me/Shop.kx"), "Shop.kx");
    // Backslashes separate folders on every platform, so a path written on Windows is shortened
    // elsewhere too.
    EXPECT_EQ(recoveryProjectName("C:\\Projects\\Shop.kx"), "Shop.kx");
    EXPECT_EQ(recoveryProjectName("Shop.kx"), "Shop.kx");
    EXPECT_EQ(recoveryProjectName(""), "");
}

// The time is the user's local time.
TEST(RecoveryText, TheTimeIsShownInTheLocalZone) {
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer getenv gave. An empty optional means TZ was
    // unset, which differs from set but empty.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    const int64_t christmasEve = 1798067112;  // 2026-12-23T23:05:12Z
    setenv("TZ", "UTC0", 1);
    tzset();
    // The 12 seconds are dropped, not rounded.
    EXPECT_EQ(recoveryTimeText(christmasEve), "2026-12-23 23:05");
    // POSIX counts the offset westward, so "CET-1" is one hour ahead of UTC: 23:05 becomes 00:05
    // on the next day.
    setenv("TZ", "CET-1", 1);
    tzset();
    EXPECT_EQ(recoveryTimeText(christmasEve), "2026-12-24 00:05");
    // The zone belongs to the whole process, so later tests would inherit it. The checks above are
    // EXPECT, not ASSERT, so a failed one still reaches this point.
    if (previous) setenv("TZ", previous->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace fw
