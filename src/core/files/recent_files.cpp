/*
 * Keeps a caller's list of paths in most-recent-first order, and turns positions in it into menu
 * texts and menu item ids back into paths.
 */
#include "core/files/recent_files.h"

#include <algorithm>

#include "core/files/save_names.h"
#include "core/files/settings.h"
#include "core/text.h"

namespace fw {

bool noteRecentFile(std::vector<std::string>& recentFiles, const std::string& path) {
    if (path.empty()) return false;
    if (!recentFiles.empty() && recentFiles.front() == path) return false;
    // Dropping the old entry first moves a path instead of doubling it: a, b, c becomes c, a, b
    // for c.
    std::erase(recentFiles, path);
    recentFiles.insert(recentFiles.begin(), path);
    if (recentFiles.size() > kMaxRecentFiles) recentFiles.resize(kMaxRecentFiles);
    return true;
}

std::string recentFileMenuText(std::size_t position, std::string_view path) {
    return decimal(int64_t(position) + 1) + "  " + filePart(path);
}

std::optional<std::string> recentFileForItem(const std::vector<std::string>& recentFiles, int itemId) {
    if (itemId < kFirstRecentFileItem) return std::nullopt;
    // Item 58 gives index 2.
    const std::size_t index = std::size_t(itemId - kFirstRecentFileItem);
    if (index >= recentFiles.size() || index >= kMaxRecentFiles) return std::nullopt;
    return recentFiles[index];
}

}  // namespace fw
