/*
 * Converts between Windows-1252 bytes and UTF-8 by way of single code points. One direction looks
 * up each byte and encodes the result; the other decodes a sequence by hand and looks up the byte.
 * Both lookups share one table, so a byte turned into a code point and back is the same byte
 * again.
 */
#include "core/encoding.h"

#include <array>
#include <cstdint>

namespace fw {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the undefined ones.
constexpr std::array<uint16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) appendUtf8(out, cp1252CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The steps in the body advance i, by one byte or by a whole sequence. Each pass adds at most
    // one character, so the reserved size suffices.
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        uint32_t cp;
        std::size_t length;
        if (b < 0x80) {
            cp = b;
            length = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            length = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            length = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            length = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        if (i + length > text.size()) {
            out += '?';
            break;
        }
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) valid = false;
            // Six payload bits join per byte: E2 82 AC goes 0x2, 0x82, 0x20AC, which cp1252Byte
            // turns into byte 0x80.
            cp = (cp << 6) | (c & 0x3F);
        }
        // A broken sequence gives up its lead byte alone, so C3 41 becomes "?A" and the letter
        // survives.
        i += valid ? length : 1;
        if (!valid) {
            out += '?';
            continue;
        }
        out += cp1252Byte(cp);
    }
    return out;
}

char16_t cp1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        uint16_t cp = kHighControls[byte - 0x80];
        return cp ? cp : byte;
    }
    return byte;
}

char cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
    // The second test takes undefined bytes back: 0x81 finds a 0 at k = 1 and returns as byte
    // 0x81.
    for (std::size_t k = 0; k < 32; ++k)
        if (kHighControls[k] == cp || (kHighControls[k] == 0 && cp == char32_t(0x80 + k))) return char(0x80 + k);
    return '?';
}

// Three bytes are the longest form written, so cp must not exceed 0xFFFF.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace fw
