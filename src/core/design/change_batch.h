// Collects what one user-level change announces and tells the real listener
// once, when the change is complete.
//
// The operations a change is made of (render a line, add a declaration,
// write an event procedure...) each announce what they touched; a drawn
// object goes through several of them. The GUI must hear each fact once and
// only when the model is whole again, so the door of the project puts a
// batch between the operations and the listener: repeated announcements
// collapse, line refreshes are dropped when the whole viewer is refreshed
// anyway, and everything is passed on in one fixed order at the end.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/toolkit.h"

namespace fw {

class ChangeBatch : public ModelListener {
public:
    explicit ChangeBatch(ModelListener& target) : m_target(target) {}

    void lineTextChanged(std::size_t lineIndex) override { m_lines.insert(lineIndex); }
    void linesChanged() override { m_allLines = true; }
    void objectTreeChanged() override { m_tree = true; }
    void previewNeeded(std::size_t lineIndex) override { m_previews.insert(lineIndex); }
    void previewRemoved(int32_t widget) override;
    void previewFontChanged(std::size_t lineIndex) override { m_fonts.insert(lineIndex); }
    void fontAdded(int fontNumber) override { m_fontsAdded.push_back(fontNumber); }
    void eventProcedureAdded(const std::string& name) override { m_procedures.push_back(name); }
    void windowTitleChanged() override { m_title = true; }
    void projectReplaced() override { m_replaced = true; }
    void windowAdded(int32_t windowNumber) override { m_windowsAdded.push_back(windowNumber); }
    void windowGeometryChanged(int32_t windowNumber) override { m_windowGeometry.insert(windowNumber); }
    void geometryChanged(std::size_t lineIndex) override { m_geometry.insert(lineIndex); }
    void selectionChanged() override { m_selection = true; }
    void projectChanged(bool changed) override {
        m_changedFlag = true;
        m_changed = changed;
    }

    // Whether the whole text is to be refreshed (lines came or went).
    bool refreshesWholeText() const { return m_allLines || m_replaced; }
    // Whether anything was announced since the last flush.
    bool isEmpty() const;
    // Passes everything on, in this order: a replaced project (which makes
    // every other fact about previews, lines and the tree redundant), then
    // removed previews, added windows, window geometry, needed previews,
    // preview fonts, object geometry, fonts added, event procedures, line
    // texts (unless the whole text is refreshed), the whole text, the tree,
    // the selection, the title, the changed flag. Empties the batch.
    void flush();

private:
    ModelListener& m_target;
    std::set<std::size_t> m_lines, m_previews, m_fonts, m_geometry;
    std::set<int32_t> m_windowGeometry;
    std::vector<int32_t> m_removed, m_windowsAdded;
    std::vector<int> m_fontsAdded;
    std::vector<std::string> m_procedures;
    bool m_allLines = false, m_tree = false, m_title = false, m_replaced = false, m_selection = false;
    bool m_changedFlag = false, m_changed = false;
};

}  // namespace fw
