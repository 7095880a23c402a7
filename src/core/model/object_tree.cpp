#include "core/model/object_tree.h"

#include <map>
#include <utility>
#include <vector>

#include "core/model/kind_table.h"
#include "core/toolkit.h"

namespace fw {

namespace {

constexpr uint8_t kExpandedState = 2;

struct TreeBuilder {
    // Object lines by (window, parent), in list order, so that each level is
    // found without walking the whole list again.
    std::map<std::pair<int32_t, int32_t>, std::vector<DesignLine*>> children;
    std::vector<TreeEntry> entries;
    int32_t counter = 0;
    // Whole runs of lines share a kind: the last answer is kept.
    GadgetKind lastKind = GadgetKind::Plain;
    bool lastNames = true;
    bool haveLast = false;

    bool captionNamesIt(GadgetKind kind) {
        if (!haveLast || kind != lastKind) {
            const KindInfo* info = findKind(kind);
            lastKind = kind;
            lastNames = !info || info->captionNamesIt;
            haveLast = true;
        }
        return lastNames;
    }

    // Depth first, children in list order. The levels waiting to be resumed
    // are kept on a stack of their own: a file may nest containers far
    // deeper than the call stack could follow.
    void addObjects(int32_t window, int32_t parent, int depth) {
        struct Level {
            const std::vector<DesignLine*>* lines;
            std::size_t next;
            int depth;
        };
        std::vector<Level> pending;
        auto enter = [&](int32_t container, int levelDepth) {
            auto found = children.find({window, container});
            if (found != children.end()) pending.push_back({&found->second, 0, levelDepth});
        };
        enter(parent, depth);
        while (!pending.empty()) {
            Level& level = pending.back();
            if (level.next == level.lines->size()) {
                pending.pop_back();
                continue;
            }
            DesignLine* line = (*level.lines)[level.next++];
            const int lineDepth = level.depth;
            if (line->visited) continue;
            line->visited = 1;
            line->treeIndex = counter++;
            TreeEntry e;
            e.depth = lineDepth;
            e.text = captionNamesIt(line->kind) && !line->caption.empty() ? line->caption : line->constant;
            e.kind = line->kind;
            e.treeIndex = line->treeIndex;
            e.expanded = (line->treeState & kExpandedState) != 0;
            e.line = line;
            e.window = window;
            entries.push_back(std::move(e));
            // `level` may move when the stack grows; nothing uses it below.
            if (ownsContainerNumber(line->kind)) enter(line->containerId, lineDepth + 1);
        }
    }
};

}  // namespace

std::string treeEntryText(const DesignLine& line) {
    const KindInfo* info = findKind(line.kind);
    const bool captionNamesIt = !info || info->captionNamesIt;
    return captionNamesIt && !line.caption.empty() ? line.caption : line.constant;
}

std::vector<TreeEntry> rebuildObjectTree(DesignModel& model, ToolkitServices& toolkit, bool keepStates) {
    if (model.lines.empty()) return {};
    if (!keepStates)
        for (DesignWindow& w : model.windows) w.treeState = toolkit.objectTreeItemState(w.treeIndex);
    TreeBuilder builder;
    // One pass over the list; lines mostly follow others of the same parent,
    // so the level last added to is tried before the map.
    std::vector<DesignLine*>* level = nullptr;
    std::pair<int32_t, int32_t> levelKey{0, 0};
    std::size_t objects = 0;
    for (DesignLine& l : model.lines) {
        l.visited = 0;
        if (!l.isObject) continue;
        if (!keepStates) l.treeState = toolkit.objectTreeItemState(l.treeIndex);
        const std::pair<int32_t, int32_t> key{l.windowNumber, l.parentId};
        if (!level || key != levelKey) {
            level = &builder.children[key];
            levelKey = key;
        }
        level->push_back(&l);
        ++objects;
    }
    builder.entries.reserve(objects + model.windows.size());
    for (DesignWindow& w : model.windows) {
        if (w.number == kWindowLeftOutOfTree) continue;
        w.treeIndex = builder.counter++;
        TreeEntry e;
        e.depth = 0;
        e.text = w.title;
        e.kind = GadgetKind::Window;
        e.treeIndex = w.treeIndex;
        e.expanded = (w.treeState & kExpandedState) != 0;
        e.window = w.number;
        builder.entries.push_back(std::move(e));
        builder.addObjects(w.number, 0, 1);
    }
    return std::move(builder.entries);
}

}  // namespace fw
