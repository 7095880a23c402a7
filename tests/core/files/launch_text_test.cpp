#include "core/files/launch_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/files/catalog_code_page.h"
#include "core/text.h"
#include "support/shipped_languages.h"

namespace fw {
namespace {

// Every language the program ships a catalog for says why Run or Help
// showed nothing in its own words, decoded as its catalog is, with the
// place for the path the message names.
TEST(LaunchText, EveryShippedLanguageHasItsOwnTextsInItsCodePage) {
    for (const std::string& language : test::shippedLanguages()) {
        SCOPED_TRACE(language);
        bool translated = false;
        for (const std::string& l : launchTextLanguages()) translated = translated || equalsIgnoreCase(l, language);
        EXPECT_TRUE(translated);
        const CodePage codePage = catalogCodePage(language);
        for (LaunchText id : kAllLaunchTexts) {
            const std::string shown = catalogTextToUtf8(launchText(id, language), codePage);
            EXPECT_EQ(shown.find('?'), std::string::npos) << shown;
            test::expectNoBrokenLetters(shown);
            EXPECT_EQ(shown.find("{file}") != std::string::npos, id != LaunchText::HelpMissing) << shown;
            if (language != "English") {
                EXPECT_NE(launchText(id, language), launchText(id, "English")) << shown;
            }
        }
    }
    EXPECT_EQ(launchText(LaunchText::NotStarted, "klingon"), launchText(LaunchText::NotStarted, "English"));
}

}  // namespace
}  // namespace fw
