// What the Code Viewer shows of the line list: one item per line, from the
// first line up to (not including) the IDE-options comment block at the end
// of the file. An item is the line's text followed by its viewer note, so
// markers that never reach the file (the end of a window's gadget list, a
// ListIcon's hidden first column) are shown as well.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/model/current_list.h"
#include "core/model/design_line.h"

namespace fw {

// Line break between items in the viewer's plain text.
inline constexpr std::string_view ViewerLineBreak = "\r\n";

// Number of items: the lines before the first one marked as an option line.
std::size_t viewerItemCount(const CurrentList<DesignLine>& lines);

// text + viewerNote.
std::string viewerItemText(const DesignLine& line);

std::vector<std::string> viewerItems(const CurrentList<DesignLine>& lines);

// All items joined by ViewerLineBreak (none after the last): the text the
// whole-viewer colouring works on.
std::string viewerText(const CurrentList<DesignLine>& lines);

// The item that shows the current line: its position in the list. Empty
// when there is no current line or it lies in the options block.
std::optional<std::size_t> viewerItemOfCurrentLine(const CurrentList<DesignLine>& lines);

}  // namespace fw
