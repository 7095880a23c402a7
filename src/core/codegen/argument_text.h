// Reading back the argument texts of a source call: cutting a call into its
// arguments, and turning an argument into a number, a caption or flags the
// way the line renderer wrote them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/flag_table.h"
#include "core/model/gadget_kind.h"

namespace fw {

// The number a text starts with (leadingInteger), cut to 32 bits.
int32_t readNumber(std::string_view text);

// The fields of an object call as the designer writes them: a hand-written
// line whose fields read otherwise is no object of the designer's, since
// taking it for one would read wrong values and a later edit would rewrite
// the line into something else.
//
// A name: an optional "#" and then letters, digits, "_" and the letters of
// the code page.
bool isName(std::string_view text);
// Decimal digits after an optional "-", within [least, most]. As the call's
// last argument the number may carry the call's closing parenthesis.
bool isPlainInteger(std::string_view text, int64_t least, int64_t most, bool lastArgument);
// An object's name as a hand-written declaration gives it: without the
// blanks and tabs around it and without a leading "Global" keyword.
std::string declaredName(std::string_view text);

// The text before the first ";" outside double quotes, untouched; the whole
// text when there is none.
std::string_view codeText(std::string_view text);

// Where the first statement of a line's code ends: its first ":" outside
// double quotes that is not half of a module's "::"; npos when the code is
// one statement.
std::size_t statementEnd(std::string_view code);

// The comma-separated fields of a text, untrimmed. A comma between double
// quotes separates nothing, so a caption or title may hold commas.
std::vector<std::string_view> splitArguments(std::string_view text);

// The arguments of the call whose opening parenthesis stands at `open`, as
// the language reads them: a comma separates arguments only outside double
// quotes and outside the parentheses of a call inside the call, and the
// parenthesis that closes the call ends the last one. What follows it (a
// ":" and another statement, a comment) belongs to no argument. Each span is
// the untrimmed text between two separators, as offsets into `text`.
struct CallArguments {
    struct Span {
        std::size_t begin = 0, end = 0;
    };
    std::vector<Span> spans;
    // Offset of the closing parenthesis; the end of the code (the first ";"
    // outside double quotes, or the end of the text) when the call does not
    // close there.
    std::size_t close = 0;
    bool closed = false;
};
CallArguments splitCall(std::string_view text, std::size_t open);

// Where the call name stands in the text as the right side of an
// assignment: right after an "=", blanks aside; npos when nowhere. A name
// that merely holds the call's name ("AddGadgetItem(Panel_PanelGadget, ...)",
// a caption "ButtonGadget") or a call named between double quotes is not a
// call of it.
std::size_t findAssignedCall(std::string_view text, std::string_view call);

// The text between the first and the second double quote (to the end when
// there is no second one); "" when there is no double quote.
std::string quotedText(std::string_view text);

// Flags argument of an object: the value of the flag constants of the kind
// found in it (letter case counts), and what is left once every constant of
// the kind is taken out (in any letter case), joined by " | ". Rows without a
// constant text take no part.
struct DecodedFlags {
    uint32_t bits = 0;
    std::string extra;
};
DecodedFlags decodeFlags(const FlagTable& flags, GadgetKind kind, std::string_view argument);
// Only the value part of decodeFlags.
uint32_t knownFlagBits(const FlagTable& flags, GadgetKind kind, std::string_view argument);

// Caption argument: a quoted text gives the text between the quotes, "")
// gives "", a call of Language$ gives the base-language text it names, and
// anything else (an expression or a variable) is kept as written, trimmed.
std::string decodeCaption(std::string_view argument, const std::vector<std::string>& baseLanguageTexts);

}  // namespace fw
