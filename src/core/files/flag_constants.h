// The user's own flag constants, "Formwright Constants.prefs" in the
// program's folder: one row per line,
//
//   ; comment
//   button, $4000, My_Button_Flag, #My_Button_Flag
//
// (kind word, value, name in the flags list, constant in the source). The
// rows are appended to the flag table after the built-in ones and then work
// exactly like them.
#pragma once

#include <string_view>

#include "core/model/flag_table.h"
#include "core/model/gadget_kind.h"

namespace fw {

constexpr std::string_view kFlagConstantsFileName = "Formwright Constants.prefs";

// The kind a row's kind word names, in any letter case; Plain (which
// matches no object) for words of kinds that take no flags and unknown words.
GadgetKind flagKindFromWord(std::string_view word);

// Appends a row for every line of the text that is neither empty nor a
// comment. Returns the number of rows appended.
int appendFlagConstants(std::string_view text, FlagTable& table);

// Reads the file in `folder`; a missing, empty or unreadable file adds nothing.
int loadExtraFlags(std::string_view folder, FlagTable& table);

}  // namespace fw
