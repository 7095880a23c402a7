// The commands that move the open project between memory and its file:
// Open, Save, Save as, the Recent Files items, New project and the question
// asked at quit. They keep the project's file name, the main window's title
// and the recent-files list (which lives in the settings), and ask the user
// through the toolkit:
//   requestFile(ChooseProjectToOpen, requester folder)  the Open requester
//   requestFile(ChooseProjectToSave, starting folder)   the Save-as requester
// The requester folder is the folder of the last file opened or saved; until
// there is one, the projects folder of the settings, or when that is empty
// the folder the user started the program from (never the program's own
// working folder, which holds its settings and is no place for projects).
//   ask(ConfirmDiscard, "")      "New project destroy all gadgets..." (Yes/No)
//   ask(ConfirmReplace, path)    "This file already exists..." (Yes/No)
//   ask(SaveFailed, path)        "Can't save the file..." followed by the path
//   ask(SaveRefused, message)    a save left alone because it could not be
//                                done safely, and why
//   ask(OpenRefused, message)    a file that is no plain file or too large,
//                                or the command line's file is missing
//   ask(RestoreInterruptedSave, message)
//                                a cut-off save left a whole copy (Yes/No)
//   ask(OpenedElsewhere, message and labels)
//                                another running Formwright has unsaved
//                                changes to the file: read-only, switch or
//                                nothing (Yes/No/Cancel)
// The quit question's own box is asked through the function given to
// quitQuestion.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/toolkit.h"

namespace fw {

class Project;
struct Settings;

// What the main window shows of the commands' state.
class FileCommandsListener {
public:
    virtual ~FileCommandsListener() = default;
    virtual void titleChanged(const std::string& title) {}
    // The Recent Files submenu must be built again.
    virtual void recentFilesChanged() {}
    // Brings the other running instance with that id to the front; true
    // when it said it did.
    virtual bool showOtherInstance(const std::string& instanceId) { return false; }
};

enum class QuitDecision { Quit, Stay };

// The loop of the quit question. With nothing to lose it quits without
// asking. Otherwise it asks: No quits, Yes saves and quits once the file is
// written (a failed or cancelled save asks again), anything else stays.
QuitDecision decideQuit(bool projectAtRisk, const std::function<Answer()>& askSaveBeforeQuit,
                        const std::function<bool()>& save);

class FileCommands {
public:
    // `settings` holds the projects folder and the recent-files list; both
    // must outlive the commands.
    FileCommands(Project& project, Settings& settings, FileCommandsListener* listener = nullptr);

    const std::string& currentFileName() const { return m_currentFileName; }
    std::string title() const;

    // The folder the user started the program from, where the requesters
    // open while neither the settings nor a file used name another.
    void setStartFolder(std::string folder) { m_startFolder = std::move(folder); }
    // Where the next Open requester starts.
    std::string requesterFolder() const;

    // The working folder whose recovery copies tell which other running
    // instances have unsaved changes to a file (they share it), and this
    // instance's own id among them. Unset, no file counts as open elsewhere.
    void setInstances(std::string workingFolder, std::string ownInstanceId) {
        m_instancesFolder = std::move(workingFolder);
        m_ownInstanceId = std::move(ownInstanceId);
        m_instancesKnown = true;
    }
    // The open file was opened read-only: Save refuses to write it, and so
    // does Save as onto the same file; Save as under another name ends it.
    bool isReadOnly() const { return m_readOnly; }
    // The last open read nothing and left the project as it was, because
    // another instance had unsaved changes to the file and the user chose
    // not to open it here; openStartFile then leaves the project to be
    // made by its caller.
    bool declinedLastOpen() const { return m_declined; }
    // ... and the other instance came forward in its place (at start, this
    // one then has nothing to do).
    bool handedToOtherInstance() const { return m_handedOver; }

    // The word that titles the window made for a file without windows.
    void setWindowWord(std::string word) { m_windowWord = std::move(word); }

