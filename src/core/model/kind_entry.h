// Named kinds with their constant-name masks and name counters, and the
// drawing of new unique constant names from them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/current_list.h"
#include "core/model/design_line.h"
#include "core/model/gadget_kind.h"

namespace fw {

struct KindEntry {
    int32_t kind = 0;
    int32_t counter = 0;  // names drawn from this entry's mask
    std::string label;    // the kind's label in the user's language; the settings key of the mask
    std::string mask;     // a name with one "*" where the number goes
};

// The 31 entries in their fixed order with the default masks and counter 0.
// `label` turns the English label into the user's language (identity when empty).
std::vector<KindEntry> makeKindEntries(const std::function<std::string(std::string_view)>& label = {});

KindEntry* findKindEntry(std::vector<KindEntry>& entries, GadgetKind kind);

// Whether a name is taken already.
using NameTaken = std::function<bool(const std::string&)>;

// A new name for an object of the kind that `taken` does not know. Every
// entry sharing the kind's mask advances with it. In #KX_Any form the name
// loses its "#". Returns "" when the kind has no entry.
std::string nextConstantName(std::vector<KindEntry>& entries, const NameTaken& taken, GadgetKind kind, bool useAny);

void resetCounters(std::vector<KindEntry>& entries);
// After reading a project: counts every object's name towards the mask its
// first part gives ("#Button_3" and "Button_x" both count for "#Button_*").
void recomputeCounters(std::vector<KindEntry>& entries, const CurrentList<DesignLine>& lines);
// The same for one object's name.
void countName(std::vector<KindEntry>& entries, std::string_view constant);

}  // namespace fw
