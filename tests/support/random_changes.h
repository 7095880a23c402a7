// Seeded random changes of a design through the project's door, for tests
// that check a property after each of many changes (undo, re-indenting).
#pragma once

#include <random>

#include "support/project_builder.h"

namespace fw::test {

// One random change of the design: drawing, moving, nudging, deleting,
// captions, items, locks, fonts, windows, pictures, options and renames
// (some switching the name's form). Nothing happens when the dice pick a
// change that cannot act now.
void randomChange(ProjectBuilder& p, std::mt19937& rng);

}  // namespace fw::test
