// What the tests of the program's own translated texts share: the languages
// that must have a translation, and how a decoded text shows that its
// translation was written in the wrong code page.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fw::test {

// The languages the Preferences dialog offers (English first when asked
// for) and every catalog folder the program ships: a new catalog without
// its own texts would show English in the middle of a translated program.
inline std::vector<std::string> shippedLanguages(bool withEnglish = false) {
    std::vector<std::string> languages;
    if (withEnglish) languages.push_back("English");
    for (const char* language : {"Deutsch", "Dutch", "Francais", "Greek", "Italian", "Spanish", "Portuguese"})
        languages.push_back(language);
    for (const auto& entry : std::filesystem::directory_iterator(FW_SHIPPED_CATALOGS_DIR))
        if (entry.is_directory()) languages.push_back(entry.path().filename().string());
    return languages;
}

// A text decoded as the widgets decode its language's catalog reads as
// written: no byte is undefined in the code page (U+FFFD) and nothing was
// UTF-8 decoded twice ("Ã©"). Whether a "?" is a letter that fell out of
// the code page is for the caller, since some texts ask questions.
inline void expectNoBrokenLetters(std::string_view shown) {
    EXPECT_EQ(shown.find("\xEF\xBF\xBD"), std::string_view::npos) << shown;
    EXPECT_EQ(shown.find("\xC3\x83"), std::string_view::npos) << shown;
}

}  // namespace fw::test
