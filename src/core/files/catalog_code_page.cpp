#include "core/files/catalog_code_page.h"

#include <array>
#include <cstdint>

#include "core/encoding.h"
#include "core/text.h"

namespace fw {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Windows-1253, bytes 0x80 to 0xBF; 0 marks the undefined ones. From 0xC0
// on the code page follows the Unicode Greek block in order, with one gap.
constexpr std::array<uint16_t, 64> kGreekLow{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0,      0x2030, 0,      0x2039, 0,      0,      0,      0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,       // 0x98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,  // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,  // 0xB8
};

uint32_t greekCodePoint(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte < 0xC0) {
        uint16_t cp = kGreekLow[byte - 0x80];
        return cp ? cp : kReplacement;
    }
    // 0xD2 would be the final sigma's capital, which does not exist; 0xFF is unused.
    if (byte == 0xD2 || byte == 0xFF) return kReplacement;
    return 0x0390 + (byte - 0xC0);
}

// Next code point of UTF-8 text; U+FFFD for a broken sequence.
uint32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    uint32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

// Windows-1253 byte of a code point; '?' for one it cannot hold. Covers the
// Greek letters with and without accents and the punctuation both Greek and
// Western code pages share.
char windows1253Byte(uint32_t cp) {
    if (cp < 0x80) return char(cp);
    if (cp >= 0x0390 && cp <= 0x03CE && cp != 0x03A2) return char(cp - 0x0390 + 0xC0);
    switch (cp) {
        case 0x0384: return char(0xB4);
        case 0x0385: return char(0xA1);
        case 0x0386: return char(0xA2);
        case 0x0388: return char(0xB8);
        case 0x0389: return char(0xB9);
        case 0x038A: return char(0xBA);
        case 0x038C: return char(0xBC);
        case 0x038E: return char(0xBE);
        case 0x038F: return char(0xBF);
        case 0x00A0: case 0x00A3: case 0x00A9: case 0x00AB: case 0x00B0: case 0x00BB: return char(cp);
        case 0x2013: return char(0x96);
        case 0x2014: return char(0x97);
        case 0x2018: return char(0x91);
        case 0x2019: return char(0x92);
        case 0x201C: return char(0x93);
        case 0x201D: return char(0x94);
        case 0x201E: return char(0x84);
        case 0x2026: return char(0x85);
        default: return '?';
    }
}

}  // namespace

CodePage catalogCodePage(std::string_view language) {
    return equalsIgnoreCase(language, "Greek") ? CodePage::Windows1253 : CodePage::Windows1252;
}

std::string catalogTextToUtf8(std::string_view text, CodePage codePage) {
    if (codePage == CodePage::Windows1252) return cp1252ToUtf8(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) appendUtf8(out, greekCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCatalogText(std::string_view utf8, CodePage codePage) {
    if (codePage == CodePage::Windows1252) return utf8ToCp1252(utf8);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) out += windows1253Byte(nextCodePoint(utf8, i));
    return out;
}

}  // namespace fw
