/*
 * Passes the keyboard and menu edits on to the project and keeps the shared flag for visible
 * handles in step with the outcome. Nudging needs that flag set beforehand; deleting clears it,
 * and selecting all or adding an item sets it, only when the project reports a result.
 */
#include "gui/design/surface_commands.h"

#include "core/design/project.h"
#include "gui/shell/designer.h"

namespace fw::gui {

SurfaceCommands::SurfaceCommands(Project& project, AppState& state, QObject* parent)
    : QObject(parent), m_project(project), m_state(state) {}

// Never below 1, even with a grid of 0.
int SurfaceCommands::moveStep() const { return m_state.surface.grid > 0 ? m_state.surface.grid : 1; }

bool SurfaceCommands::nudge(int dx, int dy, int dw, int dh) {
    if (!m_state.handlesShown) return false;
    const bool moved = m_project.nudge(dx, dy, dw, dh, m_state.surface);
    m_state.handlesShown = true;
    return moved;
}

bool SurfaceCommands::deleteSelection() {
    const bool deleted = m_project.deleteSelection();
    if (deleted) m_state.handlesShown = false;
    return deleted;
}

int SurfaceCommands::selectAll() {
    const int count = m_project.selectAll();
    if (count > 0) m_state.handlesShown = true;
    return count;
}

bool SurfaceCommands::addItem() {
    if (!m_project.addItem()) return false;
    m_state.handlesShown = true;
    return true;
}

}  // namespace fw::gui
