#include "core/files/edit_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/files/catalog_code_page.h"
#include "core/text.h"
#include "support/shipped_languages.h"

namespace fw {
namespace {

bool hasTranslation(std::string_view language) {
    for (const std::string& l : editTextLanguages())
        if (equalsIgnoreCase(l, language)) return true;
    return false;
}

// Every language the program ships a catalog for shows Redo and the refusal
// in its own words, decoded as its catalog is: no letter fell out of the code
// page, nothing is undefined in it, nothing is UTF-8 decoded twice.
TEST(EditText, EveryShippedLanguageHasItsOwnTextsInItsCodePage) {
    for (const std::string& language : test::shippedLanguages()) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(hasTranslation(language));
        const CodePage codePage = catalogCodePage(language);
        for (EditText id : kAllEditTexts) {
            const std::string shown = catalogTextToUtf8(editText(id, language), codePage);
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(shown.find('?'), std::string::npos) << shown;
            test::expectNoBrokenLetters(shown);
            if (language != "English") {
                EXPECT_NE(editText(id, language), editText(id, "English")) << shown;
            }
        }
    }
    EXPECT_EQ(catalogTextToUtf8(editText(EditText::Redo, "Greek"), CodePage::Windows1253),
              "\xCE\x95\xCF\x80\xCE\xB1\xCE\xBD\xCE\xAC\xCE\xBB\xCE\xB7\xCF\x88\xCE\xB7");  // Επανάληψη
    EXPECT_EQ(catalogTextToUtf8(editText(EditText::Redo, "Francais"), CodePage::Windows1252), "R\xC3\xA9tablir");
}

TEST(EditText, TheLanguageIsFoundInAnyCaseAndAnUnknownOneGetsEnglish) {
    EXPECT_EQ(editText(EditText::Redo, "deutsch"), "Wiederholen");
    EXPECT_EQ(editText(EditText::Redo, "SPANISH"), "Rehacer");
    EXPECT_EQ(editText(EditText::Redo, "Klingon"), "Redo");
    EXPECT_EQ(editText(EditText::Redo, ""), "Redo");
}

}  // namespace
}  // namespace fw
