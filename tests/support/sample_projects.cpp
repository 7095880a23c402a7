/*
 * Builds the sample projects step by step through ProjectBuilder and lists them in one table. Each
 * table row pairs a golden file name with the two settings of a new project and the function that
 * fills it. SampleProject::make creates a builder with those settings and then runs the function
 * on it. The build functions use no randomness, so every run repeats the same steps; changing a
 * step changes the project its golden file is compared with.
 */
#include "support/sample_projects.h"

#include "core/model/gadget_kind.h"

namespace fw::test {

using K = GadgetKind;

// The builder lives on the heap because it can be neither copied nor moved: its project and model
// references point into the object itself. The build pointer must be set, since it is called
// without a check.
std::unique_ptr<ProjectBuilder> SampleProject::make() const {
    auto p = std::make_unique<ProjectBuilder>(useAny, eventProcedures);
    build(*p);
    return p;
}

void buildEveryKindConstant(ProjectBuilder& p) {
    // Sized first so that everything below fits: the objects reach 630 to the right and 470 down.
    p.setWindowGeometry(1, 5, 5, 640, 480);

    auto ok = p.add({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24, .caption = "OK; go",
                     .flags = 0x1003});
    p.add({.kind = K::String, .x = 120, .y = 10, .width = 120, .height = 20, .caption = "secret", .flags = 0x20});
    p.add({.kind = K::CheckBox, .x = 250, .y = 10, .width = 100, .height = 20, .caption = "Remember", .flags = 0x200});

    auto panel = p.add({.kind = K::Panel, .x = 10, .y = 40, .width = 300, .height = 150});
    // The CheckBox takes the new page's containerId as its parent, which puts it on the second
    // page and not on the first.
    auto page2 = p.addTab(panel, "Options");
    p.add({.kind = K::CheckBox, .x = 30, .y = 80, .width = 120, .height = 20, .caption = "Sound",
           .parent = page2->containerId});

    p.add({.kind = K::Frame3D, .x = 320, .y = 40, .width = 150, .height = 60, .caption = "Group", .flags = 0x2});
    // The escapes are Windows-1252 bytes: an e with an acute accent and a pair of curly double
    // quotes.
    auto text = p.add({.kind = K::Text, .x = 330, .y = 60, .width = 100, .height = 20, .caption = "Caf\xE9 \x93open\x94",
                       .flags = 0x1 | 0x20000});

    // Child positions count from the window, not from the parent: the Option at 330, 120 sits 10
    // inside this box at 320, 110.
    auto box = p.add({.kind = K::Container, .x = 320, .y = 110, .width = 150, .height = 80, .flags = 0x1});
    p.add({.kind = K::Option, .x = 330, .y = 120, .width = 100, .height = 20, .caption = "First",
           .parent = box->containerId});

    p.add({.kind = K::Web, .x = 480, .y = 10, .width = 150, .height = 100});
    auto openButton = p.add({.kind = K::ButtonImage, .x = 480, .y = 120, .width = 40, .height = 40});
    p.setImage(openButton, "images/open.bmp", 24, 24);

    auto tree = p.add({.kind = K::Tree, .x = 10, .y = 200, .width = 100, .height = 100, .flags = 0x20});
    auto list = p.add({.kind = K::ListView, .x = 120, .y = 200, .width = 100, .height = 100});
    // The Splitter names its two gadgets by their constants, so both must be drawn before it. Its
    // area covers theirs: 10 to 110 and 120 to 220 across, with a gap of 10 between.
    p.add({.kind = K::Splitter, .x = 10, .y = 200, .width = 210, .height = 100, .flags = 0x1,
           .splitFirst = tree->constant, .splitSecond = list->constant});

    auto files = p.add({.kind = K::ListIcon, .x = 230, .y = 200, .width = 200, .height = 100,
                        .flags = 0x10000 | 0x40000000});
    // The first column comes with the ListIcon, so it is looked up and given a caption; the two
    // addColumn calls bring the total to three.
    p.setCaption(p.firstColumnOf(files), "Name");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // final e would be read as part of \xDF.
    p.addColumn(files, "Gr\xF6\xDF" "e", 60);
    p.addColumn(files, "Date", 80);

    p.add({.kind = K::ComboBox, .x = 440, .y = 200, .width = 100, .height = 21, .flags = 0x42});
    p.add({.kind = K::Spin, .x = 440, .y = 230, .width = 60, .height = 20, .minimum = 1, .maximum = 99});
    p.add({.kind = K::TrackBar, .x = 10, .y = 310, .width = 150, .height = 30, .flags = 0x1});
    p.add({.kind = K::ProgressBar, .x = 170, .y = 310, .width = 150, .height = 20, .flags = 0x1});
    auto logo = p.add({.kind = K::Image, .x = 330, .y = 310, .width = 64, .height = 64, .flags = 0x200});
    p.setImage(logo, "images/logo.png", 48, 48);
    p.add({.kind = K::IPAddress, .x = 410, .y = 310, .width = 120, .height = 20});
    p.add({.kind = K::ScrollBar, .x = 540, .y = 310, .width = 18, .height = 100, .flags = 0x1, .maximum = 100});

    // For a ScrollArea splitFirst and splitSecond carry numbers as text, not the constants of two
    // gadgets as for the Splitter.
    auto area = p.add({.kind = K::ScrollArea, .x = 10, .y = 350, .width = 150, .height = 100, .flags = 0x4,
                       .maximum = 10, .splitFirst = "300", .splitSecond = "200"});
    auto editor = p.add({.kind = K::Editor, .x = 20, .y = 360, .width = 120, .height = 60, .flags = 0x800,
                         .parent = area->containerId});

    p.add({.kind = K::HyperLink, .x = 170, .y = 350, .width = 120, .height = 20, .caption = "http://example.org",
           .color = 0xFF0000});
    p.add({.kind = K::ExplorerTree, .x = 300, .y = 380, .width = 100, .height = 80, .caption = "C:\\",
           .flags = 0x1});
    p.add({.kind = K::ExplorerList, .x = 410, .y = 380, .width = 100, .height = 80, .caption = "C:\\"});
    p.add({.kind = K::ExplorerCombo, .x = 520, .y = 420, .width = 110, .height = 20, .caption = "C:\\"});
    p.add({.kind = K::Date, .x = 170, .y = 380, .width = 120, .height = 20, .flags = 0x1});
    p.add({.kind = K::Calendar, .x = 480, .y = 170, .width = 150, .height = 25});
    p.add({.kind = K::Scintilla, .x = 170, .y = 410, .width = 120, .height = 60});

    p.setFont(ok, "Arial", 10, 0x100);
    // Repeats the button's font exactly, so three objects have a font set but only two different
    // fonts occur.
    p.setFont(text, "Arial", 10, 0x100);
    p.setFont(editor, "Courier New", 9, 0x200 | 0x4);
}

// The number and order of the gadgets matter here: with fewer than five, the second "Global" line
// would not be needed.
void buildSixGadgetsWithEvents(ProjectBuilder& p) {
    p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 24, .caption = "Run"});
    p.add({.kind = K::String, .x = 100, .y = 10, .width = 150, .height = 20});
    p.add({.kind = K::CheckBox, .x = 10, .y = 40, .width = 120, .height = 20, .caption = "Verbose"});
    p.add({.kind = K::Text, .x = 10, .y = 70, .width = 120, .height = 20, .caption = "Status:"});
    p.add({.kind = K::ComboBox, .x = 140, .y = 70, .width = 110, .height = 60});
    p.add({.kind = K::Editor, .x = 10, .y = 100, .width = 240, .height = 80});
}

