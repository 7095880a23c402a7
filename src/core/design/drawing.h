// Making new objects: a drawn gadget with everything that comes with it, a
// further tab of a panel, a further column of a ListIcon.
//
// These are the model halves of the drawing and item commands. They change
// the line list, render the lines they make and announce what they touched
// to the listener given; the door of the project (Project) batches those
// announcements and marks the project changed. Each leaves the new line
// current.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/design_model.h"

namespace fw {

class ToolkitServices;
class ModelListener;

// What the user draws, and for a pasted object what it carries. Positions
// are window coordinates, as on the design surface; the source gets them
// relative to the parent. Values left at their defaults give a drawn object
// the kind's defaults.
struct DrawnObject {
    GadgetKind kind = GadgetKind::Button;
    int16_t x = 0, y = 0, width = 0, height = 0;
    std::string caption = {};       // empty: the kind's default caption
    uint32_t flags = 0;             // 0: none, or the vertical flag when drawn taller than wide
    int32_t parent = 0;             // containerId of a tab, Container or ScrollArea; 0 = the window
    int32_t minimum = 0;
    int32_t maximum = -1;           // -1: the kind's default (10 for Spin, the bars and the ScrollArea's step)
    int32_t third = 0;              // ScrollBar page length
    // Splitter: the two children by name; empty takes the two selected
    // objects of the window, or the two objects lying inside the rectangle.
    // ScrollArea: inner width and height as written.
    std::string splitFirst = {}, splitSecond = {};
    uint32_t color = 0;             // HyperLink colour, 0x00BBGGRR
    // A name the object brings along (pasted lines name their objects):
    // kept, in the project's form, when it is free; empty or taken, the
    // next name of the kind's mask is drawn instead.
    std::string name = {};
};

// Creates the object on the current window: its line at the insertion point
// of its parent, its name (the one it brings when `taken` does not know it,
// else the first from the kind's mask that `taken` does not know), its
// event procedure when the project writes them, the lines that come with it (closing line, hidden first column, Scintilla start-up
// lines), its rendered text and its declaration. A Panel gets its first tab
// when its preview is prepared (preparePreview). Returns the new line, or
// nothing when no object could be made (a Splitter without exactly two
// children, an unknown kind, no window).
std::optional<DesignModel::LineIter> createObject(DesignModel& model, const DrawnObject& drawn,
                                                  ToolkitServices& toolkit, ModelListener& listener,
                                                  const NameTaken& taken);

// Whether a tab or column added to the Panel or ListIcon reads back as its
// own: reading gives an item line to the last object of that kind and name
// above it, so none may stand between the owner and where the line goes (a
// hand-written file may give two panels one name, one inside the other). A
// ListIcon's new column goes right below its last one, before any other.
bool itemsReadBackAsItsOwn(const DesignModel& model, DesignModel::ConstLineIter owner);

// A further tab of a panel, before the panel's CloseGadgetList line, with
// the next index. `caption` empty gives "Tab " and the lowest number from
// the index up that no tab of the panel shows yet.
DesignModel::LineIter addPanelTab(DesignModel& model, DesignModel::LineIter panel, const std::string& caption,
                                  ToolkitServices& toolkit, ModelListener& listener);

// A further column of a ListIcon, after its last column.
DesignModel::LineIter addListIconColumn(DesignModel& model, DesignModel::LineIter listIcon, const std::string& title,
                                        int16_t width, ToolkitServices& toolkit, ModelListener& listener);

// The hidden first column of a ListIcon; end() when it has none.
DesignModel::LineIter firstColumnOf(DesignModel& model, DesignModel::ConstLineIter listIcon);

// The model's side of making a drawn object's preview: the kind's traits, a
// Splitter's children deselected and marked as held by it, and a Panel
// without a tab item given its first one ("Tab 1"). Returns whether a line
// was added.
bool preparePreview(DesignModel& model, DesignModel::LineIter line, ToolkitServices& toolkit,
                    ModelListener& listener);

// The same for every object of a project just read, except that it adds no
// line: a Panel the file gives no page keeps none, and saving writes back
// the lines that were read.
void prepareAllPreviews(DesignModel& model);

}  // namespace fw
