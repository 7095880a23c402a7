#include "core/project/project_file.h"

#include "core/codegen/events.h"
#include "core/codegen/source_file.h"
#include "core/codegen/templates.h"
#include "core/model/design_model.h"
#include "core/project/file_access.h"
#include "core/project/settings.h"
#include "core/project/source_reader.h"
#include "core/toolkit.h"

namespace fw {

void clearProject(DesignModel& model) {
    model.lines.clear();
    model.selectionKnownEmpty = true;
    model.windows.clear();
    model.fonts.clear();
    model.baseLanguageTexts.clear();
    model.currentWindowNumber = 0;
    resetCounters(model.catalog.entries);
}

void newProject(DesignModel& model, const std::string& folder, const Settings& settings, ToolkitServices& toolkit,
                ModelListener& listener) {
    model.options.useAnyMode = settings.useKXAny != 0 ? 1 : 0;
    model.options.eventProcedures = settings.useEventProcNew != 0 ? 1 : 0;
    const bool useAny = model.options.useAnyMode != 0;
    writeMissingTemplate(folder, useAny);
    clearProject(model);
    openProject(model, templatePath(folder, useAny), toolkit, listener);
    adoptTemplateLines(model);
    addEventSupport(model, &listener);
    listener.linesChanged();
}

void adoptTemplateLines(DesignModel& model) {
    for (DesignLine& line : model.lines)
        if (line.writtenAsCode == 0) line.keepsText = 0;
}

std::string projectFileBytes(DesignModel& model) {
    // Must run before fileBody, or the bytes would carry the options block as it stood before.
    writeIdeOptions(model);
    return fileBody(model);
}

WriteResult saveProjectFile(DesignModel& model, const std::string& path) {
    return replaceFile(path, projectFileBytes(model));
}

ProjectFileRead readProjectFile(const std::string& path, SaveClock::time_point runningSince) {
    ProjectFileRead read;
    read.file = readFile(path);
    if (!read.file) return read;
    // Newest first.
    for (const SaveCopy& copy : leftSaveCopies(path, runningSince)) {
        if (copy.state == SaveCopyState::Whole) {
            ReadResult bytes = readFile(copy.path);
            // Unread, it cannot be told from news: it stays.
            if (!bytes) continue;
            // A copy the file equals was left between the file's last byte
            // and the copy's removal; any other holds a newer text.
            if (bytes.bytes != read.file.bytes) {
                if (!read.interrupted) {
                    read.interrupted = copy;
                    read.interruptedBytes = std::move(bytes.bytes);
                }
                continue;
            }
        }
        removeSaveCopy(copy);
    }
    return read;
}

}  // namespace fw
