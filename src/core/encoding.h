// Conversion between the project's 8-bit text (Windows-1252) and UTF-8, for
// the places where text leaves the program in another encoding: the widgets
// and the JSON dump. The model itself never converts.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// Every byte maps to one code point; the five bytes Windows-1252 leaves
// undefined map to the C1 control of the same value, so nothing is lost.
std::string cp1252ToUtf8(std::string_view text);
// The reverse; code points the code page cannot hold become "?".
std::string utf8ToCp1252(std::string_view text);

}  // namespace fw
