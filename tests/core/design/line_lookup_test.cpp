// Renames find the lines that name an object among the lines an index of
// names hands out instead of among every line. The door keeps that index
// up to date by each step's record: after any run of changes, undos and
// redos it hands out every line that names what is asked for, and only
// lines that stand. A rename through the index rewrites exactly what a
// rename looking at every line rewrites, and looks at no line the index
// does not hand out.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "core/model/lines_by_name.h"
#include "core/model/used_names.h"
#include "support/golden_check.h"
#include "support/project_builder.h"
#include "support/random_changes.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using K = GadgetKind;
using LineIter = LineLookup::LineIter;

// Everything a line is looked up by: the names of its code, an object's own
// name and its Splitter children, the container it stands in.
struct Keys {
    std::vector<std::string> names;
    int32_t container = 0;
};
Keys keysOf(const DesignLine& line) {
    Keys keys;
    forEachUsedName(line.text, [&](std::string_view name) { keys.names.emplace_back(name); });
    if (line.isObject)
        for (const std::string* name : {&line.constant, &line.splitFirst, &line.splitSecond})
            if (!name->empty()) keys.names.push_back(*name);
    keys.container = line.parentId;
    return keys;
}

std::set<const DesignLine*> addresses(const std::vector<LineIter>& lines) {
    std::set<const DesignLine*> out;
    for (LineIter it : lines) out.insert(&*it);
    return out;
}

// What the door's index hands out holds every line under each of its keys,
// and nothing that is not a line of the project; an empty string when so,
// else what is wrong.
std::string checkIndex(const Project& project) {
    const LineLookup& lookup = project.namedLines();
    std::set<const DesignLine*> standing;
    for (const DesignLine& l : project.model().lines) standing.insert(&l);
    for (const DesignLine& l : project.model().lines) {
        const Keys keys = keysOf(l);
        for (const std::string& name : keys.names) {
            std::vector<LineIter> found;
            if (!lookup.linesNaming(name, found)) return "the index could not tell";
            const std::set<const DesignLine*> got = addresses(found);
            for (const DesignLine* g : got)
                if (!standing.count(g)) return "a line that went was handed out for " + name;
            if (!got.count(&l)) return "\"" + l.text + "\" was not handed out for " + name;
        }
        if (keys.container != 0) {
            std::vector<LineIter> found;
            if (!lookup.linesIn(keys.container, found)) return "the index could not tell";
            if (!addresses(found).count(&l)) return "\"" + l.text + "\" was not handed out in its container";
        }
    }
    return "";
}

TEST(LineLookup, TheDoorsIndexFollowsChangesUndoAndRedo) {
    for (const bool useAny : {false, true}) {
        test::ProjectBuilder p(useAny, true);
        std::mt19937 rng(useAny ? 9041 : 9040);
        EXPECT_EQ(checkIndex(p.project), "");
        for (int i = 0; i < 300; ++i) {
            test::randomChange(p, rng);
            if (rng() % 5 == 0) p.project.undo();
            if (rng() % 7 == 0) p.project.redo();
            ASSERT_EQ(checkIndex(p.project), "") << "after change " << i << (useAny ? " (#KX_Any)" : "");
        }
        while (p.project.undo()) {
        }
        EXPECT_EQ(checkIndex(p.project), "");
    }
}

// An index over a copy of the lines, taken as it stands: no change is
// under way.
class StandingLookup : public LineLookup {
public:
    explicit StandingLookup(const CurrentList<DesignLine>& lines) { m_index.build(lines); }
    bool linesNaming(std::string_view name, std::vector<LineIter>& out) const override {
        m_index.linesNaming(name, out);
        return true;
    }
    bool linesIn(int32_t container, std::vector<LineIter>& out) const override {
        m_index.linesIn(container, out);
        return true;
    }

private:
    mutable LinesByName m_index;
};

// A lookup that hands out nothing: whatever a rename still rewrites, it
// found without asking.
class EmptyLookup : public LineLookup {
public:
    bool linesNaming(std::string_view, std::vector<LineIter>&) const override { return true; }
    bool linesIn(int32_t, std::vector<LineIter>&) const override { return true; }
};

