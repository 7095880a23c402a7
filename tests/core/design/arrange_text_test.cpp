/*
 * Takes the Arrange texts in each shipped language, turns them from the catalog's code page into
 * UTF-8 and checks that no letter was lost. One lambda serves both overloads of arrangeText, by
 * text id and by arrangement. Two fixed lookups at the end pin how a language name is resolved.
 */
#include "core/design/arrange_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/files/catalog_code_page.h"
#include "support/shipped_languages.h"

namespace fw {
namespace {

// Every shipped language names the Arrange menu and each of its items in its
// own words, whole in its catalog's code page.
TEST(ArrangeText, EveryShippedLanguageHasItsOwnTextsInItsCodePage) {
    for (const std::string& language : test::shippedLanguages()) {
        SCOPED_TRACE(language);
        const CodePage codePage = catalogCodePage(language);
        auto check = [&](const std::string& text, const std::string& english) {
            const std::string shown = catalogTextToUtf8(text, codePage);
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(shown.find('?'), std::string::npos) << shown;
            test::expectNoBrokenLetters(shown);
            if (language != "English") {
                EXPECT_NE(text, english) << shown;
            }
        };
        // These ids are listed by hand, so a new one is checked only once it is added here.
        for (ArrangeText id : {ArrangeText::Menu, ArrangeText::ToolBar, ArrangeText::SmartGuides, ArrangeText::TabOrder,
                               ArrangeText::TabOrderAcrossCode, ArrangeText::TabOrderNotMovable,
                               ArrangeText::LivePreview})
            check(arrangeText(id, language), arrangeText(id, "English"));
        for (Arrange op : kArrangements) check(arrangeText(op, language), arrangeText(op, "English"));
    }
    // An unknown language falls back to the English text.
    EXPECT_EQ(arrangeText(Arrange::MatchSize, "klingon"), "Make same size");
    EXPECT_EQ(catalogTextToUtf8(arrangeText(Arrange::MatchHeight, "deutsch"), CodePage::Windows1252),
              "Gleiche H\xC3\xB6he");
}

}  // namespace
}  // namespace fw
