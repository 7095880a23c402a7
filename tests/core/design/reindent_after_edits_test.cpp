// After every change through the project's door the lines stand as a whole
// re-indent would leave them, though only the lines near what changed are
// looked at again: long seeded sequences of drawings, deletions, renames,
// form switches, windows, undo and redo, without a save (which re-indents
// everything) in between.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "support/project_builder.h"

namespace fw {
namespace {

using Line = Project::Line;
using K = GadgetKind;

Project::ObjectFields fieldsOf(const DesignLine& l) {
    return {bool(l.useAny), l.constant, l.caption, l.toolTip, l.balloonTitle, l.x, l.y, l.width, l.height,
            l.minimum, l.maximum, l.balloonIcon};
}

void randomEdit(test::ProjectBuilder& p, std::mt19937& rng) {
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    std::vector<Line> objects;
    for (auto it = p.model.lines.begin(); it != p.model.lines.end(); ++it)
        if (it->isObject && it->windowNumber == p.model.currentWindowNumber) objects.push_back(it);
    auto anyObject = [&]() -> std::optional<Line> {
        if (objects.empty()) return std::nullopt;
        return objects[std::size_t(pick(int(objects.size())))];
    };
    static const K kinds[] = {K::Button, K::String, K::Panel, K::Container, K::ListIcon, K::Splitter,
                              K::ScrollArea, K::Text, K::Image, K::CheckBox};
    switch (pick(10)) {
    case 0:
    case 1: {
        int32_t parent = 0;
        int16_t x = int16_t(pick(40) * 10), y = int16_t(pick(30) * 10);
        if (auto o = anyObject(); o && pick(2) == 0 &&
                                  ((*o)->kind == K::PanelTab || (*o)->kind == K::Container || (*o)->kind == K::ScrollArea)) {
            parent = (*o)->containerId;
            if ((*o)->kind != K::PanelTab) x = int16_t((*o)->x + 5), y = int16_t((*o)->y + 5);
        }
        p.project.drawObject({.kind = kinds[pick(10)], .x = x, .y = y, .width = int16_t(20 + pick(10) * 10),
                              .height = int16_t(20 + pick(8) * 10), .parent = parent});
        break;
    }
    case 2:
        if (auto o = anyObject()) {
            p.project.select(*o, true);
            p.project.deleteSelection();
        }
        break;
    case 3:
    case 4:
        // A rename, sometimes with a change of form.
        if (auto o = anyObject()) {
            Project::ObjectFields f = fieldsOf(**o);
            f.name += std::string(1, char('a' + pick(26)));
            if (pick(4) == 0) f.useAny = !f.useAny;
            p.project.applyObjectProperties(*o, f);
        }
        break;
    case 5:
        if (auto o = anyObject()) {
            Project::ObjectFields f = fieldsOf(**o);
            f.text += "x";
            p.project.applyObjectProperties(*o, f);
        }
        break;
    case 6:
        if (auto o = anyObject()) {
            p.project.select(*o, true);
            p.project.addItem();
        }
        break;
    case 7:
        if (pick(3) == 0) {
            p.project.addWindow("Window " + std::to_string(pick(100)), 300, 200, 0xCC0000);
        } else if (auto o = anyObject()) {
            p.project.setFont(*o, {"Arial", 8 + pick(4), 0, 0});
        } else {
            ProjectOptions options = p.model.options;
            options.eventProcedures = 1;
            p.project.setOptions(options);
        }
        break;
    case 8:
        p.project.undo();
        break;
    case 9:
        p.project.redo();
        break;
    }
}

// Each line's text and indentation.
std::vector<std::string> shape(const DesignModel& m) {
    std::vector<std::string> out;
    for (const DesignLine& l : m.lines) out.push_back("[" + l.indent + "]" + l.text);
    return out;
}

TEST(ReindentAfterEdits, EveryChangeLeavesWhatAWholeReindentGives) {
    for (unsigned seed : {3u, 11u, 99u, 5150u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        test::ProjectBuilder p(seed % 2 == 1, seed % 3 == 0);
        // Hand-written blocks above the designer's lines, whose levels the
        // edits below must carry on from.
        auto& lines = p.editedByHand().lines;
        auto at = lines.begin();
        for (const char* text : {"Procedure Helper()", "If a : b = 1 : EndIf", "Select b", "Case 1",
                                 "For i = 1 To 2", "x = 1", "Next", "Default", "Repeat : Until 1", "EndSelect",
                                 "EndProcedure", "Start:", "y = 2", "Return"}) {
            DesignLine l;
            l.text = text;
            lines.insert(at, l);
        }
        p.save();
        for (int n = 0; n < 300; ++n) {
            randomEdit(p, rng);
            DesignModel whole = p.model;
            reindent(whole);
            ASSERT_EQ(shape(p.model), shape(whole)) << "edit " << n;
            ASSERT_EQ(fileBody(p.model), fileBody(whole)) << "edit " << n;
        }
    }
}

}  // namespace
}  // namespace fw
