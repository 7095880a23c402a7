// The colour class of a piece of viewer text. The numbers are the indexes of
// the rich-text colour table, so they are part of the document's bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace fw {

enum class ColourClass : uint8_t {
    Placeholder = 1,  // stands between pieces only; no piece carries it
    Normal = 2,
    Keyword = 3,
    Comment = 4,
    Constant = 5,
    String = 6,
    FunctionCall = 7,
    Assembler = 8,
    Operator = 9,
    Structure = 10,
    Number = 11,
    Pointer = 12,
    Separator = 13,
    Label = 14,
};

inline constexpr int FirstColourIndex = 1;
inline constexpr int LastColourIndex = 14;

inline constexpr int colourIndex(ColourClass c) { return int(c); }

// Short lower-case name, for readable token listings.
std::string_view colourClassName(ColourClass c);

}  // namespace fw
