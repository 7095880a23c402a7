// A project as a whole: emptying it, starting a new one from its template,
// and writing it to its file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/files/file_access.h"
#include "core/files/save_copies.h"

namespace fw {

struct DesignModel;
struct Settings;
class ToolkitServices;
class ModelListener;

// Empties the project: lines, windows, fonts and the texts read from a file;
// every name counter returns to 0. Options stay.
void clearProject(DesignModel& model);

// A new project in the folder's template: the #KX_Any and event options come
// from the settings, the template of that form is written when it is missing
// (never over an existing file), read like any project, and the event
// support is added when the option asks for it. Leaves the viewer refresh to
// the listener.
void newProject(DesignModel& model, const std::string& folder, const Settings& settings, ToolkitServices& toolkit,
                ModelListener& listener);

// A project just read from a template is the designer's own: its lines are
// rendered as the designer writes them from now on, except the lines whose
// arguments a user's template writes as code, which stay edited in place.
void adoptTemplateLines(DesignModel& model);

// The bytes a save writes: the options block brought up to date, then every
// line's text. The list must stand re-indented (as every change of the
// project's door leaves it): the options block is then found from the end.
std::string projectFileBytes(DesignModel& model);

// Writes the project to the path. The new text goes to a temporary file next
// to it first and replaces the old file only when complete, so a failed save
// never leaves a half-written project (see replaceFile). The result says
// whether the file was written, and why not.
WriteResult saveProjectFile(DesignModel& model, const std::string& path);

// A project file as opening finds it: its bytes, and the whole copy that
// the last save of it left when that save was cut off, if the copy holds
// anything else (the file may then be damaged, or older than the copy).
struct ProjectFileRead {
    ReadResult file;
    std::optional<SaveCopy> interrupted;
    std::string interruptedBytes;
};

// Reads the project file and looks beside it for what cut-off saves of it
// left (see save_copies.h, with `runningSince` the start of the program
// that opens): copies that hold nothing new (partial ones, whole ones equal
// to the file) are removed; of those that do, the newest is returned, and
// they all stay until a save of the file supersedes them.
ProjectFileRead readProjectFile(const std::string& path, SaveClock::time_point runningSince = processStartTime());

}  // namespace fw
