#include "core/files/code_only_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/files/catalog_code_page.h"
#include "core/text.h"
#include "support/shipped_languages.h"

namespace fw {
namespace {

// Every language the program ships a catalog for tells of the lines kept as
// code only in its own words, in its catalog's code page (no letter fell out
// of it, nothing decoded twice), with the count filled in.
TEST(CodeOnlyText, EveryShippedLanguageSaysItInItsOwnWordsAndCountsTheLines) {
    for (const std::string& language : test::shippedLanguages()) {
        SCOPED_TRACE(language);
        const bool translated = std::any_of(codeOnlyTextLanguages().begin(), codeOnlyTextLanguages().end(),
                                            [&](const std::string& l) { return equalsIgnoreCase(l, language); });
        EXPECT_TRUE(translated);
        const CodePage codePage = catalogCodePage(language);
        for (CodeOnlyText id : kAllCodeOnlyTexts) {
            const std::string shown = catalogTextToUtf8(codeOnlyText(id, language), codePage);
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(shown.find('?'), std::string::npos) << shown;
            test::expectNoBrokenLetters(shown);
            if (language != "English") {
                EXPECT_NE(codeOnlyText(id, language), codeOnlyText(id, "English")) << shown;
            }
        }
        const std::string many = codeOnlyCount(12, language);
        EXPECT_NE(many.find("12"), std::string::npos) << many;
        EXPECT_EQ(many.find("{count}"), std::string::npos) << many;
        EXPECT_EQ(codeOnlyCount(1, language), codeOnlyText(CodeOnlyText::OneLine, language));
    }
    EXPECT_EQ(codeOnlyCount(3, "english"), "3 lines kept as code only");
    EXPECT_EQ(codeOnlyCount(3, "Klingon"), "3 lines kept as code only");
}

}  // namespace
}  // namespace fw
