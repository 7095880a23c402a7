/*
 * Decodes catalog bytes by their code page; the two LanguageText forms both end in the CodePage
 * one.
 */
#include "gui/ui_text.h"

#include "core/project/catalog_code_page.h"
#include "gui/text_convert.h"

namespace fw::gui {

QString uiText(const LanguageText& texts, int index) { return uiText(texts, std::string_view(texts[index])); }

QString uiText(const LanguageText& texts, std::string_view catalogBytes) {
    return uiText(texts.codePage(), catalogBytes);
}

QString uiText(CodePage codePage, std::string_view catalogBytes) {
    // Windows-1252 needs no detour, as toQString reads it directly; other pages go through UTF-8.
    if (codePage == CodePage::Windows1252) return toQString(catalogBytes);
    const std::string utf8 = catalogTextToUtf8(catalogBytes, codePage);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace fw::gui
