// Byte-string helpers shared by the whole core.
//
// Every text in the model is the 8-bit text of the project file (Windows-1252);
// these helpers work on bytes and treat only ASCII letters and blanks specially,
// so no byte of a file is ever changed by accident.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// ASCII letter case; other bytes pass unchanged.
char toUpperAscii(char c);
char toLowerAscii(char c);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWith(std::string_view text, std::string_view prefix);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
// Position of needle in text ignoring ASCII case, or npos.
std::size_t findIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0);

// Blanks are spaces only, as in the source files; tabs are kept.
std::string trimBlanks(std::string_view text);
std::string trimLeftBlanks(std::string_view text);
std::string trimRightBlanks(std::string_view text);
// A view into the text without the spaces and tabs at either end, for walks
// that must not copy lines: what a line says, whether its author indented
// it with blanks or with tabs.
std::string_view blankTrimmed(std::string_view text);
// The spaces and tabs the text starts with: a line's indentation.
std::string_view leadingBlanks(std::string_view text);
// Spaces and tabs.
std::string trimWhitespace(std::string_view text);
// Position of the first `c` outside double quotes (a quote toggles), or npos.
std::size_t findOutsideQuotes(std::string_view text, char c);
std::string removeAll(std::string_view text, std::string_view what);
std::string removeAllIgnoreCase(std::string_view text, std::string_view what);
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

// The n-th (1-based) field of text split at separator; "" past the last field.
std::string stringField(std::string_view text, int index, char separator);
int countFields(std::string_view text, char separator);

// The integer a text starts with after leading blanks and tabs: an optional sign
// and decimal digits, or "$" and hex digits, or "%" and binary digits; 0 when
// there is none. Stops at the first byte that does not fit. A value beyond
// 64 bits keeps its low 64 bits (two's complement), so every text reads as a
// defined number: "$FFFFFFFFFFFFFFFF" is -1, "9223372036854775808" the
// smallest value.
int64_t leadingInteger(std::string_view text);

std::string decimal(int64_t value);

}  // namespace fw
