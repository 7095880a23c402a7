// Objects on the clipboard: what Copy puts there and what Paste reads back.
//
// Copy gives the selected objects twice: as Korvex source, the creation
// lines as the file holds them (a container's children, a panel's tabs and a
// ListIcon's columns with their owner, the closing lines, the font lines;
// an embedded picture as loaded by file name), which any text editor takes;
// and in a form of the designer's own that keeps what the text alone cannot
// (positions relative to the parent, flag terms, fonts, tips). Paste takes
// either: the source lines are read with the project reader, so that lines a
// user copied from a file create their objects too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/design_model.h"

namespace fw {

class ToolkitServices;

// One copied object. Children follow the object they lie in.
struct ClipObject {
    GadgetKind kind = GadgetKind::Button;
    int parent = -1;  // index of the copied object it lies in (a tab for a panel's page), -1 for none
    int16_t relX = 0, relY = 0, width = 0, height = 0;
    std::string caption;  // picture kinds: the picture file
    uint32_t flagBits = 0;
    std::string extraFlags;
    int32_t minimum = 0, maximum = 0, third = 0;
    std::string fontName;
    int32_t fontSize = 0;
    uint32_t fontStyle = 0, fontColor = 0;
    std::string constant;  // the name it had, so that a Splitter finds its children
    std::string splitFirst, splitSecond;
    std::string toolTip, balloonTitle;
    int16_t balloonIcon = 0;
    uint8_t firstColumn = 0;
};

struct CopiedObjects {
    std::string text;  // Korvex lines, CR LF after each
    std::string data;  // the designer's own form
    bool empty() const { return text.empty(); }
};

// The selected objects of the current window with what they hold; a
// selected tab or column brings its owner. Empty when nothing is selected.
CopiedObjects copySelection(const DesignModel& model);

// The objects of clipboard data: the designer's own form, or Korvex
// creation lines. `refusal` says why nothing can be pasted (a line that is
// no creation line, damaged data, no object at all).
struct ReadObjects {
    std::vector<ClipObject> objects;
    std::string refusal;
};
ReadObjects readClipboard(std::string_view data, ToolkitServices& toolkit);

// The first line of the designer's own form.
constexpr std::string_view kClipboardHeader = "Formwright objects 1";

}  // namespace fw
