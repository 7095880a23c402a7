// The source line of a design object (gadget, panel tab, ListIcon column),
// rebuilt from the fields of its record, and the small text builders the rest
// of the generator shares: flags, window flags, colours, image arguments.
//
// The text written here is the project file format: the reader parses it
// back, so every blank and comma matters.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/design_line.h"
#include "core/model/flag_table.h"

namespace fw {

struct DesignModel;
class ToolkitServices;
class ModelListener;

// Rebuilds the `text` of the current line from its fields; lines that carry
// no object, and kinds without a creation form (the window's open line, the
// reserved kinds), are left alone. The line's trailing comment is kept and
// follows the closing parenthesis directly.
//
// Two fields are corrected on the way and stay corrected: a ComboBox or
// ExplorerCombo lower than 60 gets the height 60, and a ScrollBar with page
// length 0 gets page length 1.
//
// Rendering a ListIcon's hidden first column gives the column an empty text
// (plus its comment), copies its title into the ListIcon's caption and
// renders the ListIcon's line again. The current line stays current.
//
// With a listener, every line whose text was rebuilt is announced with
// lineTextChanged (the column and its ListIcon both, in that case); without
// one the caller refreshes the Code Viewer itself.
void renderObjectLine(DesignModel& model, ToolkitServices& toolkit, ModelListener* listener = nullptr);

// The code renderObjectLine would give an object's line, its comment left
// out, without changing anything; "" for lines it leaves alone. The
// designer reads it back before it writes a name.
std::string objectLineCode(const DesignModel& model, const DesignLine& line, ToolkitServices& toolkit);

// The flags argument of a gadget line with its leading ", ", or "" when the
// object has no flags: every row of the object's kind whose bits are all set,
// in table order, then the terms the table does not know.
std::string flagsText(const DesignLine& line, const FlagTable& flags);

// The flags argument of a window's open line: " #A | #B " (blank on both
// sides), or "0" when no flag is set.
std::string windowFlagsText(uint32_t flagBits);

// "RGB(r, g, b)" of a 0x00BBGGRR colour.
std::string rgbText(uint32_t fontColor);

// The picture argument of a ButtonImage or Image line: "0" without a file,
// "ImageID(Image<n>)" when embedded, else "LoadImage(<n>, \"file\")".
std::string imageArgument(const DesignLine& line);

}  // namespace fw
