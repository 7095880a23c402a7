/*
 * Carries out opening, saving, starting anew and the quit question for one project, asking the
 * user through the project's toolkit. After a file is read or written, or the project is cleared,
 * setFileName ties together the path, the stamp of the file on disk and the read-only mark.
 * saveProject and checkFileOnDisk later compare that stamp with the disk to notice a write from
 * elsewhere. Because setFileName clears the read-only mark, setReadOnly has to come after an open.
 */
#include "core/commands/file_commands.h"

#include <filesystem>
#include <optional>

#include <sys/stat.h>

#include "core/design/project.h"
#include "core/files/file_access.h"
#include "core/files/file_text.h"
#include "core/files/project_file.h"
#include "core/files/recent_files.h"
#include "core/files/save_names.h"
#include "core/files/settings.h"
#include "core/files/catalog_code_page.h"
#include "core/files/recovery.h"
#include "core/text.h"

namespace fw {

namespace {

// Every write of the project file goes through here, and the project's door
// writes through the crash-safe saveProjectFile.
WriteResult writeProjectFile(Project& project, const std::string& path) { return project.save(path); }

// The time is one count of nanoseconds, 2 s and 5 ns giving 2000000005; with size and inode, a
// file replaced by another shows as well. No path or a failed stat gives nothing, which the
// callers take as no change.
std::optional<FileCommands::FileStamp> stampOf(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileCommands::FileStamp{int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                                   uint64_t(info.st_size), uint64_t(info.st_ino)};
}

bool isSameFile(const std::string& a, const std::string& b) {
    // Equal names count as the same file even when nothing exists on disk. Otherwise equivalent
    // sees through links and other spellings, and with an error code it returns false on failure
    // instead of throwing.
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

QuitDecision decideQuit(bool projectAtRisk, const std::function<Answer()>& askSaveBeforeQuit,
                        const std::function<bool()>& save) {
    if (!projectAtRisk) return QuitDecision::Quit;
    for (;;) {
        switch (askSaveBeforeQuit()) {
            case Answer::No:
                return QuitDecision::Quit;
            case Answer::Yes:
                // The break below ends only the switch, so after a save that did not succeed the
                // question comes again.
                if (save()) return QuitDecision::Quit;
                break;
            default:
                return QuitDecision::Stay;
        }
    }
}

FileCommands::FileCommands(Project& project, Settings& settings, FileCommandsListener* listener)
    : m_project(project), m_settings(settings), m_listener(listener) {}

std::string FileCommands::title() const {
    std::string title = mainWindowTitle(m_currentFileName);
    // The title is a path's bytes (UTF-8 here), so the mark joins it in UTF-8.
    if (m_readOnly) {
        const std::string& language = m_settings.currentLanguage;
        title += ' ';
        title += catalogTextToUtf8(fileText(FileText::ReadOnlyTitle, language), catalogCodePage(language));
    }
    return title;
}

std::string FileCommands::requesterFolder() const {
    if (!m_lastFolder.empty()) return m_lastFolder;
    if (!m_settings.sourceDirectory.empty()) return m_settings.sourceDirectory;
    return m_startFolder;
}

void FileCommands::setFileName(std::string path) {
    // An empty folder part, as after the project is cleared, keeps the last folder, so
    // requesterFolder still offers it.
    if (std::string folder = folderPart(path); !folder.empty()) m_lastFolder = std::move(folder);
    m_currentFileName = std::move(path);
    m_readOnly = false;
    // Taken after the file was read or written, so it belongs to the content in memory; without
    // this, the program's own save would look like a write from elsewhere.
    m_stamp = stampOf(m_currentFileName);
    m_keptOver.reset();
    if (m_listener) m_listener->titleChanged(title());
}

// Gives true only when a file's content was loaded. Otherwise a new one-window project is in place
// without a file name, and callers must not mark it read-only.
bool FileCommands::openProjectFile(const std::string& path) {
    if (endsWith(lowerCase(path), ".kx")) {
        const ProjectFileRead read = readProjectFile(path);
        if (read.file) {
            const std::string& language = m_settings.currentLanguage;
            if (read.interrupted &&
                m_project.toolkit().ask(Question::RestoreInterruptedSave,
                                        fileMessage(FileText::InterruptedSave, language, path,
                                                    read.interrupted->modifiedEpoch)) == Answer::Yes) {
                // The file on disk stays as it is until the user saves.
                m_project.openRestored(read.interruptedBytes, m_windowWord);
            } else {
                m_project.openBytes(read.file.bytes, m_windowWord);
            }
            setFileName(path);
            return true;
        }
        // What no project can be is said; a file that is missing or may not
        // be read, or a folder, opens as a new project without a word.
        if (read.file.isRefusedFile()) {
            const FileText text =
                read.file.status == ReadStatus::TooLarge ? FileText::OpenTooLarge : FileText::OpenNotAFile;
            m_project.toolkit().ask(Question::OpenRefused, fileMessage(text, m_settings.currentLanguage, path));
        }
    }
    // Opening the path reads nothing and makes the one-window project.
    m_project.open(path, m_windowWord);
    setFileName({});
    return false;
}

// Decides before anything is opened whether the project may be written here. m_declined is set for
// both refusals, m_handedOver only when the listener confirms that the other instance was shown.
FileCommands::OpenMode FileCommands::openModeFor(const std::string& path) {
    m_handedOver = m_declined = false;
    if (!m_instancesKnown) return OpenMode::Writable;
    const std::optional<RecoveryCopy> elsewhere = liveCopyOfProject(m_instancesFolder, path, m_ownInstanceId);
    if (!elsewhere) return OpenMode::Writable;
    const std::string& language = m_settings.currentLanguage;
    // One string carries the message and two button labels, parted by the byte 0x1F; the labels
    // stand in the order of the Yes and No cases below.
    const std::string question = fileMessage(FileText::OpenedElsewhere, language, path) + '\x1F' +
                                 fileText(FileText::OpenReadOnlyButton, language) + '\x1F' +
                                 fileText(FileText::SwitchToOtherButton, language);
    switch (m_project.toolkit().ask(Question::OpenedElsewhere, question)) {
        case Answer::Yes:
            return OpenMode::ReadOnly;
        case Answer::No:
            if (m_listener && m_listener->showOtherInstance(elsewhere->instanceId))
                m_handedOver = true;
            else
                m_project.toolkit().ask(Question::OpenRefused, fileMessage(FileText::SwitchFailed, language, path));
            m_declined = true;
            return OpenMode::NotHere;
        default:
            m_declined = true;
            return OpenMode::NotHere;
    }
}

// After the message about a missing file the opening goes on, so the program starts with a new
// project and the result is false. An error in the check itself gives no message.
bool FileCommands::openStartFile(const std::string& path) {
    std::error_code ec;
    // A link to nowhere is as missing as no name at all.
    if (!std::filesystem::exists(path, ec) && !ec)
        m_project.toolkit().ask(Question::OpenRefused, fileMessage(FileText::OpenMissing, m_settings.currentLanguage, path));
    const OpenMode mode = openModeFor(path);
    if (mode == OpenMode::NotHere) return false;
    const bool read = openProjectFile(path);
    if (read && mode == OpenMode::ReadOnly) setReadOnly();
    return read;
}

bool FileCommands::openProjectCommand(const std::string& path) {
    std::string chosen = path;
    if (chosen.empty()) {
        chosen = m_project.toolkit().requestFile(Question::ChooseProjectToOpen, requesterFolder());
        if (chosen.empty()) return false;
    }
    // Asked before discardProject, so that declining leaves the current project untouched.
    const OpenMode mode = openModeFor(chosen);
    if (mode == OpenMode::NotHere) return false;
    if (discardProject(true) != Answer::Yes) return false;
    if (openProjectFile(chosen) && mode == OpenMode::ReadOnly) setReadOnly();
    // True even when the file could not be read: the old project is gone and a new one has taken
    // its place.
    return true;
}

void FileCommands::setReadOnly() {
    m_readOnly = true;
    if (m_listener) m_listener->titleChanged(title());
}

bool FileCommands::openRecentFile(int itemId) {
    std::optional<std::string> path = recentFileForItem(m_settings.recentFiles, itemId);
    return path && openProjectCommand(*path);
}

bool FileCommands::writtenElsewhere() const {
    const std::optional<FileStamp> now = stampOf(m_currentFileName);
    return m_stamp && now && *now != *m_stamp;
}

// Asks once about each new state of the file: after a refusal m_keptOver equals that stamp, and
// later calls stay silent until the file changes again. m_stamp is left as it was, so saveProject
// still asks before overwriting the newer file.
bool FileCommands::checkFileOnDisk() {
    const std::optional<FileStamp> now = stampOf(m_currentFileName);
    if (!m_stamp || !now || *now == *m_stamp || m_keptOver == now) return false;
    // Noted before asking: the box's own coming and going brings the
    // program to the front again.
    m_keptOver = now;
    const std::string path = m_currentFileName;
    if (m_project.toolkit().ask(Question::FileChangedOnDisk,
                                fileMessage(FileText::ChangedOnDisk, m_settings.currentLanguage, path)) != Answer::Yes)
        return false;
    if (m_project.isChanged() && m_project.toolkit().ask(Question::ConfirmDiscard, {}) != Answer::Yes) return false;
    openProjectFile(path);
    return true;
}

// Refusals and questions come before the write; name, stamp and recent list change only after it
// succeeded, so a failed save leaves them as they were.
bool FileCommands::saveProject(const std::string& path) {
    if (!hasFilePart(path)) return saveProjectAs();
    // Compares files and not just names, so a link or another spelling of the path is still
    // recognised as the file opened read-only.
    if (m_readOnly && isSameFile(path, m_currentFileName)) {
        m_project.toolkit().ask(Question::SaveRefused,
                                fileMessage(FileText::SaveReadOnly, m_settings.currentLanguage, path));
        return false;
    }
    if (path == m_currentFileName && writtenElsewhere() &&
        m_project.toolkit().ask(Question::OverwriteNewerFile,
                                fileMessage(FileText::SaveOverNewer, m_settings.currentLanguage, path)) != Answer::Yes)
        return false;
    if (const WriteResult written = writeProjectFile(m_project, path); !written) {
        if (written.status == WriteStatus::NoSafeCopy)
            m_project.toolkit().ask(Question::SaveRefused,
                                    fileMessage(FileText::SaveNoSafeCopy, m_settings.currentLanguage, path));
        else
            m_project.toolkit().ask(Question::SaveFailed, path);
        return false;
    }
    setFileName(path);
    noteRecentFile(path);
    return true;
}

bool FileCommands::saveProjectAs() {
    const std::string answer = m_project.toolkit().requestFile(
        Question::ChooseProjectToSave, saveAsStartPath(m_currentFileName, requesterFolder()));
    if (answer.empty()) return false;
    // The question and the write both use this name and not the raw answer, so the file asked
    // about is the one replaced.
    const std::string name = saveAsFileName(answer);
    if (needsOverwriteQuestion(name) && m_project.toolkit().ask(Question::ConfirmReplace, name) != Answer::Yes)
        return false;
    return saveProject(name);
}

bool FileCommands::noteRecentFile(const std::string& path) {
    // The fw:: is needed to reach the free function, which the member of the same name hides.
    if (!fw::noteRecentFile(m_settings.recentFiles, path)) return false;
    if (m_listener) m_listener->recentFilesChanged();
    return true;
}

// Yes means the project was cleared, also when nothing had to be asked; after another answer it is
// left as it was.
Answer FileCommands::discardProject(bool ask) {
    if (ask && m_project.isChanged()) {
        const Answer answer = m_project.toolkit().ask(Question::ConfirmDiscard, {});
        if (answer != Answer::Yes) return answer;
    }
    m_project.clear();
    setFileName({});
    return Answer::Yes;
}

bool FileCommands::newProjectCommand(const std::string& folder) {
    if (discardProject(true) != Answer::Yes) return false;
    m_project.newProject(folder, m_settings);
    setFileName({});
    return true;
}

bool FileCommands::isQuitQuestionNeeded() const {
    if (!m_project.isChanged()) return false;
    const DesignModel& model = m_project.model();
    // A change alone does not call for the question: when no line belongs to the current window,
    // the program may quit without it.
    for (const DesignLine& line : model.lines)
        if (line.windowNumber == model.currentWindowNumber) return true;
    return false;
}

QuitDecision FileCommands::quitQuestion(const std::function<Answer()>& askSaveBeforeQuit) {
    return decideQuit(isQuitQuestionNeeded(), askSaveBeforeQuit, [this] { return save(); });
}

}  // namespace fw
