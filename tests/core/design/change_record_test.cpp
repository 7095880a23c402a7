// The door publishes each step as one record: the lines removed, inserted
// (after which line) and rewritten, by record, and the objects, selection
// and window it touched. A view that holds nothing but what the records
// told it must always show the list as it stands, and each step must name
// exactly what it changed, each thing once.
#include "core/design/change_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <random>
#include <set>
#include <string>
#include <unordered_map>

#include "core/design/project.h"
#include "core/model/hidden_marks.h"
#include "support/project_builder.h"
#include "support/random_changes.h"

namespace fw {
namespace {

using K = GadgetKind;
using Line = Project::Line;

std::string shownText(const DesignLine& l) { return l.text + l.viewerNote; }

// The lines as a view keeps them: by record, filled once and from then on
// changed by nothing but the records.
class RecordView {
public:
    void fill(const DesignModel& m) {
        m_shown.clear();
        m_at.clear();
        for (const DesignLine& l : m.lines) m_at[&l] = m_shown.insert(m_shown.end(), {&l, shownText(l)});
    }
    // Why the record cannot be applied as it is (a line named twice, one the
    // view does not hold), or "". Lines rewritten whose text stayed (an
    // operation that rendered a line again the same) are counted in `spare`.
    std::string apply(const ChangeRecord& r, const DesignModel& m) {
        if (r.projectReplaced) {
            fill(m);
            return {};
        }
        std::set<const DesignLine*> named;
        for (const DesignLine* gone : r.linesRemoved) {
            if (!named.insert(gone).second) return "a line removed twice";
            auto it = m_at.find(gone);
            if (it == m_at.end()) return "a line removed that the view does not hold";
            m_shown.erase(it->second);
            m_at.erase(it);
        }
        named.clear();
        for (const ChangeRecord::Insertion& in : r.linesInserted) {
            const DesignLine* line = &*in.line;
            if (!named.insert(line).second) return "a line inserted twice";
            if (m_at.count(line)) return "a line inserted that the view holds";
            auto place = m_shown.begin();
            if (in.after) {
                auto after = m_at.find(in.after);
                if (after == m_at.end()) return "a line inserted after one the view does not hold";
                place = std::next(after->second);
            }
            m_at[line] = m_shown.insert(place, {line, shownText(*line)});
        }
        named.clear();
        for (const DesignLine* line : r.linesRewritten) {
            if (!named.insert(line).second) return "a line rewritten twice";
            auto it = m_at.find(line);
            if (it == m_at.end()) return "a line rewritten that the view does not hold";
            if (it->second->second == shownText(*line)) ++spare;
            it->second->second = shownText(*line);
        }
        return {};
    }
    // Where the view and the list part, or "".
    std::string differsFrom(const DesignModel& m) const {
        auto v = m_shown.begin();
        std::size_t i = 0;
        for (const DesignLine& l : m.lines) {
            if (v == m_shown.end()) return "the view ends before line " + std::to_string(i);
            if (v->first != &l) return "line " + std::to_string(i) + " is another record in the view";
            if (v->second != shownText(l)) return "line " + std::to_string(i) + " shows " + v->second + " for " + l.text;
            ++v, ++i;
        }
        return v == m_shown.end() ? std::string() : "the view holds lines past the end";
    }

    std::size_t spare = 0;

private:
    std::list<std::pair<const DesignLine*, std::string>> m_shown;
    std::unordered_map<const DesignLine*, std::list<std::pair<const DesignLine*, std::string>>::iterator> m_at;
};

// A project with a window of a few objects, taking records.
struct Recorded {
    test::ProjectBuilder p{false};
    RecordView view;
    Line button, string, box;

