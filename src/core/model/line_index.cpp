/*
 * Fills three tables in one pass over the lines and answers every later query from them; a number
 * or name that was never entered gives nullptr or an empty span.
 */
#include "core/model/line_index.h"

namespace fw {

LineIndex::LineIndex(const DesignModel& model) {
    for (const DesignLine& line : model.lines) {
        // An entry already present stays when emplace meets its key again, so the earliest line
        // wins for duplicates. Zero is never entered, so asking for it finds nothing.
        if (line.containerId != 0) m_containers.emplace(line.containerId, &line);
        if (line.parentId != 0) m_children[line.parentId].push_back(&line);
        if (line.isObject && !line.constant.empty() && line.kind != GadgetKind::PanelTab &&
            line.kind != GadgetKind::ListIconColumn && line.kind != GadgetKind::Window)
            m_names.emplace(std::make_pair(line.windowNumber, line.constant), &line);
    }
}

const DesignLine* LineIndex::container(int32_t containerId) const {
    auto it = m_containers.find(containerId);
    return it == m_containers.end() ? nullptr : it->second;
}

std::span<const DesignLine* const> LineIndex::children(int32_t containerId) const {
    auto it = m_children.find(containerId);
    if (it == m_children.end()) return {};
    return it->second;
}

const DesignLine* LineIndex::objectNamed(int32_t windowNumber, const std::string& constant) const {
    auto it = m_names.find({windowNumber, constant});
    return it == m_names.end() ? nullptr : it->second;
}

}  // namespace fw
