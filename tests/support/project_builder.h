// Builds whole projects the way a user builds them in the designer, for
// golden files and round trips.
//
// Every step goes through the program's own door (Project): the project
// starts as the built-in template, objects are drawn with drawObject, tabs
// and columns added, captions, fonts and pictures set, windows added and
// moved. save() returns the bytes saving writes.
//
// Use:
//     test::ProjectBuilder p(/*useAny=*/false);
//     auto panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 200, .height = 120});
//     auto page2 = p.addTab(panel, "Options");
//     p.add({.kind = GadgetKind::CheckBox, .x = 20, .y = 60, .width = 90, .height = 20,
//            .caption = "Sound", .parent = page2->containerId});
//     std::string bytes = p.save();   // compare with a golden file
//
// The model (read-only) and the fake toolkit are public: a test may inspect
// them, or read the saved bytes back and compare the two models.
#pragma once

#include <cstdint>
#include <string>

#include "core/design/project.h"
#include "support/recording_toolkit.h"

namespace fw::test {

class ProjectBuilder {
public:
    using Line = Project::Line;

    // A new project of that form in the panel layout (window numbers from 1).
    explicit ProjectBuilder(bool useAny, bool eventProcedures = false);
    ProjectBuilder(const ProjectBuilder&) = delete;
    ProjectBuilder& operator=(const ProjectBuilder&) = delete;

    RecordingToolkit toolkit;
    Project project{toolkit, toolkit};
    const DesignModel& model = project.model();

    // Draws an object on the current window and leaves nothing selected;
    // returns its line.
    Line add(const DrawnObject& drawn);
    Line addTab(Line panel, const std::string& caption);
    Line addColumn(Line listIcon, const std::string& title, int16_t width);
    // The hidden first column of a ListIcon.
    Line firstColumnOf(Line listIcon);
    void setCaption(Line object, const std::string& caption);
    void setFont(Line object, const std::string& name, int32_t size, uint32_t style, uint32_t color = 0);
    // Puts a picture of that size on the fake disk and gives it to the object.
    void setImage(Line object, const std::string& file, int width = 32, int height = 32);
    void setWindowGeometry(int32_t windowNumber, int16_t x, int16_t y, int16_t width, int16_t height);
    // A new window with its procedure; it becomes the current window.
    // Returns its open line.
    Line addWindow(const std::string& title, int16_t width, int16_t height, uint32_t flags);

    bool setOptions(const ProjectOptions& options) { return project.setOptions(options); }
    void setLock(Line object, bool locked) { project.setLock(object, locked); }

    // The model as a user's own text editor sees the file: for tests that
    // stand for lines typed by hand outside the designer. The designer
    // itself never changes the model but through the project's door.
    DesignModel& editedByHand() { return const_cast<DesignModel&>(model); }

    // The file as saving writes it.
    std::string save();
};

}  // namespace fw::test