    // Opens the file in place of the project without asking: the command
    // line's file at start, and the last step of Open. A file that cannot be
    // read or does not end in ".kx" gives a new project that has no name,
    // so that the next Save asks for one instead of writing over a file
    // that was never read; one that is no plain file or too large to be a
    // project is also said to be so. When a cut-off save of the file left
    // a whole copy of a newer text, the user is asked whether to open that
    // copy instead. Returns whether the file was read.
    bool openProjectFile(const std::string& path);
    // The same for the file the command line names, which the user typed:
    // one that is not there is said to be missing before the new project
    // takes its place. A file another instance has unsaved changes to is
    // asked about first, as Open asks.
    bool openStartFile(const std::string& path);

    // Open (an empty path shows the requester) and the Recent Files items
    // (their path): asks what to do when another running instance has
    // unsaved changes to the file, then before discarding changes. Returns
    // true when another project took the open one's place.
    bool openProjectCommand(const std::string& path);
    // A Recent Files item, 56 for the newest. The list keeps its order.
    bool openRecentFile(int itemId);

    // Writes the project to the path, or asks for a name first when the path
    // has none. On success the path becomes the project's name and the
    // newest recent file; on failure the user is told, and the old file, the
    // name and the changed flag stay as they were.
    bool saveProject(const std::string& path);
    // The Save command.
    bool save() { return saveProject(m_currentFileName); }
    // The Save-as command: the requester, the ".kx" rule, the overwrite
    // question, then saveProject.
    bool saveProjectAs();

    bool noteRecentFile(const std::string& path);

    // When the project's file was written by another program since it was
    // opened or saved here: asks whether to read it again (after the
    // question about unsaved changes) or keep this version, once for each
    // version found on disk. Called when Formwright comes to the front.
    // Returns whether the file was read again.
    bool checkFileOnDisk();

    // A project brought back from a recovery copy takes the name of the file
    // it was a copy of ("" for one that had none), without reading it.
    void adoptRestoredName(const std::string& path) { setFileName(path); }

    // Empties the project, first asking when it has changes and `ask` is
    // set. Returns the answer: anything but Yes left everything as it was.
    Answer discardProject(bool ask);

    // The New-project command: a new project from the folder's template,
    // without a name, once discarding is agreed to.
    bool newProjectCommand(const std::string& folder);

    // True when quitting would lose changes: the project is changed and its
    // current window has a line.
    bool isQuitQuestionNeeded() const;
    // The quit question; `askSaveBeforeQuit` shows "The project is
    // changed... Save before Quit ?" with Yes, No and Cancel (the default).
    QuitDecision quitQuestion(const std::function<Answer()>& askSaveBeforeQuit);

    // What tells one version of a file from another: its modification time,
    // size and file.
    struct FileStamp {
        int64_t modified = 0;
        uint64_t size = 0, inode = 0;
        bool operator==(const FileStamp&) const = default;
    };

private:
    enum class OpenMode { Writable, ReadOnly, NotHere };
    // Whether another instance has unsaved changes to the file, and if so
    // what the user chose; a switch asked for is carried out here.
    OpenMode openModeFor(const std::string& path);
    void setReadOnly();
    void setFileName(std::string path);
    // Whether the file on disk is another than the one opened or saved
    // here (a file that is gone is no other version).
    bool writtenElsewhere() const;

    Project& m_project;
    Settings& m_settings;
    FileCommandsListener* m_listener;
    std::string m_currentFileName;
    std::string m_startFolder;
    std::string m_lastFolder;  // of the last file opened or saved
    std::string m_windowWord = "Window";
    std::optional<FileStamp> m_stamp;      // of the file as opened or saved here
    std::optional<FileStamp> m_keptOver;   // a version on disk the user chose not to read
    std::string m_instancesFolder;
    std::string m_ownInstanceId;
    bool m_instancesKnown = false;
    bool m_readOnly = false;
    bool m_handedOver = false;
    bool m_declined = false;
};

}  // namespace fw
