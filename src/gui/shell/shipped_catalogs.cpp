/*
 * Tries a few candidate folders in a fixed order and gives the first one that exists, as an
 * absolute path without "..".
 */
#include "gui/shell/shipped_catalogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "gui/text_convert.h"

// The build sets all three; the defaults are those of a standard installation.
#ifndef FW_PROGRAM_TO_CATALOGS
#define FW_PROGRAM_TO_CATALOGS "../../share/formwright/catalogs"
#endif
#ifndef FW_SOURCE_CATALOGS_DIR
#define FW_SOURCE_CATALOGS_DIR ""
#endif
#ifndef FW_CATALOGS_DIR
#define FW_CATALOGS_DIR "/usr/local/share/formwright/catalogs"
#endif

namespace fw::gui {

QString shippedCatalogsFolderFor(const QString& programFolder) {
    // An empty program folder must stay empty here: joined with the relative path it would be
    // looked up from the current directory.
    const QString candidates[] = {
        programFolder.isEmpty() ? QString() : QDir(programFolder).filePath(QStringLiteral(FW_PROGRAM_TO_CATALOGS)),
        QStringLiteral(FW_SOURCE_CATALOGS_DIR),
        QStringLiteral(FW_CATALOGS_DIR),
    };
    for (const QString& folder : candidates) {
        if (folder.isEmpty()) continue;
        const QFileInfo info(folder);
        // Only the folder's existence is tested, not its contents. With the default relative path,
        // "/opt/lib/formwright" gives "/opt/share/formwright/catalogs".
        if (info.isDir()) return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

std::string shippedCatalogsFolder() {
    return pathFromQString(shippedCatalogsFolderFor(QCoreApplication::applicationDirPath()));
}

}  // namespace fw::gui
