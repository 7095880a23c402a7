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
//
// Lines are remembered by record, not by index: a change may insert or
// remove lines above one it announced. The line list tells the batch which
// records came and went; a listener that takes the step as one record
// (ChangeRecord) gets it so. For the others the indexes are taken when the
// batch is passed on, and a line removed meanwhile is not announced.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/design/change_record.h"
#include "core/model/current_list.h"
#include "core/model/design_line.h"
#include "core/model/lines_by_name.h"
#include "core/toolkit.h"

namespace fw {

class ChangeBatch : public ModelListener {
public:
    ChangeBatch(ModelListener& target, CurrentList<DesignLine>& lines) : m_target(target), m_list(lines) {
        lines.keepComings();
        // Only an object that holds others or is a page decides, by going,
        // whether other objects are hidden.
        lines.watchErasures([this](const DesignLine& l) {
            if (l.isObject && (l.containerId != 0 || l.kind == GadgetKind::PanelTab)) m_holderWent = true;
        });
    }

    // The announcements by index, as the generator's operations make them.
    void lineTextChanged(std::size_t lineIndex) override { note(m_lines, lineIndex); }
    void recordTextChanged(const DesignLine& line, const std::function<std::size_t()>&) override {
        add(m_lines, &line);
    }
    void linesChanged() override { m_allLines = true; }
    void objectTreeChanged() override { m_tree = true; }
    void previewNeeded(std::size_t lineIndex) override { note(m_previews, lineIndex); }
    void previewRemoved(int32_t widget) override;
    void previewFontChanged(std::size_t lineIndex) override { note(m_fonts, lineIndex); }
    void fontAdded(int fontNumber) override { m_fontsAdded.push_back(fontNumber); }
    void eventProcedureAdded(const std::string& name) override { m_procedures.push_back(name); }
    void windowTitleChanged() override { m_title = true; }
    void projectReplaced() override { m_replaced = true; }
    void windowAdded(int32_t windowNumber) override { m_windowsAdded.push_back(windowNumber); }
    void windowGeometryChanged(int32_t windowNumber) override { m_windowGeometry.push_back(windowNumber); }
    void geometryChanged(std::size_t lineIndex) override { note(m_geometry, lineIndex); }
    void selectionChanged() override { m_selection = true; }
    void panelPageChanged(std::size_t lineIndex) override { note(m_pages, lineIndex); }
    void projectChanged(bool changed) override {
        m_changedFlag = true;
        m_changed = changed;
    }
    void projectEdited() override { m_edited = true; }
    // The current window is another one than when the step began.
    void currentWindowChanged() { m_currentWindow = true; }

    // The same by record, for the door, which holds the lines themselves.
    void lineTextChanged(const DesignLine& line) { add(m_lines, &line); }
    void previewNeeded(const DesignLine& line) { add(m_previews, &line); }
    void geometryChanged(const DesignLine& line) { add(m_geometry, &line); }
    void panelPageChanged(const DesignLine& line) { add(m_pages, &line); }

    // Where a line stands, from a caller that knows it already: while no
    // line comes or goes before the batch is passed on, it saves looking.
    void knowIndex(const DesignLine& line, std::size_t index);

    // The index of lines by name the batch keeps up to date with each
    // step's record, before anyone hears of it.
    void setLineIndex(LinesByName* index) { m_index = index; }
    // Calls f with each line announced so far in the change under way.
    template <class F>
    void forEachAnnounced(F&& f) const {
        for (const Lines* group : {&m_lines, &m_previews, &m_fonts, &m_geometry, &m_pages})
            for (const DesignLine* line : *group) f(line);
    }

    // Whether the whole text is to be refreshed (lines came or went).
    bool refreshesWholeText() const { return m_allLines || m_replaced; }
    // Whether lines came or went, a panel shows another page, or a step
    // played back may have done either: which objects are hidden may have
    // changed. A new caption or name alone changes none.
    bool movesPanelPages() const { return m_moved || m_replaced || !m_pages.empty() || m_list.hasComings(); }
    // The same, narrowed to what decides for objects other than those that
    // came: anything but objects standing on their window that hold nothing,
    // lines of code, and objects that held nothing going. When only those
    // came and went, the objects that came are shown and nothing else
    // changed (see showObjectsThatCame).
    bool movesOtherObjects() const;
    // Marks the objects that came as shown; for a change movesOtherObjects
    // says no to.
    void showObjectsThatCame() const;
    // The change may have put objects elsewhere without lines coming or
    // going (a step played back).
    void objectsMayHaveMoved() { m_moved = true; }
    // Passes everything on: as one ChangeRecord to a listener that takes
    // it, else in this order: a replaced project (which makes
    // every other fact about previews, lines and the tree redundant), then
    // removed previews, added windows, window geometry, needed previews,
    // preview fonts, object geometry, shown panel pages, fonts added, event
    // procedures, line texts (unless the whole text is refreshed), the whole
    // text, the tree, the selection, the title, the changed flag. Empties
    // the batch.
    void flush();

private:
    using Lines = std::vector<const DesignLine*>;
    void note(Lines& into, std::size_t index);
    void add(Lines& into, const DesignLine* line);

    ModelListener& m_target;
    CurrentList<DesignLine>& m_list;
    LinesByName* m_index = nullptr;
    Lines m_lines, m_previews, m_fonts, m_geometry, m_pages;
    std::vector<int32_t> m_removed, m_windowsAdded, m_windowGeometry;
    std::vector<int> m_fontsAdded;
    std::vector<std::string> m_procedures;
    std::unordered_map<const DesignLine*, std::size_t> m_known;
    unsigned long long m_knownVersion = 0;
    bool m_allLines = false, m_tree = false, m_title = false, m_replaced = false, m_selection = false;
    bool m_changedFlag = false, m_changed = false, m_edited = false, m_currentWindow = false, m_moved = false;
    bool m_holderWent = false;
};

}  // namespace fw
