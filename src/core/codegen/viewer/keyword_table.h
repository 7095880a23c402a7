// The Korvex language keywords in their canonical letter case. The viewer
// matches them ignoring case and shows them as written here.
#pragma once

#include <span>
#include <string_view>

namespace fw {

// All keywords, in alphabetical order.
std::span<const std::string_view> keywords();

// The canonical spelling of word when it is a keyword (any letter case),
// else an empty view.
std::string_view canonicalKeyword(std::string_view word);

inline bool isKeyword(std::string_view word) { return !canonicalKeyword(word).empty(); }

}  // namespace fw
