// The call on a line read from a file, as its author wrote it: where the
// command, the variable it is assigned to and each argument stand in the
// line's text, which of the object's fields each argument holds, and which
// of those arguments say more than the field does.
//
// An edit of such a line rewrites only the arguments whose value changed
// (object_line.cpp, source_file.cpp). An argument "written as code" (a
// caption built from an expression, a flag argument holding a constant of
// the user's, a window size given as a sum) cannot be rewritten without
// losing what its author wrote; the door refuses edits that would have to,
// and the properties panel shows such a field as written, read-only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codegen/argument_text.h"
#include "core/model/design_line.h"
#include "core/model/design_window.h"
#include "core/model/flag_table.h"
#include "core/model/kind_table.h"

namespace fw {

// The command of a kind's line without its parenthesis ("ButtonGadget");
// "" for kinds without one.
std::string_view commandName(GadgetKind kind);

struct WrittenCall {
    bool variableForm = false;
    // Variable form: the variable's name before the "=", without a
    // "Global" keyword and the blanks around it.
    std::size_t nameBegin = 0, nameEnd = 0;
    std::size_t commandBegin = 0;  // the command's name
    CallArguments arguments;       // offsets into the line's text

    // Arguments up to the first empty one: the reader decodes no further.
    std::size_t count(std::string_view text) const;
    // Argument n (1-based), trimmed of blanks and tabs; "" past the end.
    std::string_view argument(std::string_view text, std::size_t n) const;
};

// The call of `command` ("ButtonGadget", without the parenthesis) the way
// the reader finds it: the text, blanks aside, begins with the command, or
// the command is assigned to a variable. The window's call ("OpenWindow")
// may stand anywhere in the code; it is assigned when the code holds an "=".
// Nothing when the call is not there or, unless `open` allows it, does not
// close on the line (its arguments then run to the end of the code).
std::optional<WrittenCall> findObjectCall(std::string_view text, std::string_view command, bool open = false);
std::optional<WrittenCall> findWindowCall(std::string_view text);

// What argument n of a kind's line holds.
struct ArgumentRole {
    enum class Of : uint8_t {
        Name,
        X,
        Y,
        Width,
        Height,
        Index,    // a tab's or a column's number
        Meaning,  // a creation argument of the kind (`meaning`)
        Title,    // a window's title
        WindowFlags,
        Beyond,   // past what the designer writes: kept as written
    };
    Of of = Of::Beyond;
    Argument meaning = Argument::Caption;
};
ArgumentRole argumentRole(GadgetKind kind, std::size_t n);
// How many arguments the designer writes on a kind's line (a window's:
// up to its flags).
std::size_t argumentPositions(GadgetKind kind);
// The properties panel field that edits what the argument holds; 0 for
// none.
uint32_t fieldOfRole(const ArgumentRole& role);

// The PropertyField bits of the fields whose argument in the text says
// more than the decoded record holds. `decoded` is the record as the reader
// just filled it from that text (a window's open line: `window`).
uint16_t fieldsWrittenAsCode(const DesignLine& decoded, std::string_view text, const WrittenCall& call,
                             const FlagTable& flags, const std::vector<std::string>& baseLanguageTexts);
uint16_t windowFieldsWrittenAsCode(std::string_view text, const WrittenCall& call);

// Every field an argument can hold: those of a line whose call the reader
// took apart in a way no edit can follow.
uint16_t allFieldsWrittenAsCode();

// The text of the argument that holds the field on the line, as written
// ("" when the line has none). The window's open line is given by its kind.
std::string writtenArgument(const DesignLine& line, uint32_t field);

// A new text for an argument, between the blanks and tabs its span had
// around the old one.
std::string respaced(std::string_view span, std::string_view argument);

// Texts compared the way the language reads them: blanks and tabs outside
// double quotes do not count.
bool sameCode(std::string_view a, std::string_view b);

// A flag argument made of the table's constants alone: every term between
// the bars is, letter case included, the constant of one of the kind's rows;
// or the argument is "0".
bool flagsAllKnown(std::string_view argument, GadgetKind kind, const FlagTable& flags);

}  // namespace fw
