// Which page each Panel shows, as members of the project's door: the
// Objects viewer reveals an object by switching the Panels around it.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "core/design/project.h"
#include "core/model/hidden_marks.h"

namespace fw {

bool Project::showPanelPage(Line panel, int tabNumber) {
    if (panel == m_model.lines.end() || panel->kind != GadgetKind::Panel || panel->activeTab == tabNumber) return false;
    Change change(*this);
    mutableLine(panel)->activeTab = tabNumber;
    m_batch.panelPageChanged(*panel);
    return true;
}

bool Project::revealObject(Line object) {
    if (object == m_model.lines.end() || !object->isObject) return false;
    std::unordered_map<int32_t, Line> owners;
    // A tab's page is its place among its Panel's tabs, counted on the way.
    std::unordered_map<const DesignLine*, int> pages;
    std::unordered_map<uint64_t, int> tabs;
    const auto& lines = m_model.lines;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->isObject && it->containerId) owners.emplace(it->containerId, it);  // the first line wins
        if (it->kind == GadgetKind::PanelTab)
            pages.emplace(&*it, ++tabs[(uint64_t(uint32_t(it->windowNumber)) << 32) | uint32_t(it->parentId)]);
    }
    Change change(*this);
    bool changed = false;
    // Up from the object: each tab on the way shows its page in its Panel.
    std::unordered_set<int32_t> seen;
    Line at = object;
    while (true) {
        if (at->kind == GadgetKind::PanelTab) {
            auto panel = owners.find(at->parentId);
            if (panel != owners.end()) changed |= showPanelPage(panel->second, pages[&*at]);
        }
        auto up = owners.find(at->parentId);
        if (at->parentId == 0 || up == owners.end() || !seen.insert(at->parentId).second) break;
        at = up->second;
    }
    return changed;
}

void Project::updateHiddenMarks() { fw::updateHiddenMarks(m_model); }

std::vector<TreeEntry> Project::objectTree(bool keepStates) { return rebuildObjectTree(m_model, m_toolkit, keepStates); }

}  // namespace fw
