// Reading a project back from its Korvex source.
//
// A project is saved as the source the designer generates, so opening one
// means reading that source: every physical line becomes one DesignLine,
// holding its text exactly as read, and the lines the designer writes itself
// (window opening calls, gadget calls, panel tabs, ListIcon columns, closing
// gadget lists, font lines) are recognised and their object data filled in.
// Everything else stays plain text and is written back unchanged. Nothing in
// a file is ever rejected.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/gadget_kind.h"

namespace fw {

struct DesignModel;
class ToolkitServices;
class ModelListener;

// Reads the source bytes into the model, which the caller has emptied: the
// lines, the project options of the options block, the base-language texts,
// the font table, the windows and objects, the end line of each window's
// gadget list, the name counters and the global declarations. The last window
// read becomes the current window; the last line of the file stays the
// current line. Pictures of image gadgets are loaded through the toolkit, and
// the panels' tab-strip height comes from it.
void readProjectSource(DesignModel& model, std::string_view bytes, ToolkitServices& toolkit);

// What the reader makes of one line of a window's procedure: the window an
// open line opens, or the object a gadget call makes, with its kind, its
// name and whether the name is a variable (#KX_Any form). Nothing when the
// line opens or makes neither: a comment, the end of the procedure, a font
// assignment, a tab, column or closing line, a call whose first argument is
// no name. The designer asks this before it writes a name, so that the file
// never holds one that would read back as something else.
struct LineReading {
    GadgetKind kind = GadgetKind::Plain;
    std::string name;
    bool variable = false;
};
std::optional<LineReading> readingOf(std::string_view text);

// Opens a project file into the emptied model. The file is read when its
// name ends in ".kx" (in any letter case) and it can be read; otherwise
// nothing is read and no error is reported. Then:
// - a project without windows gets one new window with its procedure, made
//   as the New-window command makes it (addFirstWindow);
// - the options block is brought up to date from the project options;
// - the font table is rebuilt from the fonts the objects use, in line order
//   (announcing each font added);
// - a preview is asked for every object line, then the object tree and the
//   whole Code Viewer are announced.
// `windowWord` is the user-interface word for a window, which titles a new
// window.
void openProject(DesignModel& model, const std::string& path, ToolkitServices& toolkit, ModelListener& listener,
                 std::string_view windowWord = "Window");

// The same for source bytes in memory (a template, a recovery copy, a
// clipboard), read whatever the name they came from.
void openProjectBytes(DesignModel& model, std::string_view bytes, ToolkitServices& toolkit, ModelListener& listener,
                      std::string_view windowWord = "Window");

// Adds the first window of a project that has none: number 20 in the MDI
// layout or 1 in the panel layout (one more than the highest number when
// windows exist), titled windowWord, a blank and its ordinal, at (5, 5),
// 600 x 400, named from the Window kind's mask (as a variable when the
// project uses #KX_Any), with the system menu, size gadget and title bar.
// Its procedure block goes after the last window procedure or, when there is
// none, before the options block. The window becomes current and its open
// line the current line.
void addFirstWindow(DesignModel& model, std::string_view windowWord);

}  // namespace fw