void buildScintillaWithEvents(ProjectBuilder& p) {
    p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 24, .caption = "Save"});
    p.add({.kind = K::Scintilla, .x = 10, .y = 40, .width = 380, .height = 150});
}

void buildTwoWindowsConstant(ProjectBuilder& p) {
    p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 24, .caption = "Open"});
    // The new window becomes the current one, so the button drawn before this call belongs to the
    // first window and the one after it to the second.
    p.addWindow("Window 1", 300, 150, 0xC80000 | 0x1);
    p.add({.kind = K::Button, .x = 20, .y = 20, .width = 80, .height = 24, .caption = "Close"});
}

const std::vector<SampleProject>& sampleProjects() {
    // Built on the first call and shared by all later ones, so references to its entries stay
    // valid until the program ends. Each row follows the field order of SampleProject: golden,
    // what, useAny, eventProcedures, build. The two flags stand side by side and are both bool, so
    // swapping them would still compile.
    static const std::vector<SampleProject> samples{
        {"every_kind_constant.kx", "one object of every kind, constant form", false, false, buildEveryKindConstant},
        {"six_gadgets_any_events.kx", "six gadgets with event procedures, #KX_Any form", true, true,
         buildSixGadgetsWithEvents},
        {"scintilla_any_events.kx", "event support and Scintilla blocks, #KX_Any form", true, true,
         buildScintillaWithEvents},
        {"two_windows_constant.kx", "a second window, constant form", false, false, buildTwoWindowsConstant},
    };
    return samples;
}

}  // namespace fw::test
