/*
 * Finds the help index by trying a fixed list of folders in order and returning the first that
 * holds an index.html file.
 */
#include "gui/workbench/help_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The build sets all three; the defaults are those of a standard installation.
#ifndef FW_PROGRAM_TO_HELP
#define FW_PROGRAM_TO_HELP "../../share/formwright/help"
#endif
#ifndef FW_SOURCE_HELP_DIR
#define FW_SOURCE_HELP_DIR ""
#endif
#ifndef FW_HELP_DIR
#define FW_HELP_DIR "/usr/local/share/formwright/help"
#endif

namespace fw::gui {

namespace {

// An empty folder is turned away first, because QDir would take it for the working folder. A
// directory named index.html does not count either.
QString indexIn(const QString& folder) {
    if (folder.isEmpty()) return {};
    const QFileInfo index(QDir(folder).filePath(QStringLiteral("index.html")));
    return index.isFile() ? QDir::cleanPath(index.absoluteFilePath()) : QString();
}

}  // namespace

QString helpIndexPathFor(const QString& programFolder) {
    const QString candidates[] = {
        programFolder.isEmpty() ? QString() : QDir(programFolder).filePath(QStringLiteral(FW_PROGRAM_TO_HELP)),
        QStringLiteral(FW_SOURCE_HELP_DIR),
        QStringLiteral(FW_HELP_DIR),
    };
    // Order matters: help found relative to the program wins over the two folders fixed at build
    // time.
    for (const QString& folder : candidates) {
        const QString index = indexIn(folder);
        if (!index.isEmpty()) return index;
    }
    return {};
}

QString helpIndexPath() { return helpIndexPathFor(QCoreApplication::applicationDirPath()); }

}  // namespace fw::gui
