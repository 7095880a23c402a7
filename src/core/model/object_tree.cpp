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
            const KindInfo* info = findKind(line->kind);
            const bool captionNamesIt = !info || info->captionNamesIt;
            e.text = (line->caption.empty() || !captionNamesIt) ? line->constant : line->caption;
            e.kind = line->kind;
            e.treeIndex = line->treeIndex;
            e.expanded = (line->treeState & kExpandedState) != 0;
            entries.push_back(std::move(e));
            // `level` may move when the stack grows; nothing uses it below.
            if (ownsContainerNumber(line->kind)) enter(line->containerId, lineDepth + 1);
        }
    }
};

}  // namespace

std::vector<TreeEntry> rebuildObjectTree(DesignModel& model, ToolkitServices& toolkit, bool keepStates) {
    if (model.lines.empty()) return {};
    if (!keepStates) {
        for (DesignWindow& w : model.windows) w.treeState = toolkit.objectTreeItemState(w.treeIndex);
        for (DesignLine& l : model.lines)
            if (l.isObject) l.treeState = toolkit.objectTreeItemState(l.treeIndex);
    }
    TreeBuilder builder;
    for (DesignLine& l : model.lines) {
        l.visited = 0;
        if (l.isObject) builder.children[{l.windowNumber, l.parentId}].push_back(&l);
    }
    for (DesignWindow& w : model.windows) {
        if (w.number == kWindowLeftOutOfTree) continue;
        w.treeIndex = builder.counter++;
        TreeEntry e;
        e.depth = 0;
        e.text = w.title;
        e.kind = GadgetKind::Window;
        e.treeIndex = w.treeIndex;
        e.expanded = (w.treeState & kExpandedState) != 0;
        builder.entries.push_back(std::move(e));
        builder.addObjects(w.number, 0, 1);
    }
    return std::move(builder.entries);
}

}  // namespace fw
