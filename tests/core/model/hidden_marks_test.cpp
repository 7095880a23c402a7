#include "core/model/hidden_marks.h"

#include <gtest/gtest.h>

#include "core/model/design_model.h"

namespace fw {
namespace {

DesignLine object(GadgetKind kind, int32_t containerId, int32_t parentId) {
    DesignLine l;
    l.isObject = 1;
    l.kind = kind;
    l.windowNumber = 1;
    l.containerId = containerId;
    l.parentId = parentId;
    return l;
}

// An object whose container no line owns any more (its container's line
// went, the object's stayed) is on no hidden page: it shows, and marking
// stops neither at it nor at the objects after it. Marking threw before.
TEST(HiddenMarks, AParentNoLineOwnsHidesNothing) {
    DesignModel m;
    m.lines.append(object(GadgetKind::Button, 0, 7));
    m.lines.append(object(GadgetKind::Container, 3, 0));
    m.lines.append(object(GadgetKind::Button, 0, 3));
    m.lines.append(object(GadgetKind::Button, 0, 7));
    EXPECT_NO_THROW(updateHiddenMarks(m));
    for (const DesignLine& l : m.lines) EXPECT_EQ(l.hidden, 0);
}

}  // namespace
}  // namespace fw
