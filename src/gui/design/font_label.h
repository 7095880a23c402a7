// The text naming an object's font in the properties panel's font box and
// in the project's font list: "Arial Bold Italic 10", or the default text.
#pragma once

#include <cstdint>
#include <string>

namespace fw {
class LanguageText;
}

namespace fw::gui {

std::string fontLabel(const LanguageText& texts, const std::string& fontName, int32_t fontSize, uint32_t fontStyle);

}  // namespace fw::gui
