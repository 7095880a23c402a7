#include "gui/design/font_label.h"

#include "core/files/language_text.h"
#include "core/text.h"

namespace fw::gui {

namespace {

int gadgetFontText(const char* key) { return catalogIndex("GadgetFonts", key).value_or(-1); }

}  // namespace

std::string fontLabel(const LanguageText& texts, const std::string& fontName, int32_t fontSize, uint32_t fontStyle) {
    static const int defaultText = gadgetFontText("Default");
    static const int bold = gadgetFontText("Bold");
    static const int italic = gadgetFontText("Italic");
    static const int underline = gadgetFontText("Underline");
    if (fontName.empty()) return texts[defaultText];
    std::string label = fontName;
    if (fontStyle & 256) label += " " + texts[bold];
    if (fontStyle & 512) label += " " + texts[italic];
    if (fontStyle & 4) label += " " + texts[underline];
    return label + " " + decimal(fontSize);
}

}  // namespace fw::gui
