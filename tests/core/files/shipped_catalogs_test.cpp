// The translated catalogs that ship with the program. Each must be a file the
// program's own writer could have made for that language: the English
// catalog's lines, groups, keys and padding, with only the values changed,
// every value filled, and the menu shortcuts left as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/model/kind_entry.h"
#include "core/files/catalog.h"
#include "core/files/language_text.h"
#include "core/text.h"
#include "support/golden_check.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCatalogFileName = "Formwright Language.Catalog";

// The languages the Preferences dialog offers besides English; a folder of
// any other name would never be chosen.
const std::set<std::string> kOfferedLanguages{"Deutsch", "Dutch",   "Francais",  "Greek",
                                              "Italian", "Spanish", "Portuguese"};

std::vector<std::string> shippedLanguages() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FW_SHIPPED_CATALOGS_DIR))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string shippedBytes(const std::string& language) {
    return test::readBytes(fs::path(FW_SHIPPED_CATALOGS_DIR) / language / kCatalogFileName).value_or("");
}

// Lines without their CR LF; the caller checks the line ends separately.
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Bytes a code page leaves undefined. Greek needs its own code page; every
// other shipped language is written in Windows-1252.
bool undefinedIn(const std::string& language, unsigned char c) {
    if (language == "Greek") {
        static const std::set<unsigned char> undefined{0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                                       0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF};
        return undefined.count(c) != 0;
    }
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

std::string afterTab(std::string_view text) {
    std::size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string() : std::string(text.substr(tab));
}

TEST(ShippedCatalogs, EachFolderIsAnOfferedLanguageWithItsCatalog) {
    std::vector<std::string> languages = shippedLanguages();
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        EXPECT_TRUE(kOfferedLanguages.count(language)) << language << " is not a language the program offers";
        EXPECT_TRUE(fs::is_regular_file(fs::path(FW_SHIPPED_CATALOGS_DIR) / language / kCatalogFileName))
            << language;
    }
}

TEST(ShippedCatalogs, AreEightBitTextWithCrLfLineEnds) {
    for (const std::string& language : shippedLanguages()) {
        SCOPED_TRACE(language);
        const std::string bytes = shippedBytes(language);
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "a UTF-8 mark makes the reader convert the file";
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c == '\r') {
                EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
            } else if (c == '\n') {
                EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
            } else {
                EXPECT_FALSE(c < 0x20 && c != '\t') << "control byte " << int(c) << " at byte " << i;
                EXPECT_FALSE(undefinedIn(language, c)) << "byte " << int(c) << " at " << i << " has no character";
            }
        }
    }
}

// Line for line against what the writer makes of the English texts: the
// same headings, comments and padded keys, and values that keep what the
// program relies on.
TEST(ShippedCatalogs, FollowTheEnglishCatalogLineForLine) {
    const std::vector<std::string> english = crlfLines(catalogFileText(LanguageText::english(), CatalogInfo{}));
    for (const std::string& language : shippedLanguages()) {
        SCOPED_TRACE(language);
        const std::vector<std::string> lines = crlfLines(shippedBytes(language));
        ASSERT_EQ(lines.size(), english.size());
        std::string group;
        for (std::size_t i = 0; i < english.size(); ++i) {
            const std::string& en = english[i];
            const std::string& line = lines[i];
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + en);
            if (en.empty() || en[0] == '[' || en[0] == ';') {
                EXPECT_EQ(line, en);
                if (!en.empty() && en[0] == '[') group = en.substr(1, en.size() - 2);
                continue;
            }
            const std::size_t split = en.find(" = ") + 3;
            ASSERT_EQ(line.substr(0, split), en.substr(0, split));
            const std::string enValue = en.substr(split);
            const std::string value = line.substr(split);
            const std::string key = en.substr(0, en.find(' '));

            if (group == "LanguageInfo") {
                if (key == "Application") {
                    EXPECT_EQ(value, enValue);
                } else if (key == "Language") {
                    EXPECT_EQ(value, language);
                } else if (key == "LastUpdated") {
                    EXPECT_FALSE(value.empty());
                }
                continue;
            }
            if (!enValue.empty()) {
                EXPECT_FALSE(value.empty());
            }
            // A blank at either end is lost on reading; only the grid items
            // keep the English one, which the built-in texts carry too.
            EXPECT_EQ(value.empty() || value.front() == ' ', enValue.empty() || enValue.front() == ' ');
            EXPECT_EQ(!value.empty() && value.back() == ' ', !enValue.empty() && enValue.back() == ' ');
            // The part after a tab names the menu shortcut.
            EXPECT_EQ(afterTab(value), afterTab(enValue));
            // The file requester's pattern list is split at "|".
            if (group == "Messages" && key == "FWSource") {
                EXPECT_EQ(value.find('|'), std::string::npos);
            }
        }
    }
}

TEST(ShippedCatalogs, ReadThroughTheProgramsReaderIntoEveryText) {
    for (const std::string& language : shippedLanguages()) {
        SCOPED_TRACE(language);
        test::ScratchFolder dir;
        dir.makeFolder("Catalogs/" + language);
        const std::string bytes = shippedBytes(language);
        dir.write("Catalogs/" + language + "/" + kCatalogFileName, bytes);

        LanguageText texts;
        CatalogInfo info;
        ASSERT_TRUE(loadCatalog(dir.path(), language, texts, info, CatalogMissing::Keep));
        EXPECT_EQ(info.language, language);
        EXPECT_FALSE(info.lastUpdated.empty());

        int translated = 0;
        int keyed = 0;
        for (int index = 0; index < kLanguageTextCount; ++index) {
            const std::string_view en = englishText(index);
            EXPECT_EQ(texts[index].empty(), en.empty()) << "text " << index;
            if (en.empty()) continue;
            ++keyed;
            if (texts[index] != trimWhitespace(en)) ++translated;  // the reader trims what it reads
            EXPECT_EQ(afterTab(texts[index]), afterTab(en)) << "text " << index;
        }
        // Gadget kind names, "X", "URL" and the like stay as they are, but a
        // catalog that is mostly English has not been translated.
        EXPECT_GT(translated * 2, keyed);

        // Kind labels are also the keys of the settings group "Constants":
        // two kinds with one label would share a mask.
        std::set<std::string> labels;
        for (const KindEntry& entry : makeKindEntries(kindLabels(texts))) {
            EXPECT_FALSE(entry.label.empty());
            EXPECT_EQ(entry.label.find('='), std::string::npos) << entry.label;
            EXPECT_TRUE(labels.insert(entry.label).second) << entry.label << " names two kinds";
        }

        // Reading leaves the shipped file as it was.
        EXPECT_EQ(dir.read("Catalogs/" + language + "/" + kCatalogFileName), bytes);
    }
}

}  // namespace
}  // namespace fw
