// The seam between the core and the widget toolkit.
//
// The core never sees a toolkit type. What it must ask of the toolkit goes
// through ToolkitServices; what it announces after changing the model goes to
// ModelListener. Arguments are the core's own types: byte strings, line
// indexes and widget numbers. The Qt implementation lives in the GUI library;
// tests use the recording fake in tests/support.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace fw {

struct DesignLine;
struct ChangeRecord;

// Situations in which the core asks the user something or tells them.
enum class Question {
    SaveFailed,
    ConfirmDiscard,
    ConfirmReplace,
    ChooseImage,
    ChooseProjectToOpen,
    ChooseProjectToSave,
    ChooseFolder,
    SaveBeforeQuit,
    // Nothing on the clipboard could be pasted; the detail is the whole
    // message, in the code page of the texts shown.
    PasteRefused,
    // A file was not opened for what it is (no plain file, too large); the
    // detail is the whole message, as for PasteRefused.
    OpenRefused,
    // A save was left alone because it could not be done safely; the detail
    // is the whole message.
    SaveRefused,
    // A save of the file being opened was cut off and left a whole copy of
    // the new text: Yes opens the copy instead. The detail is the whole
    // message.
    RestoreInterruptedSave,
    // Start-up set an outdated settings file aside under the old-settings
    // name; the settings are the defaults again.
    SettingsSetAside,
    // A picture file was chosen whose path Korvex source cannot spell; the
    // detail is the whole message.
    PictureNameRefused,
    // The open project's file was written by another program: Yes reads it
    // again. The detail is the whole message.
    FileChangedOnDisk,
    // A save would write over a version another program wrote: Yes saves.
    // The detail is the whole message.
    OverwriteNewerFile,
    // The file about to be opened is open in another running Formwright
    // that has unsaved changes to it: Yes opens it read-only, No brings the
    // other one forward instead, Cancel opens nothing. The detail is the
    // message, then the Yes button's and the No button's label, each after
    // a 0x1F byte.
    OpenedElsewhere,
};

enum class Answer { Yes, No, Cancel, Ok };

// A picture loaded by the toolkit for a preview; 0 is no picture.
// A font as the font requester shows and returns it.
struct FontChoice {
    std::string name;   // "" is the default gadget font
    int32_t size = 0;
    uint32_t style = 0;  // 0x100 bold, 0x200 italic, 0x4 underline
    uint32_t colour = 0; // 0x00BBGGRR
};

struct Picture {
    int32_t id = 0;
    int width = 0;
    int height = 0;
    bool isValid() const { return id != 0; }
};

class ToolkitServices {
public:
    virtual ~ToolkitServices() = default;

    // Height of a tab panel's tab strip as the toolkit draws it.
    virtual int panelTabStripHeight() = 0;
    // Current page (0-based) of the panel preview with that widget number.
    virtual int panelCurrentPage(int32_t panelWidget) = 0;
    // The page (0-based) whose tab lies under a point given relative to the
    // panel preview's top left corner; -1 when no tab is there.
    virtual int panelTabAt(int32_t panelWidget, int x, int y) { return -1; }
    // State of an Objects viewer item before a rebuild (2 = expanded).
    virtual uint8_t objectTreeItemState(int treeIndex) = 0;

    // Pictures for image gadgets; path is the file name as stored in the project.
    virtual Picture loadPicture(const std::string& path) = 0;
    virtual void releasePicture(int32_t pictureId) = 0;
    virtual Picture placeholderPicture() = 0;
    // Size in bytes of a file named as stored in the project; -1 when there
    // is no such file.
    virtual int64_t fileSize(const std::string& path) = 0;

    // Asks or tells the user; `detail` is a file name or a name the message shows.
    virtual Answer ask(Question question, const std::string& detail) = 0;
    // A file requester; returns "" when cancelled.
    virtual std::string requestFile(Question question, const std::string& suggestion) = 0;
    // A folder requester starting in `suggestion`; returns "" when cancelled.
    virtual std::string requestFolder(Question question, const std::string& suggestion) = 0;
    // The font requester, starting from `current`; empty when cancelled.
    virtual std::optional<FontChoice> requestFont(const FontChoice& current) = 0;
};

class ModelListener {
public:
    virtual ~ModelListener() = default;

    // One line's text changed: refresh that line of the Code Viewer.
    virtual void lineTextChanged(std::size_t lineIndex) = 0;
    // The same from a caller that holds the line's record: finding its index
    // means counting from the top of the list, so it is asked for only by a
    // listener that needs it (the default), not by one that keeps lines by
    // record.
    virtual void recordTextChanged(const DesignLine& line, const std::function<std::size_t()>& indexOfLine) {
        lineTextChanged(indexOfLine());
    }
    // Lines were inserted or removed: refresh the whole Code Viewer.
    virtual void linesChanged() = 0;
    // The object set or a caption changed: rebuild the Objects viewer.
    virtual void objectTreeChanged() = 0;
    // A preview for the line must be made (again), or is gone.
    virtual void previewNeeded(std::size_t lineIndex) = 0;
    virtual void previewRemoved(int32_t widget) = 0;
    // The font of the line's object changed: set it on the preview. Making the
    // preview again also does that, so that is what happens by default.
    virtual void previewFontChanged(std::size_t lineIndex) { previewNeeded(lineIndex); }
    // A font joined the font table (1-based font number).
    virtual void fontAdded(int fontNumber) = 0;
    // An event procedure was written for an object.
    virtual void eventProcedureAdded(const std::string& name) = 0;
    virtual void windowTitleChanged() = 0;

    // What the door of the open project (Project) announces besides the
    // above. They have empty defaults so that listeners that show nothing
    // need not care.

    // Another project took the place of the open one (new, open, clear):
    // rebuild every window, preview, the tree and the viewer.
    virtual void projectReplaced() {}
    // A design window joined the project; its preview canvas must be made.
    virtual void windowAdded(int32_t windowNumber) {}
    // A window's position or size changed.
    virtual void windowGeometryChanged(int32_t windowNumber) {}
    // An object moved or was resized without anything else changing: move
    // its preview, do not make it again.
    virtual void geometryChanged(std::size_t lineIndex) {}
    // Which objects are selected (or the current window) changed.
    virtual void selectionChanged() {}
    // A Panel shows another page (its activeTab changed).
    virtual void panelPageChanged(std::size_t panelLineIndex) {}
    // The project's changed flag took this value.
    virtual void projectChanged(bool changed) {}
    // The user changed the project (every change, not only the first).
    virtual void projectEdited() {}

    // The whole of one step at once, by record (see ChangeRecord), when the
    // outermost change ends. A listener that shows the project record by
    // record applies it and returns true; for one that returns false (the
    // default) the same step is told one announcement at a time, as above.
    virtual bool changeRecorded(const ChangeRecord&) { return false; }
};

// A listener for callers that show nothing: the command line's checking commands.
class SilentListener : public ModelListener {
public:
    void lineTextChanged(std::size_t) override {}
    void linesChanged() override {}
    void objectTreeChanged() override {}
    void previewNeeded(std::size_t) override {}
    void previewRemoved(int32_t) override {}
    void fontAdded(int) override {}
    void eventProcedureAdded(const std::string&) override {}
    void windowTitleChanged() override {}
};

}  // namespace fw
