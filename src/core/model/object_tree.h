// The entries of the Objects viewer tree, rebuilt from the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/design_model.h"

namespace fw {

class ToolkitServices;

struct TreeEntry {
    int depth = 0;  // 0 for a window
    std::string text;
    GadgetKind kind = GadgetKind::Plain;  // the picture to show
    int32_t treeIndex = 0;
    bool expanded = false;
    // What the entry stands for: an object's line, or (line nullptr) the
    // design window with that number.
    const DesignLine* line = nullptr;
    int32_t window = 0;
    bool operator==(const TreeEntry&) const = default;
};

// The design window with this number is left out of the tree, objects and all.
constexpr int32_t kWindowLeftOutOfTree = 9;

// The text an object's entry shows: its caption where the caption names
// it, else its name.
std::string treeEntryText(const DesignLine& line);

// Rebuilds the tree: windows in order, each followed by its objects with
// children under their Panel, tab, ListIcon, Container or ScrollArea. Stores
// each item's new index in `treeIndex`. Unless keepStates is set, the item
// states shown so far are first saved into `treeState` (asked of the toolkit).
// Returns nothing for an empty line list.
std::vector<TreeEntry> rebuildObjectTree(DesignModel& model, ToolkitServices& toolkit, bool keepStates = false);

}  // namespace fw
