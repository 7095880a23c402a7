// Builds whole projects the way the designer builds them, for golden files
// and round trips.
//
// Every step calls the program's own operations in the order the designer
// calls them: the project starts as the built-in template, taken line by
// line and marked as opening it marks it (the window's open line, the end of
// its gadget list, the last EndProcedure), the options block brought up to
// date and the event support added when the option is on. Objects are
// inserted at insertionPoint, get their event procedure, their closing line,
// first tab or first column, are rendered with renderObjectLine and declared
// with addEnumerationEntry or addGlobalName; fonts go through applyFont,
// pictures through setImageFile, new windows through addWindowBlock. save()
// re-indents, updates the options block and returns fileBody.
//
// Use:
//     test::ProjectBuilder p(/*useAny=*/false);
//     auto panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 200, .height = 120});
//     auto page2 = p.addTab(panel, "Options");
//     p.add({.kind = GadgetKind::CheckBox, .x = 20, .y = 60, .width = 90, .height = 20,
//            .caption = "Sound", .parent = page2->containerId});
//     std::string bytes = p.save();   // compare with a golden file
//
// The model and the fake toolkit are public: a test may inspect them, or
// read the saved bytes back and compare the two models.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/design_model.h"
#include "support/recording_toolkit.h"

namespace fw::test {

// What the user draws and types for one object. Positions are window
// coordinates, as on the design surface; the source gets them relative to
// the parent.
struct ObjectSpec {
    GadgetKind kind = GadgetKind::Button;
    int16_t x = 0, y = 0, width = 0, height = 0;
    std::string caption = {};      // empty: the kind's default caption
    uint32_t flags = 0;
    int32_t parent = 0;            // containerId of a tab, Container or ScrollArea
    int32_t minimum = 0;
    int32_t maximum = -1;          // -1: the kind's default (10 for Spin and the bars)
    int32_t third = 0;             // ScrollBar page length
    std::string splitFirst = {}, splitSecond = {};  // Splitter: the children; ScrollArea: inner width and height
    uint32_t color = 0;            // HyperLink colour, 0x00BBGGRR
};

class ProjectBuilder {
public:
    using LineIter = DesignModel::LineIter;

    // A new project of that form in the panel layout (window numbers from 1).
    explicit ProjectBuilder(bool useAny, bool eventProcedures = false);
    ProjectBuilder(const ProjectBuilder&) = delete;
    ProjectBuilder& operator=(const ProjectBuilder&) = delete;

    DesignModel model;
    RecordingToolkit toolkit;

    // Draws an object on the current window; returns its line, which is the
    // current line afterwards.
    LineIter add(const ObjectSpec& drawn);
    // A further tab of a panel, before the panel's CloseGadgetList line.
    LineIter addTab(LineIter panel, const std::string& caption);
    // A further column of a ListIcon, after its last column.
    LineIter addColumn(LineIter listIcon, const std::string& title, int16_t width);
    // The hidden first column of a ListIcon.
    LineIter firstColumnOf(LineIter listIcon);
    // Changes an object's caption (a first column's title reaches its ListIcon).
    void setCaption(LineIter object, const std::string& caption);
    // Applies a font to the object alone.
    void setFont(LineIter object, const std::string& name, int32_t size, uint32_t style, uint32_t color = 0);
    // Puts a picture of that size on the fake disk and gives it to the object.
    void setImage(LineIter object, const std::string& file, int width = 32, int height = 32);
    // Moves or resizes a window and renders its open line again.
    void setWindowGeometry(int32_t windowNumber, int16_t x, int16_t y, int16_t width, int16_t height);
    // A new window with its procedure; it becomes the current window.
    LineIter addWindow(const std::string& title, int16_t width, int16_t height, uint32_t flags);

    // The file as saving writes it.
    std::string save();

private:
    void render(LineIter line);
};

}  // namespace fw::test
