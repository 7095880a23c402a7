/*
 * Creates windows in the design model and changes their geometry, keeping the window record and
 * its line of code in step. In both functions the record changes first, then the code lines, and
 * the listener hears of a change once the model holds it. Callers refer to a window by number, not
 * by its place in the list.
 */
#include "core/design/windows.h"

#include <algorithm>
#include <iterator>

#include "core/codegen/source_file.h"
#include "core/toolkit.h"

namespace fw {

int32_t addDesignWindow(DesignModel& model, const std::string& title, int16_t x, int16_t y, int16_t width,
                        int16_t height, uint32_t flags, ModelListener& listener, const NameTaken& taken) {
    DesignWindow w;
    // Numbers 1 and 4 give 5: the gap is not filled, so a new window never shares a number with
    // one still in the list.
    for (const DesignWindow& other : model.windows) w.number = std::max(w.number, other.number);
    ++w.number;
    // As drawn objects take it: only the value 1 means the #KX_Any form.
    w.useAny = model.options.useAnyMode == 1 ? 1 : 0;
    // Reads useAny, so the form must be settled before the name is chosen.
    w.constant = nextConstantName(model.catalog.entries, taken, GadgetKind::Window, w.useAny == 1);
    w.title = title;
    w.x = x, w.y = y, w.width = width, w.height = height;
    w.flagBits = flags;
    model.windows.append(w);
    model.currentWindowNumber = w.number;
    addWindowBlock(model, w);
    listener.windowAdded(w.number);
    listener.linesChanged();
    listener.objectTreeChanged();
    return w.number;
}

bool setWindowGeometry(DesignModel& model, int32_t windowNumber, int16_t x, int16_t y, int16_t width,
                       int16_t height, ModelListener& listener) {
    auto window = std::find_if(model.windows.begin(), model.windows.end(),
                               [&](const DesignWindow& w) { return w.number == windowNumber; });
    if (window == model.windows.end()) return false;
    if (window->x == x && window->y == y && window->width == width && window->height == height) return false;
    window->x = x, window->y = y, window->width = width, window->height = height;
    CurrentGuard<DesignLine> guard(model.lines);
    std::size_t index = 0;
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it, ++index)
        if (it->kind == GadgetKind::Window && it->windowLine == windowNumber) {
            // renderWindowLine receives no line, so the one to render is handed over as the list's
            // current line.
            model.lines.setCurrent(it);
            if (renderWindowLine(model)) listener.lineTextChanged(index);
        }
    listener.windowGeometryChanged(windowNumber);
    return true;
}

}  // namespace fw
