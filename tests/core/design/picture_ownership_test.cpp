// Pictures of ButtonImage and Image objects are the toolkit's: each one
// loaded is let go exactly once, when no object shows it any more, and no
// object keeps one that was let go. Whatever gives an object a picture or
// takes it away (the Text field as the properties panel applies it, the
// door, undo and redo, deleting, cutting and pasting, another project) keeps
// to that, and an object named after a file shows that file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/recording_toolkit.h"
#include "support/object_fields.h"

namespace fw {
namespace {

using test::fieldsOf;
using test::objectNamed;

using Line = Project::Line;

const std::string kFixture = std::string(FW_FIXTURES_DIR) + "/pictures/three-pictures.kx";

// The recording toolkit, keeping account of every picture it hands out.
class PictureLedger : public test::RecordingToolkit {
public:
    std::map<int32_t, std::string> loaded;  // every picture handed out, with its file
    std::map<int32_t, int> releases;

    Picture loadPicture(const std::string& path) override {
        const Picture p = RecordingToolkit::loadPicture(path);
        if (p.isValid()) loaded[p.id] = path;
        return p;
    }
    void releasePicture(int32_t id) override {
        RecordingToolkit::releasePicture(id);
        EXPECT_TRUE(loaded.count(id)) << "let go of picture " << id << ", which was never handed out";
        EXPECT_EQ(++releases[id], 1) << "let go of picture " << id << " again";
    }
    bool isLive(int32_t id) const { return loaded.count(id) && !releases.count(id); }
};

bool isPictureObject(const DesignLine& l) {
    return l.isObject && (l.kind == GadgetKind::Image || l.kind == GadgetKind::ButtonImage);
}

void expectSoundOwnership(const Project& project, const PictureLedger& ledger) {
    std::map<int32_t, int> holders;
    for (const DesignLine& l : project.model().lines) {
        if (!isPictureObject(l) || l.minimum == 0 || l.minimum == 1) continue;  // 1 is the placeholder
        ++holders[l.minimum];
        EXPECT_TRUE(ledger.isLive(l.minimum)) << l.constant << " shows picture " << l.minimum << ", let go";
        // A name that is a file on the disk shows that file; a name typed
        // halfway leaves the picture shown before.
        if (ledger.pictures.count(l.caption) && ledger.loaded.count(l.minimum)) {
            EXPECT_EQ(ledger.loaded.at(l.minimum), l.caption) << l.constant;
        }
    }
    for (const auto& [id, file] : ledger.loaded) {
        if (ledger.isLive(id)) {
            EXPECT_TRUE(holders.count(id)) << "picture " << id << " (" << file << ") leaked";
        }
    }
}

void selectAlone(Project& project, const std::string& constant) {
    project.deselectAll();
    EXPECT_TRUE(project.select(objectNamed(project, constant)));
}

struct Step {
    const char* situation;
    std::function<void(Project&, const std::string& fixture)> action;
};

TEST(PictureOwnership, EachPictureIsLetGoOnceWhenNoObjectShowsItAnyMore) {
    const std::optional<std::string> fixture = test::readBytes(kFixture);
    ASSERT_TRUE(fixture) << kFixture;
    PictureLedger ledger;
    for (const char* file : {"pics/sun.png", "pics/open.bmp", "pics/moon.png", "pics/star.bmp"})
        ledger.pictures[file] = Picture{0, 24, 20};
    Project project(ledger, ledger);
    std::string clipboard;
    std::string shownBefore;

    const std::vector<Step> steps{
        {"opened", [](Project& p, const std::string& bytes) { p.openBytes(bytes); }},
        // The panel's Browse button: the fields as they showed the object,
        // with the chosen file as the text.
        {"chosen-in-the-fields",
         [](Project& p, const std::string&) {
             const Line image = objectNamed(p, "#Image_0");
             Project::ObjectFields f = fieldsOf(*image);
             f.text = "pics/moon.png";
             EXPECT_TRUE(p.applyObjectProperties(image, f).changed);
             // An Image takes its picture's size; the Width and Height the
             // fields still showed do not take it back.
             EXPECT_EQ(image->width, 24);
             EXPECT_EQ(image->height, 20);
         }},
        // The name typed into the Text field one character at a time; the
        // other fields stay as the panel filled them before the first.
        {"typed-into-the-text-field",
         [](Project& p, const std::string&) {
             const Line image = objectNamed(p, "#Image_1");
             Project::ObjectFields f = fieldsOf(*image);
             const std::string file = "pics/star.bmp";
             for (std::size_t n = 1; n <= file.size(); ++n) {
                 f.text = file.substr(0, n);
                 p.applyObjectProperties(image, f);
             }
         }},
        {"shared-by-the-door",
         [](Project& p, const std::string&) { EXPECT_TRUE(p.setImage(objectNamed(p, "#ButtonImage_0"), "pics/moon.png")); }},
        {"undone", [](Project& p, const std::string&) { EXPECT_TRUE(p.undo()); }},
        {"undone-again", [](Project& p, const std::string&) { EXPECT_TRUE(p.undo()); }},
        {"redone", [](Project& p, const std::string&) { EXPECT_TRUE(p.redo()); }},
        // Undoing a move puts back the picture the object shows: its file
        // is not read again (it may be gone from the disk by now).
        {"moved-and-moved-back",
         [&ledger](Project& p, const std::string&) {
             const Line image = objectNamed(p, "#Image_0");
             const int32_t shown = image->minimum;
             Project::ObjectFields f = fieldsOf(*image);
             f.x += 7;
             EXPECT_TRUE(p.applyObjectProperties(image, f).changed);
             const std::size_t loads = ledger.loaded.size();
             EXPECT_TRUE(p.undo());
             EXPECT_EQ(ledger.loaded.size(), loads);
             EXPECT_EQ(objectNamed(p, "#Image_0")->minimum, shown);
         }},
        {"deleted",
         [](Project& p, const std::string&) {
             selectAlone(p, "#Image_0");
             EXPECT_TRUE(p.deleteSelection());
         }},
        {"delete-undone", [](Project& p, const std::string&) { EXPECT_TRUE(p.undo()); }},
        {"delete-redone", [](Project& p, const std::string&) { EXPECT_TRUE(p.redo()); }},
        {"cut",
         [&clipboard](Project& p, const std::string&) {
             selectAlone(p, "#Image_1");
             clipboard = p.cutSelection();
             EXPECT_NE(clipboard, "");
         }},
        {"pasted-as-lines", [&clipboard](Project& p, const std::string&) { EXPECT_EQ(p.paste(clipboard, true, 5), ""); }},
        {"paste-undone", [](Project& p, const std::string&) { EXPECT_TRUE(p.undo()); }},
        // The same typing as the properties panel hands it on while the
        // field keeps the focus: one step of the history, which undo takes
        // back at once to the picture shown before the first character.
        {"typed-as-one-step",
         [&shownBefore](Project& p, const std::string&) {
             const Line button = objectNamed(p, "#ButtonImage_0");
             shownBefore = button->caption;
             Project::ObjectFields f = fieldsOf(*button);
             const std::string file = "pics/sun.png";
             for (std::size_t n = 1; n <= file.size(); ++n) {
                 f.text = file.substr(0, n);
                 p.setMergeKey("typing into the Text field");
                 p.applyObjectProperties(button, f);
             }
             EXPECT_EQ(button->caption, file);
         }},
        {"typing-undone",
         [&shownBefore](Project& p, const std::string&) {
             EXPECT_TRUE(p.undo());
             EXPECT_EQ(objectNamed(p, "#ButtonImage_0")->caption, shownBefore);
         }},
        {"typing-redone", [](Project& p, const std::string&) { EXPECT_TRUE(p.redo()); }},
        {"another-project-opened", [](Project& p, const std::string& bytes) { p.openBytes(bytes); }},
        {"cleared", [](Project& p, const std::string&) { p.clear(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.situation);
        step.action(project, *fixture);
        expectSoundOwnership(project, ledger);
    }
    ASSERT_FALSE(ledger.loaded.empty());
    for (const auto& [id, file] : ledger.loaded)
        EXPECT_EQ(ledger.releases.count(id), 1u) << "picture " << id << " (" << file << ") never let go";
}

}  // namespace
}  // namespace fw
