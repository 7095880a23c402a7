// For scripts that drive the real program from outside (a test X server and
// a tool that clicks at screen points): when FORMWRIGHT_REPORT_GEOMETRY
// names a file, the program writes into it, once the main window is shown,
// where on the screen its menu titles, tool buttons and canvases are.
#pragma once

namespace fw::gui {

class MainWindow;

void reportGeometryWhenAsked(MainWindow& window);

}  // namespace fw::gui
