// What the Code Viewer shows of the line list: one item per line, from the
// first line up to (not including) the IDE-options comment block at the end
// of the file. An item is the line's text followed by its viewer note, so
// markers that never reach the file (the end of a window's gadget list, a
// ListIcon's hidden first column) are shown as well.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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

// What the viewer shows of one item: the tokenizer's pieces put together, so
// keywords come in their canonical letter case and the bytes the tokenizer
// drops are gone. The viewer shows one item per line, so a line break inside
// an item is shown as a blank; a zero byte ends the item. Tokenizing the
// shown text again gives it back unchanged, so a widget can colour it piece
// by piece at the same positions.
std::string viewerShownText(std::string_view item);
void appendViewerShownText(std::string& out, std::string_view item);

// All items joined by ViewerLineBreak (none after the last): the text the
// whole-viewer colouring works on.
std::string viewerText(const CurrentList<DesignLine>& lines);

// The item that shows the current line: its position in the list. Empty
// when there is no current line or it lies in the options block.
std::optional<std::size_t> viewerItemOfCurrentLine(const CurrentList<DesignLine>& lines);

}  // namespace fw
