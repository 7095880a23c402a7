// Splitting a source line into its code and its trailing comment, and the
// lock marker that lives in the comment.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// The comment starts at the first ";" outside double quotes.
// trailingComment: from that ";" (included) to the end, or "".
std::string trailingComment(std::string_view text);
// codePart: the text before that ";", untouched; without a comment, the
// whole text with leading and trailing blanks removed.
std::string codePart(std::string_view text);

constexpr std::string_view kLockMarker = "=FW_Locked";

bool hasLockMarker(std::string_view text);
// indent + trimmed code + the comment with the marker appended.
std::string withLockMarker(std::string_view text, std::string_view indent);
// Removes every occurrence of the marker from the comment, in any letter case.
std::string withoutLockMarker(std::string_view text);

}  // namespace fw
