// The texts of the edit commands that the language catalogs have no key for.
//
// A catalog's layout is fixed, so Redo and the messages of a refused paste
// or a refused name are kept here, as the recovery question's texts are: each language that
// ships a catalog has its own translation, any other gets English. A text is
// bytes in the language's catalog code page, so the widgets decode it as they
// decode the catalog's texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class EditText {
    Redo,
    // The clipboard holds nothing a paste can use; why follows it.
    PasteRefused,
    // Why a name typed into the Name field is not taken; "{name}" stands
    // for the name, filled in once the text is decoded for its widget.
    NameEmpty,
    NameNotAName,
    NameKeyword,
    NameInUse,
    // A field whose argument the source writes as code; the argument as
    // written follows it.
    WrittenAsCode,
    // A Splitter drawn with neither two objects selected nor two inside it.
    SplitterNeedsTwo,
    // The labels of a ScrollArea's fields: its inner size and, in the Max
    // field's place, its scroll step.
    InnerWidth,
    InnerHeight,
    ScrollStep,
};

inline constexpr EditText kAllEditTexts[] = {EditText::Redo,         EditText::PasteRefused, EditText::NameEmpty,
                                             EditText::NameNotAName, EditText::NameKeyword,  EditText::NameInUse,
                                             EditText::WrittenAsCode, EditText::SplitterNeedsTwo,
                                             EditText::InnerWidth,   EditText::InnerHeight,  EditText::ScrollStep};

// The text in the language named as the setting "CurrentLanguage" names it
// (in any letter case); English for a language without a translation.
const std::string& editText(EditText id, std::string_view language);

// The languages with their own translation, English first.
const std::vector<std::string>& editTextLanguages();

}  // namespace fw
