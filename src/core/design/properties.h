// What the fields of the properties panel do to the model, without the
// widgets: the name filter, which fields each kind may edit, and the flag
// list's exclusive items. The panel shows values and hands edits to the
// project's door (Project::applyObjectProperties and friends).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/design_line.h"
#include "core/model/flag_table.h"
#include "core/model/property_field.h"

namespace fw {

// "#" (nothing for a variable) and then, from the first ASCII letter on,
// the letters, digits and underscores of the text; everything else is
// dropped. "#3 Button_1!" gives "#Button_1", "2nd" gives "#nd".
std::string filterName(std::string_view text, bool useAny);


// The fields the panel enables for an object: what its kind may edit, the
// balloon fields only when the project uses balloon tips, and nothing but
// Lock while it is locked.
uint32_t enabledPropertyFields(const DesignLine& object, bool balloonTips);
// The fields of a design window: everything but Any, Min, Max, the font
// and the tips.
uint32_t enabledWindowFields();
// Whether the panel shows the "..." picture button for the kind.
bool showsPictureBrowse(GadgetKind kind);

// The flag value the flag list gives after the user ticked or unticked an
// item: `ticks` holds the state of each item, in the order of the kind's
// rows; a newly ticked item first unticks the items it excludes (ticks are
// corrected in place). Terms the table does not know are kept by the
// caller.
uint32_t flagsFromTicks(const FlagTable& table, GadgetKind kind, uint32_t oldFlags, std::vector<bool>& ticks);

}  // namespace fw
