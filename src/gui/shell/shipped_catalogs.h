// Where the translated language catalogs shipped with Formwright are. Start-up
// hands this folder to the core, which copies a language's catalog from it
// into the working folder the first time the language is used.
#pragma once

#include <QString>

#include <string>

namespace fw::gui {

// The folder of shipped catalogs ("<language>/Formwright Language.Catalog"
// inside it), in the file system's encoding for the core; "" when none is
// found (the program was moved without its data and the source tree is gone).
std::string shippedCatalogsFolder();

// The same for a program whose executable lies in `programFolder`: the
// catalogs installed beside it first, then the source tree's (a program run
// from its build folder), then those of the configured installation prefix.
QString shippedCatalogsFolderFor(const QString& programFolder);

}  // namespace fw::gui
