// Deleting selections of several shapes from realistic projects, pinned byte
// for byte: the file that remains and what the listener heard, against golden
// files under tests/golden/delete/.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "core/model/gadget_kind.h"
#include "support/golden_check.h"
#include "support/sample_projects.h"

namespace fw {
namespace {

using K = GadgetKind;
using Line = Project::Line;

// #KX_Any form with events: two pictures embedded from one file, one from
// another, fonts, a splitter, and containers nested three deep.
void buildSharedPicturesWithEvents(test::ProjectBuilder& p) {
    p.setWindowGeometry(1, 5, 5, 640, 480);
    // These two name the same file, so what is embedded for it serves both gadgets. A selection
    // that takes one and leaves the other has to keep the picture for the one that remains.
    auto first = p.add({.kind = K::Image, .x = 10, .y = 10, .width = 40, .height = 40});
    p.setImage(first, "images/logo.png", 32, 32);
    auto second = p.add({.kind = K::Image, .x = 60, .y = 10, .width = 40, .height = 40});
    p.setImage(second, "images/logo.png", 32, 32);
    auto third = p.add({.kind = K::ButtonImage, .x = 110, .y = 10, .width = 40, .height = 40});
    p.setImage(third, "images/open.bmp", 24, 24);
    // Each level passes its containerId on as the parent of the next, which is what makes the
    // nesting; the coordinates play no part in that link.
    auto outer = p.add({.kind = K::Container, .x = 10, .y = 60, .width = 300, .height = 200, .flags = 0x1});
    auto middle = p.add({.kind = K::Container, .x = 20, .y = 70, .width = 200, .height = 150,
                         .parent = outer->containerId});
    auto inner = p.add({.kind = K::Container, .x = 30, .y = 80, .width = 150, .height = 100,
                        .parent = middle->containerId});
    auto deep = p.add({.kind = K::Button, .x = 40, .y = 90, .width = 60, .height = 20, .caption = "Deep",
                       .parent = inner->containerId});
    p.add({.kind = K::CheckBox, .x = 30, .y = 190, .width = 80, .height = 20, .caption = "Mid",
           .parent = middle->containerId});
    auto left = p.add({.kind = K::Tree, .x = 320, .y = 60, .width = 100, .height = 100});
    auto right = p.add({.kind = K::ListView, .x = 430, .y = 60, .width = 100, .height = 100});
    // The splitter names its halves by their constants, so both gadgets have to be added before
    // it.
    p.add({.kind = K::Splitter, .x = 320, .y = 60, .width = 210, .height = 100, .splitFirst = left->constant,
           .splitSecond = right->constant});
    auto panel = p.add({.kind = K::Panel, .x = 320, .y = 200, .width = 250, .height = 150});
    // Returns the line of the new page, whose containerId is then the parent for gadgets on that
    // page. A gadget on a page is thus tied to the page and not to the panel.
    auto page2 = p.addTab(panel, "Two");
    p.addTab(panel, "Three");
    auto onPage = p.add({.kind = K::String, .x = 330, .y = 240, .width = 100, .height = 20,
                         .parent = page2->containerId});
    auto files = p.add({.kind = K::ListIcon, .x = 10, .y = 300, .width = 200, .height = 100});
    p.addColumn(files, "Size", 60);
    p.addColumn(files, "Date", 80);
    // This button and the string field on the panel page use the same font, while the picture
    // below has its own. Deleting one of the first two leaves a font that is still in use.
    p.setFont(deep, "Arial", 10, 0x100);
    p.setFont(onPage, "Arial", 10, 0x100);
    p.setFont(first, "Courier New", 9, 0);
}

// A named rule for choosing objects. The name becomes part of the golden file's name, so renaming
// a rule also means renaming its files.
struct Selection {
    const char* name;
    // The position counts the objects of the current window from zero, in file order, whether or
    // not earlier ones were chosen.
    std::function<bool(const DesignLine&, int position)> chosen;
};

// Built once on first use and handed out by reference, so the loops over projects share one table.
const std::vector<Selection>& selections() {
    static const std::vector<Selection> table{
        {"alternate", [](const DesignLine&, int position) { return position % 2 == 0; }},
        {"holders",
         [](const DesignLine& l, int) {
             // Takes just the kinds that hold or arrange others, including single pages and
             // columns. What they contain is not selected itself, so its removal has to come from
             // the deletion.
             return l.kind == K::Container || l.kind == K::Panel || l.kind == K::PanelTab ||
                    l.kind == K::ScrollArea || l.kind == K::Splitter || l.kind == K::ListIconColumn;
         }},
        {"all", [](const DesignLine&, int) { return true; }},
    };
    return table;
}

TEST(DeleteSelectionGolden, RemainingFileAndAnnouncements) {
    std::vector<test::SampleProject> projects = test::sampleProjects();
    projects.push_back({"shared_pictures_any_events.kx", "shared pictures, nesting and events, #KX_Any form", true,
                        true, buildSharedPicturesWithEvents});
    for (const test::SampleProject& sample : projects) {
        for (const Selection& selection : selections()) {
            // Built anew for each selection, because the deletion before it has changed the
            // project.
            auto p = sample.make();
            const DesignModel& m = p->model;
            // Widget numbers of their own, so that each removed preview is heard.
            int32_t widget = 1000;
            // Numbers run from 1001 upwards, one for each object, so a removal in the transcript
            // can be traced to a single object.
            for (DesignLine& l : p->editedByHand().lines)
                if (l.isObject) l.widget = ++widget;
            int position = 0, count = 0;
            for (Line it = m.lines.begin(); it != m.lines.end(); ++it) {
                // Lines skipped here do not advance the position, so "alternate" means every
                // second object and not every second line.
                if (!it->isObject || it->windowNumber != m.currentWindowNumber) continue;
                // Adds one for each object that select accepts. The position moves on even where
                // the rule says no, since it is raised while the arguments are evaluated.
                if (selection.chosen(*it, position++)) count += p->project.select(it, false);
            }
            // Building and selecting also talk to the toolkit. Clearing here leaves just what the
            // deletion announces.
            p->toolkit.transcript.clear();
            // The return value has to say whether there was anything to delete, which also covers
            // the case of an empty selection. That case has no golden file and ends on the next
            // line.
            ASSERT_EQ(p->project.deleteSelection(), count > 0) << sample.golden << " " << selection.name;
            if (count == 0) continue;
            // The saved file comes first, then a divider, then the announcements in the order they
            // were made, so one golden file pins both.
            std::string result = p->save() + "==== announced\n";
            for (const std::string& entry : p->toolkit.transcript) result += entry + "\n";
            // Cuts the three characters of ".kx", so "shared_pictures_any_events.kx" with the rule
            // "holders" is compared with shared_pictures_any_events-holders.txt.
            const std::string stem = sample.golden.substr(0, sample.golden.size() - 3);
            EXPECT_TRUE(test::matchesGolden(std::string(FW_GOLDEN_DIR) + "/delete/" + stem + "-" + selection.name + ".txt",
                                            result))
                << sample.what;
        }
    }
}

}  // namespace
}  // namespace fw
