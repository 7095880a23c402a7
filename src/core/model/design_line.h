// One line of the project's source, and the design object it carries, if any.
//
// The line list is the project: a line standing for an object (a gadget, a
// panel tab, a ListIcon column) carries the object's properties next to its
// source text. Every other line is text with at most a structural mark in
// `kind`. A new record is all zero and every text is empty.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/current_list.h"
#include "core/model/gadget_kind.h"

namespace fw {

struct DesignLine {
    // The fields every walk over the whole list reads (saving, re-indenting,
    // the viewer) come first, so that such a walk touches one cache line of
    // most records instead of several.
    std::string text;          // the source text, written to the file unchanged
    std::string indent;        // indentation before generated text
    GadgetKind kind = GadgetKind::Plain;
    int16_t firstColumn = 0;   // a ListIcon's first column: folded into the ListIcon's own line
    int16_t optionLine = 0;    // part of the trailing options comment block
    uint8_t isObject = 0;
    // Read from a file: an edit rewrites only what it changes (an object's
    // arguments whose value changed, a declared name) and keeps every other
    // byte of the text as its author wrote it.
    uint8_t keepsText = 0;
    // A line that creates a gadget the designer did not read as an object
    // (its arguments are expressions, it stands outside a window's
    // procedure, ...): it is kept as code only and shows on no design. Here
    // among the fields every walk reads, so that counting them on the way
    // costs nothing.
    uint8_t keptAsCode = 0;
    // A Panel, tab, Container or ScrollArea read from a line that also
    // closes its gadget list ("ContainerGadget(...) : CloseGadgetList()"):
    // its list holds nothing, and nothing is drawn or pasted into it, since
    // a line written below it would stand outside the list.
    uint8_t listClosedOnItsLine = 0;
    int32_t windowNumber = 0;  // design window the line belongs to

    int32_t widget = 0;        // preview widget number; 0 = none
    int32_t containerId = 0;   // own container number (Panel, tab, Container, ScrollArea, ListIcon)
    int32_t parentId = 0;      // parent's containerId, 0 = on the window; CloseGadgetList: what it closes
    uint32_t flagBits = 0;
    std::string extraFlags;    // flag terms the flag table does not know, as written
    uint32_t traits = 0;       // KindTraits
    uint32_t fontStyle = 0;    // 256 bold, 512 italic, 4 underline
    int32_t fontSize = 0;
    uint32_t fontColor = 0;
    int32_t hostWidget = 0;    // Container, ScrollArea, tab: widget the children's previews live in
    int32_t activeTab = 0;     // Panel: visible tab, 1-based; tab item: 1
    std::string fontName;
    std::string constant;      // "#Name" or the variable name; a tab carries its panel's name
    std::string caption;
    std::string splitFirst, splitSecond;
    int32_t splitFirstWidget = 0, splitSecondWidget = 0;
    std::string toolTip;
    std::string balloonTitle;
    std::string viewerNote;    // shown after the text in the Code Viewer, never written
    int16_t balloonIcon = 0;
    int16_t relX = 0, relY = 0;  // position relative to the parent's client area
    int16_t x = 0, y = 0;        // window coordinates; tab and column: x is the 1-based index
    int16_t width = 0, height = 0;
    int32_t minimum = 0, maximum = 0;  // ButtonImage, Image: picture object and picture number
    int32_t third = 0;
    int32_t treeIndex = 0;
    uint8_t treeState = 0;
    uint8_t visited = 0;
    uint8_t selected = 0;
    uint8_t splitChild = 0;
    uint8_t hidden = 0;
    uint8_t locked = 0;
    uint8_t windowLine = 0;    // on a window's open line: the window's number
    uint8_t includeBinary = 0;
    int16_t globalLine = 0, globalSlot = 0;
    int16_t useAny = 0;
    // PropertyField bits of the fields whose argument on a read line says
    // more than the field holds (an expression, a constant of the user's):
    // no edit rewrites that argument.
    uint16_t writtenAsCode = 0;
    // The line list's key for the record's place (see ListKey): the list
    // gives it, and a record assigned over this one leaves it as it is.
    ListKey listOrder;

    bool hasKind(GadgetKind k) const { return kind == k; }
    // ButtonImage and Image keep the toolkit's picture in `minimum` (the
    // file's name for the field, which other kinds use as a number).
    int32_t& pictureId() { return minimum; }
    int32_t pictureId() const { return minimum; }
};

// A Panel's tab or a ListIcon's column: an item of its owner, with no place
// of its own on the design.
inline bool isItem(const DesignLine& l) {
    return l.kind == GadgetKind::PanelTab || l.kind == GadgetKind::ListIconColumn;
}

}  // namespace fw
