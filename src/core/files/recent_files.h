// The recent-files list: full paths, newest first, at most ten, no two
// alike. Paths are compared exactly, so names that differ only in letter
// case are different files (as they are on this system's file systems).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The menu items of the list are numbered from this id, newest first.
constexpr int kFirstRecentFileItem = 56;

// Puts a file that was just saved at the front. Returns false when it was
// already the newest entry (nothing changed, the menus stay as they are);
// an empty path is never noted.
bool noteRecentFile(std::vector<std::string>& recentFiles, const std::string& path);

// The menu text of the entry at `position` (0 = newest): its number from 1,
// two blanks and the part of the path after the last "/" or "\".
std::string recentFileMenuText(std::size_t position, std::string_view path);

// The path a Recent Files menu item (56 for the newest) stands for; nothing
// for an item past the end of the list.
std::optional<std::string> recentFileForItem(const std::vector<std::string>& recentFiles, int itemId);

}  // namespace fw
