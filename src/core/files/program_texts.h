// Texts the program keeps itself instead of in the catalog file (whose
// layout translators' files depend on): a few sentences per feature, written
// here in UTF-8 for every language a translated catalog ships for, and turned
// into that language's code page once, on first use. A language without its
// own row gets the first row (English).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/catalog_code_page.h"
#include "core/text.h"

namespace fw {

template <std::size_t N>
class ProgramTexts {
public:
    struct Translation {
        const char* language;
        std::array<const char*, N> texts;  // UTF-8
    };

    explicit ProgramTexts(std::span<const Translation> translations) {
        for (const Translation& tr : translations) {
            const CodePage codePage = catalogCodePage(tr.language);
            std::array<std::string, N> texts;
            for (std::size_t i = 0; i < N; ++i) texts[i] = utf8ToCatalogText(tr.texts[i], codePage);
            m_languages.push_back(tr.language);
            m_texts.push_back(std::move(texts));
        }
    }

    // In the language's code page; the language is matched ignoring case.
    const std::string& text(std::size_t index, std::string_view language) const {
        for (std::size_t i = 0; i < m_languages.size(); ++i)
            if (equalsIgnoreCase(m_languages[i], language)) return m_texts[i][index];
        return m_texts[0][index];
    }
    const std::vector<std::string>& languages() const { return m_languages; }

private:
    std::vector<std::string> m_languages;
    std::vector<std::array<std::string, N>> m_texts;
};

}  // namespace fw
