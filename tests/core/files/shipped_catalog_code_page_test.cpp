// The catalogs shipped for Greek, Spanish and Portuguese: each must read
// through the program's own reader into a complete table, keep the English
// catalog's layout line for line, and be stored in its language's code page
// with CR LF line ends.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/catalog.h"
#include "core/files/catalog_code_page.h"
#include "support/golden_check.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

struct ShippedCatalog {
    const char* language;  // the folder's name, as the Preferences dialog offers it
    CodePage codePage;
    std::array<const char*, 4> menuTitles;  // File, Edit, Project, Help in UTF-8
    std::u32string_view letters;            // the characters beyond ASCII its texts may use
};

const ShippedCatalog kShipped[] = {
    {"Greek", CodePage::Windows1253, {"Αρχείο", "Επεξεργασία", "Έργο", "Βοήθεια"},
     U"ΆΈΉΊΌΎΏΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΪΫάέήίΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώ"},
    {"Spanish", CodePage::Windows1252, {"Archivo", "Edición", "Proyecto", "Ayuda"}, U"áéíóúüñÁÉÍÓÚÜÑ¿¡"},
    {"Portuguese", CodePage::Windows1252, {"Arquivo", "Editar", "Projeto", "Ajuda"},
     U"áâãàçéêíóôõúüÁÂÃÀÇÉÊÍÓÔÕÚ"},
};

// Failures name the language instead of dumping the record's bytes.
void PrintTo(const ShippedCatalog& shipped, std::ostream* out) { *out << shipped.language; }

constexpr int kMenuTitleIndex[4] = {0, 9, 30, 40};

// Bytes with no character, from the code pages' definitions.
std::u32string_view undefinedBytes(CodePage page) {
    if (page == CodePage::Windows1253)
        return U"\x81\x88\x8A\x8C\x8D\x8E\x8F\x90\x98\x9A\x9C\x9D\x9E\x9F\xAA\xD2\xFF";
    return U"\x81\x8D\x8F\x90\x9D";
}

std::string shippedBytes(const std::string& language) {
    std::filesystem::path path = std::filesystem::path(FW_SHIPPED_CATALOGS_DIR) / language / "Formwright Language.Catalog";
    std::optional<std::string> bytes = test::readBytes(path);
    EXPECT_TRUE(bytes.has_value()) << path;
    return bytes.value_or("");
}

std::string englishBytes() {
    std::optional<std::string> bytes =
        test::readBytes(std::filesystem::path(FW_GOLDEN_DIR) / "project/first_start.Catalog");
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

// The lines of a file whose every line ends in CR LF.
std::vector<std::string> crlfLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

std::string withoutTrailingBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? b : b & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3Fu);
        out += cp;
        i += length;
    }
    return out;
}

class ShippedCatalogInItsCodePage : public ::testing::TestWithParam<ShippedCatalog> {};

TEST_P(ShippedCatalogInItsCodePage, ReadsIntoACompleteTable) {
    const ShippedCatalog& shipped = GetParam();
    test::ScratchFolder dir;
    dir.makeFolder(std::string("Catalogs/") + shipped.language);
    const std::string bytes = shippedBytes(shipped.language);
    dir.write(std::string("Catalogs/") + shipped.language + "/Formwright Language.Catalog", bytes);

    LanguageText texts;
    CatalogInfo info;
    ASSERT_TRUE(loadCatalog(dir.path(), shipped.language, texts, info, CatalogMissing::Keep));
    EXPECT_EQ(info.language, shipped.language);
    EXPECT_FALSE(info.lastUpdated.empty());
    EXPECT_NE(info.lastUpdated, CatalogInfo{}.lastUpdated);
    EXPECT_EQ(readCatalogInfo(dir.path(), shipped.language).language, shipped.language);

    // Exactly the indices the English catalog fills are filled, none blank.
    for (int i = 0; i < kLanguageTextCount; ++i)
        EXPECT_EQ(texts[i].empty(), englishText(i).empty()) << "index " << i;

    const CodePage page = catalogCodePage(shipped.language);
    EXPECT_EQ(page, shipped.codePage);
    for (std::size_t t = 0; t < 4; ++t)
        EXPECT_EQ(catalogTextToUtf8(texts[kMenuTitleIndex[t]], page), shipped.menuTitles[t]);

    // Closing Preferences with OK rewrites the catalog from the texts: every
    // byte survives except the blanks the reader trims off the value ends.
    const std::vector<std::string> file = crlfLines(bytes);
    const std::vector<std::string> rewritten = crlfLines(catalogFileText(texts, info));
    ASSERT_EQ(rewritten.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i)
        EXPECT_EQ(withoutTrailingBlanks(rewritten[i]), withoutTrailingBlanks(file[i])) << "line " << i + 1;
}

