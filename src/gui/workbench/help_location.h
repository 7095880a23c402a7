// Where the help pages shipped with Formwright are, for the Help command when
// the working folder holds no compiled help file of its own.
#pragma once

#include <QString>

namespace fw::gui {

// The index page of the shipped help pages, or an empty text when none is
// found (the program was moved without its data and the source tree is gone).
QString helpIndexPath();

// The same for a program whose executable lies in `programFolder`: the help
// installed beside it first, then the source tree's pages (a program run from
// its build folder), then the help of the configured installation prefix.
QString helpIndexPathFor(const QString& programFolder);

}  // namespace fw::gui
