// The table of the program's own user-interface texts, addressed by index,
// and the layout of the language catalog that fills it: groups, keys and the
// built-in English text of every index that a catalog provides.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/files/catalog_code_page.h"

namespace fw {

constexpr int kLanguageTextCount = 601;

// 601 texts, all empty until a catalog (or the English built-ins) fills them.
class LanguageText {
public:
    // "" for an index outside the table.
    const std::string& operator[](int index) const;
    // Ignored for an index outside the table.
    void set(int index, std::string text);
    // True while no text has been filled in.
    bool isBlank() const;

    // The code page of the texts' bytes: that of the catalog they were read
    // from, so a widget can decode them (the built-in texts are plain ASCII).
    CodePage codePage() const { return m_codePage; }
    void setCodePage(CodePage codePage) { m_codePage = codePage; }

    // Every catalog index filled with its built-in English text.
    static LanguageText english();

private:
    std::array<std::string, kLanguageTextCount> m_texts;
    CodePage m_codePage = CodePage::Windows1252;
};

struct CatalogKey {
    std::string_view key;        // looked up ignoring letter case
    int index;                   // into LanguageText
    std::string_view english;    // built-in text
    std::string_view writtenAs = {};  // spelling in written catalogs when it differs from key
    std::string_view written() const { return writtenAs.empty() ? key : writtenAs; }
};

struct CatalogGroup {
    std::string_view name;
    std::size_t keyWidth;  // keys are padded with blanks to this width when written
    std::span<const CatalogKey> keys;
};

// The text groups of a catalog in the order they are read and written.
std::span<const CatalogGroup> catalogGroups();

// The built-in English text of an index; "" for an index no catalog key uses.
std::string_view englishText(int index);

// The index of a key of a group, both ignoring letter case.
std::optional<int> catalogIndex(std::string_view group, std::string_view key);

// A kind's label in the loaded language: the text of its key in the
// "Gadgets" group (the English labels are those keys). Unknown keys stay as
// they are. The function refers to `texts`, which must outlive it.
std::function<std::string(std::string_view)> kindLabels(const LanguageText& texts);

}  // namespace fw
