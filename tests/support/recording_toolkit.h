// A fake toolkit for core tests: records every call in a transcript and
// answers questions from a scripted queue. Running out of answers fails the
// test that asked.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/design/change_record.h"
#include "core/toolkit.h"

namespace fw::test {

// Being both services and listener, one object can be handed to a Project in both roles, which
// puts the core's questions and its announcements into a single transcript in the order they came.
// Tests fill the public fields beforehand to script the replies. Plain lookups such as the strip
// height, tree state, file size and tab hit test leave no entry.
class RecordingToolkit : public ToolkitServices, public ModelListener {
public:
    // Each entry is the method's name followed by its arguments, separated by spaces. Nothing here
    // clears it, so entries pile up over the toolkit's whole life.
    std::vector<std::string> transcript;
    // Also the lower bound of the area in which panelTabAt finds a tab.
    int tabStripHeight = 22;
    std::map<int32_t, int> panelPages;        // panel widget -> current page
    std::map<int, uint8_t> treeStates;        // tree index -> item state
    std::deque<Answer> answers;
    // One queue for both requestFile and requestFolder, so paths must be queued in the order the
    // two are asked.
    std::deque<std::string> files;
    std::map<std::string, Picture> pictures;  // path -> picture the "disk" holds
    // Starts well above 1, the id of the placeholder picture, so that the two stay apart in the
    // transcript.
    int32_t nextPictureId = 100;
    // Files on the fake disk: every path of `pictures` holds 1024 bytes unless
    // listed here; paths in neither do not exist.
    std::map<std::string, int64_t> fileSizes;

