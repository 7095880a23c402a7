// Building a line list from plain texts and reading its texts back, for
// tests of the operations that insert and rewrite source lines.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/model/design_model.h"

namespace fw::test {

// Appends one ordinary line per text; the last one becomes current.
inline void appendTexts(DesignModel& m, std::initializer_list<std::string> texts) {
    for (const std::string& t : texts) {
        DesignLine l;
        l.text = t;
        m.lines.append(l);
    }
}

inline std::vector<std::string> lineTexts(const DesignModel& m) {
    std::vector<std::string> out;
    for (const DesignLine& l : m.lines) out.push_back(l.text);
    return out;
}

// The texts of the lines a save would write: no gadget-list ends, no hidden
// first columns.
inline std::vector<std::string> writtenTexts(const DesignModel& m) {
    std::vector<std::string> out;
    for (const DesignLine& l : m.lines)
        if (l.kind != GadgetKind::GadgetListEnd && !l.firstColumn) out.push_back(l.text);
    return out;
}

// The n-th line (0-based).
inline DesignModel::LineIter lineAt(DesignModel& m, std::size_t n) {
    auto it = m.lines.begin();
    std::advance(it, n);
    return it;
}

}  // namespace fw::test
