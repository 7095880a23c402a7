// What building every preview does to a model that was read, for comparing
// it with a model the designer built with its previews.
#pragma once

#include <string>
#include <unordered_map>

#include "core/model/design_model.h"
#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"

namespace fw::test {

// Every object with a preview of its own takes its kind's traits (a Panel
// read from a file holds those of a panel being drawn until then). Tab pages
// and columns get no preview: their traits stay as read. The two children of
// a Splitter are marked as its children, unless they are Splitters.
inline void markPreviewsBuilt(DesignModel& m) {
    std::unordered_map<std::string, DesignLine*> byName;
    for (DesignLine& l : m.lines) {
        if (!l.isObject || lineShape(l.kind) != LineShape::Gadget) continue;
        l.traits = traitsOf(l.kind);
        byName.try_emplace(l.constant, &l);
    }
    for (const DesignLine& l : m.lines) {
        if (!l.isObject || l.kind != GadgetKind::Splitter) continue;
        for (const std::string& child : {l.splitFirst, l.splitSecond}) {
            auto it = byName.find(child);
            if (it != byName.end() && it->second->kind != GadgetKind::Splitter) it->second->splitChild = 1;
        }
    }
}

}  // namespace fw::test
