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

#include <string>
#include <string_view>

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

// Reads a whole file into bytes; false when it cannot be read.
bool readFileBytes(const std::string& path, std::string& bytes);

// Opens a project file into the emptied model: reads it when the name ends in
// ".kx" (in any letter case) and can be read, otherwise reads nothing and
// reports no error; then brings the project's font table up to date from the
// objects (announcing each font) and announces the new line list, object tree
// and previews to the listener.
void openProject(DesignModel& model, const std::string& path, ToolkitServices& toolkit, ModelListener& listener);

}  // namespace fw
