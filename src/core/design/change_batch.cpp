#include "core/design/change_batch.h"

#include <algorithm>

namespace fw {

void ChangeBatch::previewRemoved(int32_t widget) {
    if (widget != 0 && std::find(m_removed.begin(), m_removed.end(), widget) == m_removed.end())
        m_removed.push_back(widget);
}

bool ChangeBatch::isEmpty() const {
    return m_lines.empty() && m_previews.empty() && m_fonts.empty() && m_geometry.empty() &&
           m_windowGeometry.empty() && m_removed.empty() && m_windowsAdded.empty() && m_fontsAdded.empty() &&
           m_procedures.empty() && !m_allLines && !m_tree && !m_title && !m_replaced && !m_selection &&
           !m_changedFlag;
}

void ChangeBatch::flush() {
    // Take everything out first: the listener may start another change.
    auto lines = std::move(m_lines);
    auto previews = std::move(m_previews);
    auto fonts = std::move(m_fonts);
    auto geometry = std::move(m_geometry);
    auto windowGeometry = std::move(m_windowGeometry);
    auto removed = std::move(m_removed);
    auto windowsAdded = std::move(m_windowsAdded);
    auto fontsAdded = std::move(m_fontsAdded);
    auto procedures = std::move(m_procedures);
    const bool allLines = m_allLines, tree = m_tree, title = m_title, replaced = m_replaced;
    const bool selection = m_selection, changedFlag = m_changedFlag, changed = m_changed;
    m_lines.clear(), m_previews.clear(), m_fonts.clear(), m_geometry.clear(), m_windowGeometry.clear();
    m_removed.clear(), m_windowsAdded.clear(), m_fontsAdded.clear(), m_procedures.clear();
    m_allLines = m_tree = m_title = m_replaced = m_selection = m_changedFlag = m_changed = false;

    if (replaced) {
        m_target.projectReplaced();
    } else {
        for (int32_t widget : removed) m_target.previewRemoved(widget);
        for (int32_t number : windowsAdded) m_target.windowAdded(number);
        for (int32_t number : windowGeometry) m_target.windowGeometryChanged(number);
        for (std::size_t index : previews) m_target.previewNeeded(index);
        // A preview made again already carries its font and its place.
        for (std::size_t index : fonts)
            if (!previews.count(index)) m_target.previewFontChanged(index);
        for (std::size_t index : geometry)
            if (!previews.count(index)) m_target.geometryChanged(index);
        for (int number : fontsAdded) m_target.fontAdded(number);
        for (const std::string& name : procedures) m_target.eventProcedureAdded(name);
        if (allLines)
            m_target.linesChanged();
        else
            for (std::size_t index : lines) m_target.lineTextChanged(index);
        if (tree) m_target.objectTreeChanged();
    }
    if (selection) m_target.selectionChanged();
    if (title) m_target.windowTitleChanged();
    if (changedFlag) m_target.projectChanged(changed);
}

}  // namespace fw
