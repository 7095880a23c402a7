// What one step changed, as the door of the project publishes it when the
// outermost change ends (and undo and redo for the step they replay).
//
// Lines are named by their records: a line that stood before the step and
// stands after it is the same record, at the same address, whatever came
// or went around it. A view keeps what it shows by record and applies the
// record: it takes out the blocks or items of the lines removed, puts in
// those of the lines inserted after the line each names, and rewrites those
// of the lines rewritten. Nobody counts positions in the list again, and
// nobody compares what it shows with the list to find out what changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/current_list.h"
#include "core/model/design_line.h"

namespace fw {

struct ChangeRecord {
    using LineIter = CurrentList<DesignLine>::const_iterator;
    struct Insertion {
        LineIter line;            // valid while the line lives
        const DesignLine* after;  // the line before it; nullptr: it is the first
    };

    // Another project took the place of the open one: everything is new,
    // and no other line or object list is filled.
    bool projectReplaced = false;
    // Lines that stood before the step and are gone. The addresses are the
    // names the lines had; nothing may be read through them.
    std::vector<const DesignLine*> linesRemoved;
    // Lines that came: each names a line that stood before the step or one
    // inserted earlier in this list (runs of new lines in list order).
    std::vector<Insertion> linesInserted;
    // Lines that stood before and still stand whose text or note changed,
    // each once, in the order the step touched them.
    std::vector<const DesignLine*> linesRewritten;

    // Previews: gone (by widget number), to be made again (caption, flags,
    // picture, anything but the place; new objects too), given another font,
    // moved or resized only, showing another page. Each object once; one
    // remade is in none of the later lists.
    std::vector<int32_t> previewsRemoved;
    std::vector<const DesignLine*> objectsRemade, objectFonts, objectsMoved, panelPages;
    std::vector<int32_t> windowsAdded, windowsMoved;
    std::vector<int> fontsAdded;
    std::vector<std::string> proceduresAdded;
    // A name the Objects viewer shows may have changed (objects that came
    // or went are in the line lists already).
    bool objectNames = false;
    bool windowTitles = false;
    // Which objects are selected, the current line or the current window
    // changed; the current window is another one.
    bool selection = false;
    bool currentWindow = false;
    std::optional<bool> changedFlag;
    bool edited = false;

    bool linesCameOrWent() const { return !linesRemoved.empty() || !linesInserted.empty(); }
};

// The records that came (live, in any order, each once) as insertions:
// each run of new lines follows the first line before it that is not new,
// so every insertion names a line that stood before or one placed earlier
// in the result.
std::vector<ChangeRecord::Insertion> orderInsertions(const CurrentList<DesignLine>& list,
                                                     const std::vector<ChangeRecord::LineIter>& came);

}  // namespace fw
