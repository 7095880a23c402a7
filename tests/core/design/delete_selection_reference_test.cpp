// Deleting a selection at once gives what removing its objects one by one
// gave: the same file, byte for byte, and the same current line. The one by
// one removal is kept here, built from the single-object removals, as the
// reference; random selections of a realistic project are deleted both ways.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/codegen/events.h"
#include "core/codegen/fonts_images.h"
#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "core/model/hidden_marks.h"
#include "core/model/kind_traits.h"
#include "support/golden_check.h"
#include "support/project_builder.h"

namespace fw {
namespace {

using K = GadgetKind;
using LineIter = DesignModel::LineIter;

// Every selected object of the window with all it holds, one object at a
// time, each walking the whole file.
void deleteOneByOne(DesignModel& model) {
    // Targets are kept by address, in file order. The address stays usable as an identity after
    // its line is erased, which an iterator would not.
    std::vector<const DesignLine*> chosen;
    for (const DesignLine& l : model.lines)
        if (l.isObject && l.windowNumber == model.currentWindowNumber && l.selected && !l.locked)
            chosen.push_back(&l);
    // Addresses of erased lines, used only for comparison. If a container and a button inside it
    // are both selected, the container's turn erases the button as well, and the button's own turn
    // must be skipped before its pointer is read.
    std::set<const DesignLine*> gone;
    auto find = [&](const DesignLine* l) {
        for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
            if (&*it == l) return it;
        return model.lines.end();
    };
    // The name is copied and the line made current first, because the removals work from those
    // two. The guard's scope ends before the erase, so it is finished with the list while the line
    // still exists.
    auto removeLine = [&](LineIter it) {
        if (it->isObject && !isItem(*it)) {
            const std::string name = it->constant;
            CurrentGuard<DesignLine> guard(model.lines);
            model.lines.setCurrent(it);
            removeDeclaration(model);
            removeGadgetEvent(model, name);
            removeFontLine(model, name);
        }
        gone.insert(&*it);
        model.lines.erase(it);
    };
    // The single forward pass relies on a child's line standing after its container's. With
    // container 5 holding container 6, meeting 6 adds it to the set, so a button further down with
    // parentId 6 is gathered too. Erasing waits until the walk is over, so the walk never steps on
    // from an erased line.
    auto removeTree = [&](LineIter object) {
        std::vector<LineIter> inside;
        if (object->containerId != 0) {
            std::set<int32_t> containers{object->containerId};
            for (auto it = std::next(object); it != model.lines.end(); ++it) {
                if (it->windowNumber != object->windowNumber || it->parentId == 0 || !containers.count(it->parentId))
                    continue;
                inside.push_back(it);
                if (it->containerId != 0 && it->kind != K::CloseGadgetList) containers.insert(it->containerId);
            }
        }
        // Last gathered goes first, so inner lines are removed before the container that holds
        // them.
        for (auto child = inside.rbegin(); child != inside.rend(); ++child) removeLine(*child);
        removeLine(object);
    };
    for (const DesignLine* target : chosen) {
        if (gone.count(target)) continue;
        LineIter it = find(target);
        if (it == model.lines.end()) continue;
        // The halves outlive their splitter unless they are deleted in their own right, so they
        // stop being split children while the splitter's line can still be read for their names.
        // Empty names are left out, or an empty splitFirst would match a nameless half.
        if (it->kind == K::Splitter)
            for (DesignLine& half : model.lines)
                if (half.isObject && half.windowNumber == it->windowNumber && half.splitChild &&
                    !half.constant.empty() && (half.constant == it->splitFirst || half.constant == it->splitSecond))
                    half.splitChild = 0;
        removeTree(it);
    }
    // Selected lines that were locked are still here, so the selection is cleared over the whole
    // file.
    for (DesignLine& l : model.lines) l.selected = 0;
    reindent(model);
    updateHiddenMarks(model);
}

// Pictures shared and not, fonts, events, a splitter, a panel with pages and
// containers nested three deep, each holding something.
void build(test::ProjectBuilder& p) {
    p.setWindowGeometry(1, 5, 5, 900, 700);
    std::vector<test::ProjectBuilder::Line> fonted;
    const char* files[] = {"images/a.png", "images/b.bmp", "images/a.png", "images/c.png", "images/b.bmp"};
    // Images 0 and 2 share a.png, buttons and images 1 and 4 share b.bmp, and c.png has one user,
    // so a selection can take one user of a picture, both or the sole one.
    for (int i = 0; i < 5; ++i) {
        auto picture = p.add({.kind = i % 2 ? K::ButtonImage : K::Image, .x = int16_t(10 + 50 * i), .y = 10,
                              .width = 40, .height = 40});
        p.setImage(picture, files[i], 32, 32);
    }
    int32_t parent = 0;
    for (int depth = 0; depth < 3; ++depth) {
        auto box = p.add({.kind = K::Container, .x = int16_t(10 + 10 * depth), .y = int16_t(60 + 10 * depth),
                          .width = int16_t(300 - 40 * depth), .height = int16_t(250 - 40 * depth), .parent = parent});
        // Set before the button is added, so the button lands in the box just made and the next
        // box nests inside it.
        parent = box->containerId;
        fonted.push_back(p.add({.kind = K::Button, .x = int16_t(20 + 10 * depth), .y = int16_t(70 + 10 * depth),
                                .width = 40, .height = 20, .caption = "In", .parent = parent}));
    }
    auto left = p.add({.kind = K::Tree, .x = 320, .y = 60, .width = 100, .height = 100});
    auto right = p.add({.kind = K::ListView, .x = 430, .y = 60, .width = 100, .height = 100});
    p.add({.kind = K::Splitter, .x = 320, .y = 60, .width = 210, .height = 100, .splitFirst = left->constant,
           .splitSecond = right->constant});
    auto panel = p.add({.kind = K::Panel, .x = 320, .y = 200, .width = 250, .height = 150});
    auto page = p.addTab(panel, "Two");
    fonted.push_back(p.add({.kind = K::String, .x = 330, .y = 240, .width = 100, .height = 20,
                            .parent = page->containerId}));
    auto list = p.add({.kind = K::ListIcon, .x = 10, .y = 400, .width = 200, .height = 100});
    p.addColumn(list, "Size", 60);
    for (int i = 0; i < 12; ++i)
        fonted.push_back(p.add({.kind = i % 3 ? K::Button : K::CheckBox, .x = int16_t(600 + (i % 4) * 60),
                                .y = int16_t(10 + (i / 4) * 30), .width = 50, .height = 20, .caption = "B"}));
    // Of the 16 gadgets gathered, the 8 at even places get a font. Places 0 and 12 share one,
    // while place 6 alone has Arial with 0, so fonts too are both shared and unshared.
    for (std::size_t i = 0; i < fonted.size(); i += 2)
        p.setFont(fonted[i], i % 4 ? "Arial" : "Courier New", 10, i % 3 ? 0x100 : 0);
}

TEST(DeleteSelection, RandomSelectionsGiveWhatDeletingOneByOneGave) {
    for (bool useAny : {false, true}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            test::ProjectBuilder atOnce(useAny, true), oneByOne(useAny, true);
            build(atOnce);
            build(oneByOne);
            ASSERT_TRUE(test::sameBytes("built twice", oneByOne.save(), atOnce.save()));

            // The same objects selected in both, in the same order.
            std::mt19937 random(seed);
            const DesignModel& m = atOnce.model;
            const DesignModel& r = oneByOne.model;
            int selected = 0;
            // The generator is drawn from only for objects that are not items, about one in three
            // of which is picked. The fixed seed makes a failing selection repeatable. Both lists
            // are walked in step, which the byte comparison above justifies.
            for (auto a = m.lines.begin(), b = r.lines.begin(); a != m.lines.end(); ++a, ++b)
                if (a->isObject && !isItem(*a) && random() % 3 == 0)
                    selected += atOnce.project.select(a, false) && oneByOne.project.select(b, false);
            if (selected == 0) continue;
            ASSERT_TRUE(atOnce.project.deleteSelection());
            deleteOneByOne(oneByOne.editedByHand());

            const std::string form = useAny ? "#KX_Any form, seed " : "constant form, seed ";
            EXPECT_TRUE(test::sameBytes(form + std::to_string(seed), oneByOne.save(), atOnce.save()));
            ASSERT_EQ(m.lines.size(), r.lines.size());
            // These two fields are compared line by line, beyond what the saved bytes show. The
            // sizes are asserted first because the loop checks only the end of one list.
            for (auto a = m.lines.begin(), b = r.lines.begin(); a != m.lines.end(); ++a, ++b)
                EXPECT_TRUE(a->globalLine == b->globalLine && a->globalSlot == b->globalSlot) << b->text;
            ASSERT_EQ(m.lines.hasCurrent(), r.lines.hasCurrent());
            if (m.lines.hasCurrent()) {
                // Iterators of two lists cannot be compared, so the current lines are matched by
                // their distance from the start.
                EXPECT_EQ(std::distance(m.lines.begin(), DesignModel::ConstLineIter(m.lines.current())),
                          std::distance(r.lines.begin(), DesignModel::ConstLineIter(r.lines.current())))
                    << form << seed;
            }
        }
    }
}

}  // namespace
}  // namespace fw
