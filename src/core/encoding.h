// Conversion between the project's 8-bit text (Windows-1252) and UTF-8, for
// the places where text leaves the program in another encoding: the widgets
// and the JSON dump. The model itself never converts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Every byte maps to one code point; the five bytes Windows-1252 leaves
// undefined map to the C1 control of the same value, so nothing is lost.
std::string cp1252ToUtf8(std::string_view text);
// The reverse; code points the code page cannot hold become "?".
std::string utf8ToCp1252(std::string_view text);

// The same mapping one character at a time, for code that fills a string of
// another kind directly (the widgets' UTF-16 text). Every code point of the
// code page lies in the 16-bit range.
char16_t cp1252CodePoint(unsigned char byte);
char cp1252Byte(char32_t codePoint);

// Appends a code point of the 16-bit range as UTF-8, for the other code
// pages' converters.
void appendUtf8(std::string& out, uint32_t codePoint);

}  // namespace fw
