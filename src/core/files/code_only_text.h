// The texts that tell of lines kept as code only: lines that create gadgets
// the design does not show.
//
// Like the recovery question's texts they live in the program, since a
// catalog's layout is fixed; each language that ships a catalog has its own
// translation, any other gets English. A text is bytes in the language's
// catalog code page, decoded by the widgets as the catalog's texts are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class CodeOnlyText {
    // The status bar's word when one line is kept so.
    OneLine,
    // The same for more than one; "{count}" is filled in.
    Lines,
    // What such a line is, shown over the word.
    Explanation,
};

inline constexpr CodeOnlyText kAllCodeOnlyTexts[] = {CodeOnlyText::OneLine, CodeOnlyText::Lines,
                                                     CodeOnlyText::Explanation};

// The text in the language named as the setting "CurrentLanguage" names it
// (in any letter case); English for a language without a translation.
const std::string& codeOnlyText(CodeOnlyText id, std::string_view language);

// The status bar's word for that many lines, in the language.
std::string codeOnlyCount(int lines, std::string_view language);

// The languages with their own translation, English first.
const std::vector<std::string>& codeOnlyTextLanguages();

}  // namespace fw