// Renames the object of the model at that position in the list, once
// through the lookup and once looking at every line, each on its own copy;
// "" when both rewrote the same, else the first line that differs.
std::string renameBothWays(const DesignModel& model, std::size_t position, const std::string& newName,
                           ToolkitServices& toolkit) {
    DesignModel byIndex = model, byWalk = model;
    byIndex.lines.setCurrent(std::next(byIndex.lines.begin(), std::ptrdiff_t(position)));
    byWalk.lines.setCurrent(std::next(byWalk.lines.begin(), std::ptrdiff_t(position)));
    const StandingLookup lookup(byIndex.lines);
    const bool renamed = renameObject(byIndex, newName, toolkit, nullptr, &lookup);
    if (renamed != renameObject(byWalk, newName, toolkit, nullptr, nullptr)) return "one way renamed, the other not";
    auto a = byIndex.lines.begin();
    for (auto b = byWalk.lines.begin(); b != byWalk.lines.end(); ++a, ++b)
        if (a->text != b->text || a->viewerNote != b->viewerNote || a->constant != b->constant ||
            a->splitFirst != b->splitFirst || a->splitSecond != b->splitSecond)
            return "by the index: \"" + a->text + a->viewerNote + "\", by every line: \"" + b->text + b->viewerNote + "\"";
    return "";
}

TEST(LineLookup, ARenameThroughTheIndexRewritesWhatAWalkRewrites) {
    // Files with hand-written lines naming the objects, and designs made by
    // random changes: panels with tabs, ListIcons with columns, Splitters,
    // containers, fonts, event procedures, both forms of names.
    std::vector<std::string> cases;
    for (const char* name : {"hand-written-constants.kx", "hand-written-variables.kx"}) {
        const std::optional<std::string> bytes = test::readBytes(std::string(FW_FIXTURES_DIR) + "/names/" + name);
        ASSERT_TRUE(bytes.has_value()) << name;
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(*bytes);
        std::size_t position = 0;
        for (const DesignLine& l : project.model().lines) {
            if (l.isObject && l.kind != K::PanelTab && l.kind != K::ListIconColumn) {
                EXPECT_EQ(renameBothWays(project.model(), position, l.useAny ? "Renamed" : "#Renamed", toolkit), "")
                    << name << ": " << l.constant;
            }
            ++position;
        }
    }
    for (const bool useAny : {false, true}) {
        test::ProjectBuilder p(useAny, true);
        std::mt19937 rng(useAny ? 7301 : 7300);
        for (int i = 0; i < 200; ++i) {
            test::randomChange(p, rng);
            if (i % 10 != 9) continue;
            std::size_t position = 0;
            for (const DesignLine& l : p.model.lines) {
                if (l.isObject && l.kind != K::PanelTab && l.kind != K::ListIconColumn) {
                    ASSERT_EQ(renameBothWays(p.model, position, (l.useAny ? "Other_" : "#Other_") + std::to_string(i),
                                             p.toolkit),
                              "")
                        << "after change " << i << ": " << l.constant;
                }
                ++position;
            }
        }
    }
}

TEST(LineLookup, ARenameLooksAtNoLineTheLookupDoesNotHandOut) {
    const std::optional<std::string> bytes =
        test::readBytes(std::string(FW_FIXTURES_DIR) + "/names/hand-written-constants.kx");
    ASSERT_TRUE(bytes.has_value());
    test::RecordingToolkit toolkit;
    Project project(toolkit, toolkit);
    project.openBytes(*bytes);
    DesignModel model = project.model();
    auto button = std::find_if(model.lines.begin(), model.lines.end(),
                               [](const DesignLine& l) { return l.isObject && l.constant == "#Button_0"; });
    ASSERT_NE(button, model.lines.end());
    model.lines.setCurrent(button);
    const EmptyLookup nothing;
    ASSERT_TRUE(renameObject(model, "#Renamed", toolkit, nullptr, &nothing));
    // The declaration was not handed out, so it still names the old name.
    bool declared = false;
    for (const DesignLine& l : model.lines) declared = declared || l.text == "  #Button_0";
    EXPECT_TRUE(declared);
}

}  // namespace
}  // namespace fw
