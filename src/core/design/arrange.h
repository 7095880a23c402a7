// Aligning, sizing, spacing and centring a selection of objects.
//
// The rules, as pure functions over rectangles in window coordinates; the
// door's Project::arrange applies them to the selected objects of the current
// window as one undo step.
//
// - Align and match take the reference from the primary object: the one of
//   the selection clicked last (a plain click or a Ctrl+click that added it).
//   A selection made with the rubber band, or whose last-clicked object left
//   it, takes the first selected object in the file as its primary.
// - Distribute keeps the outermost two objects where they are and spaces the
//   ones between with equal gaps, in the order of their left (top) edges.
// - Centre moves the selection as one block to the middle of its parent's
//   inside (window, container, panel page, scroll area).
// - Objects that cannot move (locked, fixed by their kind, or with the field
//   written as code in the file) stay where they are; a locked primary is
//   still the reference. Distribute and centre leave them out altogether.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/design/surface.h"

namespace fw {

enum class Arrange : uint8_t {
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    AlignCentre,  // the same centre across: one above the other
    AlignMiddle,  // the same centre down: side by side
    MatchWidth,
    MatchHeight,
    MatchSize,
    DistributeAcross,
    DistributeDown,
    CentreAcross,
    CentreDown,
};

inline constexpr Arrange kArrangements[] = {
    Arrange::AlignLeft,   Arrange::AlignRight,  Arrange::AlignTop,         Arrange::AlignBottom,
    Arrange::AlignCentre, Arrange::AlignMiddle, Arrange::MatchWidth,       Arrange::MatchHeight,
    Arrange::MatchSize,   Arrange::DistributeAcross, Arrange::DistributeDown, Arrange::CentreAcross,
    Arrange::CentreDown,
};

// What an arrangement changes: the place, the size, or both.
bool arrangementResizes(Arrange op);

struct ArrangedObject {
    Rect rect;
    bool movable = true;
};

// How many objects an arrangement needs before it can act: align and match
// two (the primary and one more), distribute three, centre one.
std::size_t objectsNeeded(Arrange op);

// The rectangles after the arrangement, one for each object, in the same
// order; an object that cannot move keeps its rectangle. `primary` indexes
// the reference object; `inside` is the parent's inside, for centring.
std::vector<Rect> arranged(Arrange op, const std::vector<ArrangedObject>& objects, std::size_t primary,
                           const Rect& inside);

}  // namespace fw
