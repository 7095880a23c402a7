// What a step of the undo history did, said in words: the Edit menu's Undo
// and Redo name the step they would play ("Undo: Moving 3 gadgets").
//
// A step keeps what it did and to what (the object's name, or how many
// objects), not the sentence: the sentence is made when it is shown, in the
// language the program shows then. The catalogs' layout is fixed and holds
// none of these sentences, so they are kept here, as the edit commands'
// own texts are: each language that ships a catalog has its translation,
// any other gets English. A text is bytes in the language's catalog code
// page, so the widgets decode it as they decode the catalog's texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// "{name}" stands for the object or window, "{count}" for how many objects.
enum class StepText : uint8_t {
    None,
    Drawing,
    PastingOne, PastingMany,
    CuttingOne, CuttingMany,
    DeletingOne, DeletingMany,
    MovingOne, MovingMany,
    ResizingOne, ResizingMany,
    AddingTab, AddingColumn, AddingWindow,
    FontOne, FontMany,
    Picture,
    Locking, Unlocking,
    Flags,
    Options,
    Properties,
    TypingName, TypingCaption, TypingTitle, TypingPicture,
    TypingX, TypingY, TypingWidth, TypingHeight, TypingMinimum, TypingMaximum,
    TabOrder,
    // Undo's or Redo's menu text: "{command}" is the command's own word,
    // "{step}" the step's label.
    MenuItem,
};

inline constexpr std::size_t kStepTextCount = std::size_t(StepText::MenuItem) + 1;

struct StepLabel {
    StepText text = StepText::None;
    int32_t count = 0;
    std::string subject;  // the name, as the model holds it (Windows-1252)

    bool empty() const { return text == StepText::None; }
    bool operator==(const StepLabel&) const = default;
};

// The label of a step done to `count` objects: the One text with the name
// of the object when there is one, the Many text with the count otherwise.
StepLabel objectsLabel(StepText one, StepText many, int32_t count, std::string_view firstName);

// The text as written for the language named as the setting
// "CurrentLanguage" names it (in any letter case); English for a language
// without a translation.
const std::string& stepText(StepText id, std::string_view language);

// The label's sentence in the language, its name and count filled in; ""
// for an empty label.
std::string stepLabelText(const StepLabel& label, std::string_view language);

// Undo's or Redo's menu text: the command's word (catalog bytes, a shortcut
// after a tab kept at the end) naming the step, or the command as given
// when the label is empty.
std::string historyItemText(std::string_view command, const StepLabel& label, std::string_view language);

// The languages with their own translation, English first.
const std::vector<std::string>& stepTextLanguages();

}  // namespace fw
