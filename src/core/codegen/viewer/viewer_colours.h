// The Code Viewer's colours and font, as the Korvex editor's own settings
// ("Korvex.prefs", group "Editor") give them. The settings reader fills this
// record once at start-up; every field starts at the editor's default, so a
// missing file or key leaves the default in place.
//
// Colours are 0x00BBGGRR: red in the low byte, blue in the third.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

struct ViewerColours {
    uint32_t backgroundColor = 0xF0FFFF;  // viewer background
    uint32_t normalTextColor = 0;
    uint32_t basicKeywordColor = 0x666600;
    uint32_t commentColor = 0x0080FF;
    uint32_t constantColor = 0x0000FF;    // "#" constants and character constants
    uint32_t stringColor = 0x8000FF;
    uint32_t vornKeywordColor = 0xC08000; // names followed by "(": function calls
    uint32_t asmKeywordColor = 0x724B92;  // inline assembler lines
    uint32_t operatorColor = 0xFF0000;
    uint32_t structureColor = 0;          // structure names and fields
    uint32_t numberColor = 0;
    uint32_t pointerColor = 0x00FF00;     // pointers and addresses
    uint32_t separatorColor = 0;
    uint32_t labelColor = 0;
    std::string editorFontName = "Courier";
    int32_t editorFontSize = 10;
    uint32_t editorFontStyle = 0;         // 0x100 = bold

    static constexpr uint32_t BoldStyle = 0x100;
    bool boldFont() const { return (editorFontStyle & BoldStyle) != 0; }
};

}  // namespace fw
