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

// Why a name given to an object or a window is not taken; it then keeps the
// name it had.
enum class NameRefusal {
    None,
    Empty,     // nothing, or nothing but the "#" of a constant
    NotAName,  // the reader would not read it back as this object's name
    Keyword,   // a variable named like a keyword of the language
    Taken,     // the file uses it already, hand-written lines included
};

// What the letters of a name alone refuse: a name is an ASCII letter and
// then ASCII letters, digits and "_", with one "#" in front in constant
// form; a variable is not a keyword of the language (in any letter case).
// Taken names and the reader's view are the project's to judge.
NameRefusal spellingRefusal(std::string_view name, bool useAny);

// A text the user gives a caption, title, tip, font or picture file, as it
// may go into the source: every line break, tab and other control character
// dropped (a line break would end the line in the middle of its call), and,
// for a text written between double quotes, the double quotes too (nothing
// escapes them there). `quoted` is false only for a caption the line holds
// as code (a Scintilla's callback), which also loses the ";" and the lone
// ":" standing outside double quotes.
std::string sourceText(std::string_view text, bool quoted = true);
// Whether the kind's line holds its caption as code rather than between
// double quotes (a Calendar's expression, a Scintilla's callback).
bool captionIsCode(GadgetKind kind);
// Whether sourceText drops the character (a Unicode code point; every
// character it drops is ASCII).
bool isDroppedFromSource(char32_t c, bool quoted = true);


// The fields the panel enables for an object: what its kind may edit, the
// balloon fields only when the project uses balloon tips, and nothing but
// Lock while it is locked.
uint32_t enabledPropertyFields(const DesignLine& object, bool balloonTips);
// The fields of a design window: everything but Any, Min, Max, the font
// and the tips.
uint32_t enabledWindowFields();
// Whether the panel shows the "..." picture button for the kind.
bool showsPictureBrowse(GadgetKind kind);

// Whether a ScrollArea's inner width or height, as its line holds it, is a
// plain number (or missing) that the properties may rewrite; anything else
// is an expression of the user's.
bool isInnerSizeNumber(std::string_view held);

// The flag value the flag list gives after the user ticked or unticked an
// item: `ticks` holds the state of each item, in the order of the kind's
// rows; a newly ticked item first unticks the items it excludes (ticks are
// corrected in place). Terms the table does not know are kept by the
// caller.
uint32_t flagsFromTicks(const FlagTable& table, GadgetKind kind, uint32_t oldFlags, std::vector<bool>& ticks);

}  // namespace fw
