// The properties panel's fields as an object holds them, for tests that
// change one field through the door the way the panel does, and the line of
// an object found by its name.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/design/project.h"
#include "core/model/design_line.h"

namespace fw::test {

// A ScrollArea's inner size is left out: it changes only when asked.
inline Project::ObjectFields fieldsOf(const DesignLine& l) {
    return {bool(l.useAny), l.constant, l.caption, l.toolTip, l.balloonTitle, l.x, l.y, l.width, l.height,
            l.minimum, l.maximum, l.balloonIcon, std::nullopt, std::nullopt};
}

// The object's line; fails the test when the project has no such object.
inline Project::Line objectNamed(const Project& project, const std::string& constant) {
    const auto& lines = project.model().lines;
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (it->isObject && it->constant == constant) return it;
    ADD_FAILURE() << "no object " << constant;
    return lines.end();
}

}  // namespace fw::test