TEST_P(ShippedCatalogInItsCodePage, KeepsTheEnglishLayoutLineForLine) {
    const ShippedCatalog& shipped = GetParam();
    const std::vector<std::string> english = crlfLines(englishBytes());
    const std::vector<std::string> mine = crlfLines(shippedBytes(shipped.language));
    ASSERT_EQ(mine.size(), english.size());
    ASSERT_GT(english.size(), 150u);

    std::string group;
    int translated = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const std::string& en = english[i];
        const std::string& line = mine[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + en);
        if (en.front() == '[' || en.front() == ';') {
            EXPECT_EQ(line, en);
            if (en.front() == '[') group = en;
            continue;
        }
        const std::size_t eq = en.find(" = ");
        ASSERT_NE(eq, std::string::npos);
        // The key with its padding and the separator, byte for byte.
        ASSERT_EQ(line.substr(0, eq + 3), en.substr(0, eq + 3));
        const std::string enValue = en.substr(eq + 3);
        const std::string value = line.substr(eq + 3);
        if (group == "[LanguageInfo]") {
            if (en.starts_with("Application")) {
                EXPECT_EQ(value, enValue);
            }
            if (en.starts_with("Language")) {
                EXPECT_EQ(value, shipped.language);
            }
            continue;
        }
        EXPECT_EQ(value.empty(), enValue.empty());
        // A blank at the end is part of texts that get a number appended.
        EXPECT_EQ(value.ends_with(' '), enValue.ends_with(' '));
        // The shortcut after the tab is the same key in every language.
        const std::size_t enTab = enValue.find('\t');
        const std::size_t tab = value.find('\t');
        if (enTab == std::string::npos) {
            EXPECT_EQ(tab, std::string::npos);
        } else {
            ASSERT_NE(tab, std::string::npos);
            EXPECT_EQ(value.substr(tab), enValue.substr(enTab));
            EXPECT_GT(tab, 0u);
        }
        // "..." that ends a text (or its part before the shortcut) stays.
        const std::string enText = enValue.substr(0, enTab);
        const std::string text = value.substr(0, tab);
        EXPECT_EQ(text.ends_with("..."), enText.ends_with("...")) << text;
        if (value != enValue) ++translated;
    }
    // Command names, "...", "X" and the like stay as they are; the rest does not.
    EXPECT_GT(translated, 100);
}

TEST_P(ShippedCatalogInItsCodePage, IsStoredInItsCodePageWithCrLf) {
    const ShippedCatalog& shipped = GetParam();
    const std::string bytes = shippedBytes(shipped.language);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));

    const std::u32string_view undefined = undefinedBytes(shipped.codePage);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
        }
        if (b == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
        }
        EXPECT_FALSE(b < 0x20 && b != '\t' && b != '\r' && b != '\n') << "control byte at " << i;
        EXPECT_EQ(undefined.find(char32_t(b)), std::u32string_view::npos)
            << "byte 0x" << std::hex << int(b) << " has no character in the code page";
    }

    // Read in its code page, every character beyond ASCII is one of the
    // language's letters: a file saved as UTF-8 or in the other code page
    // turns into symbols and letters of other alphabets here.
    int beyondAscii = 0;
    for (char32_t c : codePoints(catalogTextToUtf8(bytes, shipped.codePage))) {
        if (c < 0x80) continue;
        ++beyondAscii;
        EXPECT_NE(shipped.letters.find(c), std::u32string_view::npos) << "U+" << std::hex << uint32_t(c);
    }
    EXPECT_GT(beyondAscii, 20);
}

INSTANTIATE_TEST_SUITE_P(GreekSpanishPortuguese, ShippedCatalogInItsCodePage, ::testing::ValuesIn(kShipped),
                         [](const ::testing::TestParamInfo<ShippedCatalog>& testInfo) {
                             return std::string(testInfo.param.language);
                         });

}  // namespace
}  // namespace fw
