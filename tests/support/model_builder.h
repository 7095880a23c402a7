// Small helpers to lay out a model in tests the way the designer keeps it.
#pragma once

#include <string>

#include "core/model/design_model.h"
#include "core/model/kind_traits.h"

namespace fw::test {

// Appends a window with its open line and the end of its gadget list.
inline void addWindow(DesignModel& m, int32_t number, const std::string& constant, const std::string& title = "") {
    DesignWindow w;
    w.number = number;
    w.constant = constant;
    w.title = title;
    m.windows.append(w);
    DesignLine open;
    open.kind = GadgetKind::Window;
    open.windowNumber = number;
    open.windowLine = uint8_t(number);
    open.constant = constant;
    m.lines.append(open);
    DesignLine end;
    end.kind = GadgetKind::GadgetListEnd;
    end.windowNumber = number;
    m.lines.append(end);
}

// An object line with the traits its kind carries once its preview exists.
inline DesignLine object(GadgetKind kind, int32_t window, const std::string& constant, int32_t parentId = 0,
                         int32_t containerId = 0) {
    DesignLine l;
    l.kind = kind;
    l.isObject = 1;
    l.windowNumber = window;
    l.constant = constant;
    l.parentId = parentId;
    l.containerId = containerId;
    l.traits = traitsOf(kind);
    return l;
}

inline DesignLine closeList(int32_t window, int32_t closes) {
    DesignLine l;
    l.kind = GadgetKind::CloseGadgetList;
    l.windowNumber = window;
    l.parentId = closes;
    l.traits = traitsOf(GadgetKind::CloseGadgetList);
    l.text = "CloseGadgetList()";
    return l;
}

// Appends before the end of the window's gadget list, in order.
inline DesignModel::LineIter put(DesignModel& m, DesignLine line) {
    auto end = m.lines.begin();
    for (auto it = m.lines.begin(); it != m.lines.end(); ++it)
        if (it->kind == GadgetKind::GadgetListEnd && it->windowNumber == line.windowNumber) end = it;
    return m.lines.insert(end, std::move(line));
}

}  // namespace fw::test
