// The per-object trait bits consulted by the design surface and the
// properties panel. They are derived from the kind (traitsOf) whenever an
// object's preview is created and when a structural line is made.
#pragma once

#include <cstdint>

#include "core/model/gadget_kind.h"

namespace fw {

namespace KindTraits {
// A drawing that ends inside the object makes the new object its child; only
// when this bit and OpensList are both set.
constexpr uint32_t DropTarget = 0x1;
// The object is followed by its own gadget list: new siblings never go right after it.
constexpr uint32_t OpensList = 0x2;
// Group moves and resizes leave the object alone.
constexpr uint32_t FixedGeometry = 0x4;
// No selection handles and no drag outline.
constexpr uint32_t NoHandles = 0x20;
// The properties panel reads no constant or variable name for it.
constexpr uint32_t NoName = 0x100;
// Bits some kinds carry that nothing consults; they stay so that a record's
// trait value is what it has always been.
constexpr uint32_t Unconsulted8 = 0x8;
constexpr uint32_t Unconsulted80 = 0x80;
constexpr uint32_t Unconsulted200 = 0x200;
}  // namespace KindTraits

// True only when every bit of the composite trait is set.
constexpr bool hasTrait(uint32_t traits, uint32_t trait) { return (traits & trait) == trait; }
constexpr bool isDropTarget(uint32_t traits) {
    return hasTrait(traits, KindTraits::DropTarget | KindTraits::OpensList);
}

// Traits of a kind once its preview exists.
uint32_t traitsOf(GadgetKind kind);
// A Panel carries fewer traits while it is first drawn, before its preview exists.
constexpr uint32_t kPanelTraitsWhileDrawn = KindTraits::DropTarget | KindTraits::OpensList;

}  // namespace fw
