/*
 * Joins a font's name, its style words and its size into one label, in that order.
 */
#include "gui/design/font_label.h"

#include "core/files/language_text.h"
#include "core/text.h"

namespace fw::gui {

std::string fontLabel(const LanguageText& texts, const std::string& fontName, int32_t fontSize, uint32_t fontStyle) {
    if (fontName.empty()) return texts[TextId::DefaultFont];
    std::string label = fontName;
    // Style 768 is 256 + 512, so bold and italic are both added.
    if (fontStyle & 256) label += " " + texts[TextId::BoldStyle];
    if (fontStyle & 512) label += " " + texts[TextId::ItalicStyle];
    if (fontStyle & 4) label += " " + texts[TextId::UnderlineStyle];
    return label + " " + decimal(fontSize);
}

}  // namespace fw::gui
