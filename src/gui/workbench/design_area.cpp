/*
 * Picks the layout's concrete class and keeps the list of canvases by window number that both
 * layouts share.
 */
#include "gui/workbench/design_area.h"

#include <algorithm>

#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/panel_design_area.h"

namespace fw::gui {

DesignArea* DesignArea::create(DesignLayout layout, QWidget* parent) {
    if (layout == DesignLayout::Mdi) return new MdiDesignArea(parent);
    return new PanelDesignArea(parent);
}

DesignArea::DesignArea(QWidget* parent) : QWidget(parent) {}

Canvas* DesignArea::canvas(int number) const {
    for (const auto& [n, canvas] : m_canvases)
        if (n == number) return canvas;
    return nullptr;
}

std::vector<int> DesignArea::windowNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(m_canvases.size());
    for (const auto& entry : m_canvases) numbers.push_back(entry.first);
    return numbers;
}

// The new grid is stored before the canvases are told to repaint, and the signal goes last, so its
// receivers find grid() up to date.
void DesignArea::refreshGrid(bool visible, int step) {
    m_grid.visible = visible;
    m_grid.step = step;
    for (const auto& entry : m_canvases) entry.second->update();
    emit gridRefreshed();
}

// Dropping an old entry first keeps one canvas per number; a number remembered again moves to the
// end of the order.
void DesignArea::rememberCanvas(int number, Canvas* canvas) {
    forgetCanvas(number);
    m_canvases.emplace_back(number, canvas);
}

void DesignArea::forgetCanvas(int number) {
    std::erase_if(m_canvases, [number](const auto& entry) { return entry.first == number; });
}

}  // namespace fw::gui
