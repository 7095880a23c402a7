#include "core/files/file_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/files/catalog_code_page.h"
#include "core/text.h"
#include "support/shipped_languages.h"

namespace fw {
namespace {

bool hasTranslation(std::string_view language) {
    for (const std::string& l : fileTextLanguages())
        if (equalsIgnoreCase(l, language)) return true;
    return false;
}

// Every language the program ships a catalog for tells of a refused open,
// a refused save and a cut-off save in its own words, decoded as its
// catalog is, and names the file, the time and the limit where English
// does.
TEST(FileText, EveryShippedLanguageHasItsOwnTextsWithTheirPlaceholders) {
    for (const std::string& language : test::shippedLanguages()) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(hasTranslation(language));
        const CodePage codePage = catalogCodePage(language);
        for (FileText id : kAllFileTexts) {
            const std::string shown = catalogTextToUtf8(fileText(id, language), codePage);
            EXPECT_FALSE(shown.empty());
            // A letter the code page lacks would be a "?" inside a word; a
            // question's own mark ends one.
            for (std::size_t at = shown.find('?'); at != std::string::npos; at = shown.find('?', at + 1)) {
                const auto next = static_cast<unsigned char>(at + 1 < shown.size() ? shown[at + 1] : ' ');
                EXPECT_TRUE(next < 0x80 && !std::isalnum(next)) << shown;
            }
            test::expectNoBrokenLetters(shown);
            for (const char* placeholder : {"{file}", "{time}", "{limit}"}) {
                const bool inEnglish = fileText(id, "English").find(placeholder) != std::string::npos;
                EXPECT_EQ(shown.find(placeholder) != std::string::npos, inEnglish) << placeholder << ": " << shown;
            }
            if (language != "English") {
                EXPECT_NE(fileText(id, language), fileText(id, "English")) << shown;
            }
        }
    }
}

TEST(FileText, TheMessageNamesTheFileAsTheLanguagesCodePageSpellsIt) {
    // The path's last part only, and a name that holds a placeholder stays
    // as it is.
    EXPECT_EQ(fileMessage(FileText::OpenNotAFile, "English", "/home/me/{time}.kx"),
              "Formwright did not open \x93{time}.kx\x94: it is not a plain file but a pipe, a device or a socket, "
              "which could keep the program waiting or reading for ever.");
    EXPECT_EQ(fileMessage(FileText::OpenTooLarge, "english", "C:\\work\\big.kx"),
              "Formwright did not open \x93" "big.kx\x94: it is larger than 256 MiB, far more than any project, and "
              "reading it could use up the memory.");
    // A Windows-1252 name in a Greek message: the letter Greek lacks shows as
    // "?", the others as they are.
    const std::string greek = fileMessage(FileText::SaveNoSafeCopy, "Greek", "/tmp/caf\xe9 2.kx");
    EXPECT_NE(greek.find("\xAB" "caf? 2.kx\xBB"), std::string::npos);
}

}  // namespace
}  // namespace fw
