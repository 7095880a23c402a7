// Small text tests shared by the operations that walk the line list. They
// look at views of the stored texts so that a walk over a large project does
// not copy every line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/design_line.h"
#include "core/text.h"

namespace fw::linetext {

// The text with every blank removed.
std::string withoutBlanks(std::string_view text);

// The code part of a line (before its first ";" outside double quotes),
// trimmed.
std::string trimmedCode(std::string_view text);

// A procedure line in the sense of the declaration walks: the trimmed text
// begins with "Procedure" (which also matches "ProcedureDLL").
inline bool isProcedureText(std::string_view text) { return startsWith(blankTrimmed(text), "Procedure"); }

// A procedure line in the sense of the event procedures: the code part,
// trimmed and without blanks, begins with "Procedure".
bool isProcedureCode(std::string_view text);

// A declaration line: the trimmed text begins with "Global".
inline bool isGlobalLine(std::string_view text) { return startsWith(blankTrimmed(text), "Global"); }

// The names a "Global" code part declares: the code after its leading
// "Global" keyword split at the commas, each field trimmed, up to the first
// empty field. Assignments stay part of their field ("FontID1 = LoadFont(1").
std::vector<std::string> globalNames(std::string_view code);

// A new ordinary line holding the text.
inline DesignLine plainLine(std::string text) {
    DesignLine line;
    line.text = std::move(text);
    return line;
}

}  // namespace fw::linetext

namespace fw::linetext {

// Walks over a large line list wait on memory: each record is reached
// through the one before it. Asking early for the text of the next record
// and for the record after it lets those reads overlap with the work on the
// current line. Only a hint; it changes no result.
template <class List, class Iter>
inline void prefetchAhead(const List& lines, Iter it) {
    auto next = std::next(it);
    if (next == lines.end()) return;
    __builtin_prefetch(next->text.data());
    auto afterNext = std::next(next);
    if (afterNext != lines.end()) __builtin_prefetch(&afterNext->text);
}

}  // namespace fw::linetext
