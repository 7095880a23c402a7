/*
 * Cuts a line at its first unquoted semicolon and rebuilds it with or without the lock marker.
 * Every function finds that cut the same way, so a semicolon inside a string stays code.
 */
#include "core/model/source_line.h"

#include "core/text.h"

namespace fw {

namespace {
std::size_t commentStart(std::string_view text) { return findOutsideQuotes(text, ';'); }
}  // namespace

std::string trailingComment(std::string_view text) {
    std::size_t at = commentStart(text);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at));
}

std::string codePart(std::string_view text) {
    std::size_t at = commentStart(text);
    return at == std::string_view::npos ? trimBlanks(text) : std::string(text.substr(0, at));
}

bool hasLockMarker(std::string_view text) {
    return trailingComment(text).find(kLockMarker) != std::string::npos;
}

// The code is trimmed again because codePart leaves blanks in front of a comment. With a two-blank
// indent, "Foo(1) ; note" becomes "  Foo(1); note =FW_Locked".
std::string withLockMarker(std::string_view text, std::string_view indent) {
    std::string comment = trailingComment(text);
    if (comment.empty())
        comment = " ;" + std::string(kLockMarker);
    else
        comment += " " + std::string(kLockMarker);
    return std::string(indent) + trimBlanks(codePart(text)) + comment;
}

std::string withoutLockMarker(std::string_view text) {
    std::size_t at = commentStart(text);
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, at)) + removeAllIgnoreCase(text.substr(at), kLockMarker);
}

}  // namespace fw
