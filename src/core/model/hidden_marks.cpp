#include "core/model/hidden_marks.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fw {

namespace {

// What a container's content inherits: 1 when the container itself is
// hidden or is a tab that is not shown.
class ContentMarks {
public:
    // Gathers the object lines on the way, so that marking them walks a
    // vector and not the list again.
    ContentMarks(CurrentList<DesignLine>& lines, std::vector<DesignLine*>& objects) {
        for (DesignLine& l : lines) {
            if (!l.isObject) continue;
            objects.push_back(&l);
            if (l.containerId) m_owner.emplace(l.containerId, &l);  // the first line wins
            // A tab's page is its place among its Panel's tabs.
            if (l.kind == GadgetKind::PanelTab) m_page.emplace(&l, ++m_tabs[tabsKey(l)]);
        }
    }

    uint8_t of(int32_t containerId) {
        if (containerId == 0) return 0;
        if (auto known = m_marks.find(containerId); known != m_marks.end()) return known->second;
        // Walk up until a known mark (or the window) and come back down.
        std::vector<int32_t> path;
        int32_t at = containerId;
        uint8_t above = 0;
        while (at != 0) {
            if (auto known = m_marks.find(at); known != m_marks.end()) {
                above = known->second;
                break;
            }
            auto owner = m_owner.find(at);
            if (owner == m_owner.end()) break;
            // A container that contains itself, however far round, ends the walk.
            m_marks.emplace(at, 0);
            path.push_back(at);
            at = owner->second->parentId;
        }
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            const DesignLine& owner = *m_owner.at(*it);
            above = above || isShownNot(owner);
            m_marks[*it] = above;
        }
        // A parent no line owns (its container is gone) hides nothing.
        const auto marked = m_marks.find(containerId);
        return marked == m_marks.end() ? above : marked->second;
    }

    // A tab item that is not its Panel's shown tab.
    bool isShownNot(const DesignLine& line) const {
        if (line.kind != GadgetKind::PanelTab) return false;
        auto panel = m_owner.find(line.parentId);
        if (panel == m_owner.end() || panel->second->kind != GadgetKind::Panel) return false;
        if (line.windowNumber != panel->second->windowNumber) return true;  // on no page of its preview
        auto page = m_page.find(&line);
        return page == m_page.end() || page->second != panel->second->activeTab;
    }

private:
    static uint64_t tabsKey(const DesignLine& tab) {
        return (uint64_t(uint32_t(tab.windowNumber)) << 32) | uint32_t(tab.parentId);
    }

    std::unordered_map<int32_t, const DesignLine*> m_owner;
    std::unordered_map<uint64_t, int> m_tabs;
    std::unordered_map<const DesignLine*, int> m_page;
    std::unordered_map<int32_t, uint8_t> m_marks;
};

}  // namespace

int updateHiddenMarks(DesignModel& model) {
    std::vector<DesignLine*> objects;
    ContentMarks marks(model.lines, objects);
    int changed = 0;
    for (DesignLine* line : objects) {
        DesignLine& l = *line;
        const uint8_t hidden = (marks.of(l.parentId) || marks.isShownNot(l)) ? 1 : 0;
        if (l.hidden != hidden) {
            l.hidden = hidden;
            ++changed;
        }
    }
    return changed;
}

}  // namespace fw