    int panelTabStripHeight() override { return tabStripHeight; }
    int panelCurrentPage(int32_t panelWidget) override {
        record("panelCurrentPage " + std::to_string(panelWidget));
        // find rather than operator[], so that asking about an unscripted panel adds no entry to
        // the map.
        auto it = panelPages.find(panelWidget);
        return it == panelPages.end() ? 0 : it->second;
    }
    uint8_t objectTreeItemState(int treeIndex) override {
        auto it = treeStates.find(treeIndex);
        return it == treeStates.end() ? 0 : it->second;
    }
    Picture loadPicture(const std::string& path) override {
        // Recorded before the lookup, so an attempt on a missing path shows in the transcript too.
        record("loadPicture " + path);
        auto it = pictures.find(path);
        if (it == pictures.end()) return {};
        Picture p = it->second;
        // Only the copy is numbered. A picture stored with id 0 and loaded twice gives ids 100 and
        // then 101, so each load can be matched with its own release; a stored id other than 0 is
        // handed out unchanged.
        if (p.id == 0) p.id = nextPictureId++;
        return p;
    }
    void releasePicture(int32_t pictureId) override { record("releasePicture " + std::to_string(pictureId)); }
    Picture placeholderPicture() override { return Picture{1, 16, 16}; }
    int64_t fileSize(const std::string& path) override {
        // A listed size wins over the 1024 bytes of a picture, and may be given to a path that has
        // no picture.
        if (auto it = fileSizes.find(path); it != fileSizes.end()) return it->second;
        return pictures.count(path) ? 1024 : -1;
    }
    Answer ask(Question question, const std::string& detail) override {
        // The question goes in as its enum value, so reordering the enum changes the expected
        // entries. With an empty detail the entry still ends in a space.
        record("ask " + std::to_string(int(question)) + " " + detail);
        if (answers.empty()) {
            // ADD_FAILURE marks the test failed but lets it run on, so the core still needs an
            // answer.
            ADD_FAILURE() << "the core asked a question the test did not script";
            return Answer::Cancel;
        }
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string requestFile(Question question, const std::string& suggestion) override {
        record("requestFile " + std::to_string(int(question)) + " " + suggestion);
        if (files.empty()) {
            ADD_FAILURE() << "the core asked for a file the test did not script";
            return {};
        }
        std::string f = files.front();
        files.pop_front();
        return f;
    }

    std::string requestFolder(Question question, const std::string& suggestion) override {
        record("requestFolder " + std::to_string(int(question)) + " " + suggestion);
        if (files.empty()) {
            ADD_FAILURE() << "the core asked for a folder the test did not script";
            return {};
        }
        std::string f = files.front();
        files.pop_front();
        return f;
    }
    // A queued nullopt plays the user cancelling the font choice; an empty queue fails the test
    // instead.
    std::deque<std::optional<FontChoice>> fonts;
    std::optional<FontChoice> requestFont(const FontChoice& current) override {
        record("requestFont " + current.name);
        if (fonts.empty()) {
            ADD_FAILURE() << "the core asked for a font the test did not script";
            return std::nullopt;
        }
        std::optional<FontChoice> f = fonts.front();
        fonts.pop_front();
        return f;
    }

    // The index is written down as it was at the time of the call; later insertions or deletions
    // may put another line there.
    void lineTextChanged(std::size_t lineIndex) override { record("lineTextChanged " + std::to_string(lineIndex)); }
    void linesChanged() override { record("linesChanged"); }
    void objectTreeChanged() override { record("objectTreeChanged"); }
    void previewNeeded(std::size_t lineIndex) override { record("previewNeeded " + std::to_string(lineIndex)); }
    void previewRemoved(int32_t widget) override { record("previewRemoved " + std::to_string(widget)); }
    void previewFontChanged(std::size_t lineIndex) override { record("previewFontChanged " + std::to_string(lineIndex)); }
    void fontAdded(int fontNumber) override { record("fontAdded " + std::to_string(fontNumber)); }
    void eventProcedureAdded(const std::string& name) override { record("eventProcedureAdded " + name); }
    void windowTitleChanged() override { record("windowTitleChanged"); }
    void projectReplaced() override { record("projectReplaced"); }
    void windowAdded(int32_t number) override { record("windowAdded " + std::to_string(number)); }
    void windowGeometryChanged(int32_t number) override { record("windowGeometryChanged " + std::to_string(number)); }
    void geometryChanged(std::size_t lineIndex) override { record("geometryChanged " + std::to_string(lineIndex)); }
    void selectionChanged() override { record("selectionChanged"); }
    void panelPageChanged(std::size_t lineIndex) override { record("panelPageChanged " + std::to_string(lineIndex)); }
    std::map<int32_t, std::vector<std::pair<int, int>>> panelTabs;  // panel widget -> tab strip spans (x from, x to)
    int panelTabAt(int32_t panelWidget, int x, int y) override {
        auto it = panelTabs.find(panelWidget);
        if (it == panelTabs.end() || y < 0 || y >= tabStripHeight) return -1;
        // Spans include their left edge but not their right. With spans 0 to 40 and 40 to 90, x =
        // 40 gives tab 1 and x = 90 gives -1.
        for (std::size_t i = 0; i < it->second.size(); ++i)
            if (it->second[i].first <= x && x < it->second[i].second) return int(i);
        return -1;
    }
    void projectChanged(bool changed) override { record(changed ? "projectChanged 1" : "projectChanged 0"); }

    // Set, the toolkit takes each step as one record and keeps it in
    // `records` instead of hearing it announcement by announcement. The
    // lines a record names are those of the moment it is published:
    // `onRecord` sees it then.
    bool takesRecords = false;
    std::vector<ChangeRecord> records;
    std::function<void(const ChangeRecord&)> onRecord;
    // Returning false declines the record. When records are taken, the step is stored before
    // onRecord runs, so the callback already finds it last in records.
    bool changeRecorded(const ChangeRecord& step) override {
        if (!takesRecords) return false;
        records.push_back(step);
        if (onRecord) onRecord(step);
        return true;
    }

    // Compares whole entries: "previewRemoved 1" does not match "previewRemoved 12", and a bare
    // "ask" never matches, as its number and detail follow.
    bool saw(const std::string& entry) const {
        for (const auto& e : transcript)
            if (e == entry) return true;
        return false;
    }

private:
    void record(std::string entry) { transcript.push_back(std::move(entry)); }
};

}  // namespace fw::test
