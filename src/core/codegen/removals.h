// What a deleted object leaves in the file besides its own line, removed for
// a whole selection at once: its picture's embedding lines, its enumeration
// entry or "Global" name, its event procedure and registration lines, and its
// SetGadgetFont line.
//
// Removing them object by object walks the line list several times per
// object. The index walks it once, remembering where each kind of line
// stands under the name it serves, and then answers each object from what it
// remembers. Lines still go one by one, in the order the object-by-object
// removal takes them, through the list's own erase, so that the current line
// moves as it always did; the index only replaces the looking.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/model/design_model.h"

namespace fw {

// What removing one name from the text of a "Global" line did.
enum class GlobalFieldRemoval { NotThere, Removed, LineEmptied };

// Removes the field that is exactly `name` from a "Global" line's text; a
// line left declaring nothing keeps its comment, or is to go (LineEmptied,
// text untouched).
GlobalFieldRemoval removeGlobalField(std::string& text, std::string_view name);

class RemovalIndex {
public:
    using LineIter = DesignModel::LineIter;

    // One walk over the model's lines. No line may be added while the index
    // lives; lines go only through erase() here.
    explicit RemovalIndex(DesignModel& model);

    // The lines the object at `object` leaves besides its own line (which
    // stays). Leaves the current line as it found it.
    void removeObjectLines(LineIter object);

    // The lines as they stood when the index was made, in list order. A
    // line is named by its place here: the iterator of an erased line may
    // be neither copied nor looked through, so ask erasedAt() first.
    std::size_t size() const { return m_lines.size(); }
    const LineIter& line(std::size_t position) const { return m_lines[position]; }
    bool erasedAt(std::size_t position) const;

    // Erases a line through the list and forgets it.
    LineIter erase(LineIter line);
    // The line's place in the list as it was when the index was made.
    std::size_t positionOf(const DesignLine& line) const;

    // The places of the object's descendants in list order, as a forward
    // walk from it over the lines of its window finds them: a line belongs
    // when its parent is the object's container or that of a line found
    // before it.
    std::vector<std::size_t> descendantsOf(LineIter object) const;

    // The object lines of a window carrying the name, in list order.
    std::vector<LineIter> objectsNamed(int32_t window, const std::string& name);

    // The declarations' marks, once, when removals moved them.
    void finish();

private:
    // Whether another object left that can carry a font has the object's name.
    bool sharesFontName(const DesignLine& object);
    // Whether the line is an object or window line whose name a "Global"
    // line declares.
    bool ownsDeclaredName(const DesignLine& line) const;

    using Positions = std::vector<std::size_t>;
    struct Cursor {
        Positions positions;
        std::size_t next = 0;
    };
    // The lines of one kind under the hash of the name each serves, sorted
    // by hash and then by place. A hash only points at candidates: each is
    // told by its own text when asked, so no key is copied out of a line and
    // none outlives its line.
    enum Table : std::size_t { Entries, Headers, Registrations, FontLines, Loadings, Labels, TableCount };
    struct Keyed {
        std::size_t hash;
        std::size_t position;
        bool operator<(const Keyed& o) const { return hash != o.hash ? hash < o.hash : position < o.position; }
    };

    const LineIter& at(std::size_t position) const { return m_lines[position]; }
    void add(Table table, std::string_view key, std::size_t position);
    // A line's key in the table, from its text as it stands.
    static std::string_view keyOf(Table table, std::string_view text);
    // The lines still there whose key in the table is `name`, in list order;
    // with `first`, only the first of them.
    std::vector<std::size_t> keyed(Table table, std::string_view name, bool first) const;
    // The first line still there among the positions, from the cursor on.
    std::size_t firstLeft(Cursor& cursor) const;
    void removeEnumerationEntry(const std::string& name);
    void removeGlobalName(std::string_view name);
    void removeEmbeddedImage(const DesignLine& object);
    void removeGadgetEvent(const std::string& name);
    void removeFontLine(const std::string& constant);
    void countImage(const DesignLine& line, int by);

    DesignModel& m_model;
    std::vector<LineIter> m_lines;
    // The lines' addresses, compared only: an erased line is never read.
    std::vector<const DesignLine*> m_addresses;
    // Place by address, made on the first question about a place.
    mutable std::vector<std::pair<const DesignLine*, std::size_t>> m_byAddress;
    std::unordered_set<const DesignLine*> m_erased;
    std::vector<Keyed> m_keyed[TableCount];
    std::unordered_map<std::string, Cursor> m_globals;
    std::unordered_map<std::string, Positions> m_objects;
    std::unordered_map<unsigned long long, Positions> m_children;
    // Picture objects still there, by what keeps another's embedding lines.
    std::unordered_map<std::string, int> m_shownFiles, m_imageVariables;
    bool m_reindex = false;
    bool m_objectsKnown = false;
};

}  // namespace fw