    Recorded() {
        button = p.add({.kind = K::Button, .x = 10, .y = 10, .width = 80, .height = 24, .caption = "OK"});
        string = p.add({.kind = K::String, .x = 10, .y = 40, .width = 80, .height = 24});
        box = p.add({.kind = K::Container, .x = 100, .y = 10, .width = 200, .height = 100});
        p.add({.kind = K::CheckBox, .x = 110, .y = 20, .width = 80, .height = 20, .parent = box->containerId});
        p.project.deselectAll();
        p.toolkit.takesRecords = true;
        // Applied as they are published, while the lines they name stand.
        p.toolkit.onRecord = [this](const ChangeRecord& r) {
            if (const std::string why = view.apply(r, p.model); !why.empty() && failure.empty()) failure = why;
        };
        view.fill(p.model);
    }
    std::string failure;  // the first record the view could not apply
    // The records the actions published, applied to the view; the last of
    // them is returned.
    const ChangeRecord& step(const std::function<void(Recorded&)>& action) {
        p.toolkit.records.clear();
        action(*this);
        static const ChangeRecord none;
        EXPECT_EQ(failure, "");
        EXPECT_EQ(view.differsFrom(p.model), "");
        return p.toolkit.records.empty() ? none : p.toolkit.records.back();
    }
};

// What a record names, counted: "inserted 2 removed 0 ...".
std::string summary(const ChangeRecord& r) {
    auto n = [](const auto& v) { return std::to_string(v.size()); };
    return "inserted " + n(r.linesInserted) + " removed " + n(r.linesRemoved) + " rewritten " + n(r.linesRewritten) +
           " remade " + n(r.objectsRemade) + " moved " + n(r.objectsMoved) + " fonts " + n(r.objectFonts) +
           " windows " + n(r.windowsAdded) + (r.selection ? " selection" : "") + (r.currentWindow ? " window" : "") +
           (r.objectNames ? " names" : "");
}

struct Case {
    const char* name;
    std::function<void(Recorded&)> before;  // untimed set-up, published apart
    std::function<void(Recorded&)> action;
    const char* expected;  // the summary of the one record it publishes; nullptr: it publishes none
};

TEST(ChangeRecordTest, EachStepPublishesExactlyWhatItChanged) {
    const Case cases[] = {
        {"select-one", {}, [](Recorded& r) { r.p.project.select(r.button); }, "inserted 0 removed 0 rewritten 0 remade 0 moved 0 fonts 0 windows 0 selection"},
        {"caption", {}, [](Recorded& r) { r.p.project.setCaption(r.button, "Go"); },
         "inserted 0 removed 0 rewritten 1 remade 1 moved 0 fonts 0 windows 0 names"},
        {"geometry-moves-the-preview-only", {},
         [](Recorded& r) { r.p.project.setGeometry(r.string, 20, 50, 90, 24); }, "inserted 0 removed 0 rewritten 1 remade 0 moved 1 fonts 0 windows 0"},
        {"draw-inserts-its-line-and-its-enumeration-entry", {},
         [](Recorded& r) { r.p.project.drawObject({.kind = K::Button, .x = 10, .y = 80, .width = 60, .height = 20}); },
         "inserted 2 removed 0 rewritten 0 remade 1 moved 0 fonts 0 windows 0 selection names"},
        {"delete-one", [](Recorded& r) { r.p.project.select(r.string); },
         [](Recorded& r) { r.p.project.deleteSelection(); },
         "inserted 0 removed 2 rewritten 0 remade 0 moved 0 fonts 0 windows 0 selection names"},
        {"delete-a-container-with-what-it-holds", [](Recorded& r) { r.p.project.select(r.box); },
         [](Recorded& r) { r.p.project.deleteSelection(); },
         "inserted 0 removed 5 rewritten 0 remade 0 moved 0 fonts 0 windows 0 selection names"},
        {"undo-a-draw", [](Recorded& r) {
             r.p.project.drawObject({.kind = K::Button, .x = 10, .y = 80, .width = 60, .height = 20});
         },
         [](Recorded& r) { r.p.project.undo(); },
         "inserted 0 removed 2 rewritten 0 remade 0 moved 0 fonts 0 windows 0 selection names"},
        {"redo-a-draw", [](Recorded& r) {
             r.p.project.drawObject({.kind = K::Button, .x = 10, .y = 80, .width = 60, .height = 20});
             r.p.project.undo();
         },
         [](Recorded& r) { r.p.project.redo(); },
         "inserted 2 removed 0 rewritten 0 remade 1 moved 0 fonts 0 windows 0 selection names"},
        {"undo-a-caption", [](Recorded& r) { r.p.project.setCaption(r.button, "Go"); },
         [](Recorded& r) { r.p.project.undo(); }, "inserted 0 removed 0 rewritten 1 remade 1 moved 0 fonts 0 windows 0 selection names"},
        {"lock-marks-the-line", {}, [](Recorded& r) { r.p.project.setLock(r.button, true); },
         "inserted 0 removed 0 rewritten 1 remade 0 moved 0 fonts 0 windows 0 selection"},
        {"another-window", [](Recorded& r) { r.p.addWindow("Second", 300, 200, 0); },
         [](Recorded& r) { r.p.project.setCurrentWindow(1); }, "inserted 0 removed 0 rewritten 0 remade 0 moved 0 fonts 0 windows 0 selection window"},
        {"nothing-to-deselect", {}, [](Recorded& r) { r.p.project.deselectAll(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorded r;
        if (c.before) r.step(c.before);
        const std::size_t lines = r.p.model.lines.size();
        const ChangeRecord& got = r.step(c.action);
        if (!c.expected) {
            EXPECT_TRUE(r.p.toolkit.records.empty()) << "a step that changed nothing publishes nothing";
            continue;
        }
        EXPECT_EQ(r.p.toolkit.records.size(), 1u) << "one record per step";
        EXPECT_FALSE(got.projectReplaced);
        EXPECT_EQ(summary(got), c.expected);
        EXPECT_EQ(r.p.model.lines.size(), lines + got.linesInserted.size() - got.linesRemoved.size());
        EXPECT_EQ(r.view.spare, 0u) << "lines named as rewritten whose text stayed";
        // Each object once, and one made again is not also moved or refonted.
        for (const auto* group : {&got.objectsRemade, &got.objectsMoved, &got.objectFonts}) {
            std::set<const DesignLine*> once(group->begin(), group->end());
            EXPECT_EQ(once.size(), group->size());
            for (const DesignLine* l : *group) EXPECT_TRUE(l->isObject);
        }
        for (const DesignLine* l : got.objectsMoved)
            EXPECT_EQ(std::count(got.objectsRemade.begin(), got.objectsRemade.end(), l), 0);
    }
}

TEST(ChangeRecordTest, OpeningReplacesTheWholeProject) {
    Recorded r;
    const std::string bytes = r.p.save();
    const ChangeRecord& got = r.step([&](Recorded& s) { s.p.project.openBytes(bytes); });
    EXPECT_TRUE(got.projectReplaced);
    EXPECT_TRUE(got.linesInserted.empty());
    EXPECT_TRUE(got.linesRemoved.empty());
}

// Random edits, undos and redos, seeded: a view fed nothing but the records
// shows the list after every one of them.
TEST(ChangeRecordTest, AViewFedOnlyTheRecordsFollowsARandomRun) {
    Recorded r;
    std::mt19937 rng(24);
    for (int n = 0; n < 500; ++n) {
        SCOPED_TRACE("change " + std::to_string(n));
        r.p.toolkit.records.clear();
        const int dice = int(rng() % 10);
        if (dice == 0)
            r.p.project.undo();
        else if (dice == 1)
            r.p.project.redo();
        else
            test::randomChange(r.p, rng);
        ASSERT_EQ(r.failure, "");
        ASSERT_EQ(r.view.differsFrom(r.p.model), "");
        // Steps that move no object leave the hidden marks alone; the marks
        // stand as a full recompute leaves them.
        DesignModel again = r.p.model;
        ASSERT_EQ(updateHiddenMarks(again), 0);
    }
}

}  // namespace
}  // namespace fw
