/*
 * Cuts a source line down to the part a test or lookup needs. Comments go first through
 * codePart(), then outer or inner blanks, so callers compare bare code.
 */
#include "core/codegen/line_text.h"

#include "core/model/source_line.h"
#include "core/text.h"

namespace fw::linetext {

std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

std::string trimmedCode(std::string_view text) { return std::string(blankTrimmed(codePart(text))); }

bool isProcedureCode(std::string_view text) { return startsWith(withoutBlanks(codePart(text)), "Procedure"); }

std::vector<std::string> globalNames(std::string_view code) {
    std::string_view rest = blankTrimmed(code);
    // Only the leading keyword goes: a name may well contain the word.
    if (startsWithIgnoreCase(rest, "Global")) rest.remove_prefix(6);
    std::vector<std::string> names;
    while (true) {
        std::size_t comma = rest.find(',');
        // Without a comma left, substr() takes the whole rest, which is then the last field.
        // "Global A, B = 2,, C" gives "A" and "B = 2"; the empty field ends the search before C.
        std::string_view field = blankTrimmed(rest.substr(0, comma));
        if (field.empty()) break;
        names.emplace_back(field);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace fw::linetext
