// Which objects lie on a panel page that is not shown.
//
// An object is hidden when some tab item on its way up to the window is not
// its Panel's shown tab (`activeTab`). The walk up goes through every
// container, so a Panel nested in a Container on a hidden page hides its own
// pages too. Files may nest hundreds of panels: nothing here recurses.
#pragma once

#include <cstdint>

#include "core/model/design_model.h"

namespace fw {

// Recomputes `hidden` of every object line; returns how many marks changed.
int updateHiddenMarks(DesignModel& model);

}  // namespace fw
