// The lines of a project by the names they use, so that a rename, a font
// line or a declaration is found among the few lines that name the object
// instead of among every line of the file.
//
// Each line is listed under every name its code uses (read as UsedNames
// reads them: in lower case, a constant with its "#"), under the names an
// object line carries in its fields (its own, a Splitter's two children),
// and under the container number it belongs to (its parentId), for the
// lines of a container and the end of its gadget list.
//
// Whoever holds the index tells it which lines came, went or were
// rewritten, as each step's record names them; it never walks the lines
// itself after it is built. A line keeps its old keys when it is
// rewritten: the lists are a superset, and whoever asks checks each line
// it is given. A line that went is never handed out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/model/current_list.h"
#include "core/model/design_line.h"

namespace fw {

class LinesByName {
public:
    using LineIter = CurrentList<DesignLine>::const_iterator;

    bool isBuilt() const { return m_built; }
    // Lists every line of the list; until then, and after forget(), the
    // index knows nothing.
    void build(const CurrentList<DesignLine>& lines);
    void forget();

    void lineCame(LineIter line);
    // A line that stood and still stands, with another text or other fields.
    void lineRewritten(const DesignLine* line);
    // The address is a name only: nothing is read through it.
    void lineWent(const DesignLine* line);

    // The lines standing when the index was last told, that may use the
    // name (any letter case; "#Name" for the constant), each once, but
    // those `skip` names (asked by address only, before anything is read
    // through it: a line gone since may be among them).
    using Skip = std::function<bool(const DesignLine*)>;
    void linesNaming(std::string_view name, std::vector<LineIter>& out, const Skip& skip = {});
    // The same for the lines whose parentId is the container number.
    void linesIn(int32_t container, std::vector<LineIter>& out, const Skip& skip = {});
    // Where a line listed stands; nullptr when it is not listed.
    const LineIter* find(const DesignLine* line) const;

private:
    void addKeys(LineIter line);
    void take(const std::string& key, std::vector<LineIter>& out, const Skip& skip);

    bool m_built = false;
    std::unordered_map<const DesignLine*, LineIter> m_live;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };
    std::unordered_map<std::string, std::vector<const DesignLine*>, Hash, Equal> m_lines;
};

// Asks for lines by name while a change may be under way, for the code
// that edits lines: the lines it hands out stand now. False when it cannot
// tell (and then the caller looks at every line).
class LineLookup {
public:
    using LineIter = CurrentList<DesignLine>::const_iterator;
    virtual ~LineLookup() = default;
    virtual bool linesNaming(std::string_view name, std::vector<LineIter>& out) const = 0;
    virtual bool linesIn(int32_t container, std::vector<LineIter>& out) const = 0;
};

// The lines that match: among those `ask` hands out (ask(out) returns
// whether it could), else among every line. With firstOnly, the first of
// them in list order; when more than one line handed out matches, that is
// found among every line, since the lines handed out come in no order.
template <class Ask, class Match>
std::vector<CurrentList<DesignLine>::iterator> findLines(CurrentList<DesignLine>& lines, Ask&& ask, Match&& match,
                                                         bool firstOnly) {
    std::vector<CurrentList<DesignLine>::iterator> out;
    std::vector<LineLookup::LineIter> candidates;
    if (ask(candidates)) {
        std::unordered_set<const DesignLine*> seen;
        for (LineLookup::LineIter at : candidates)
            if (seen.insert(&*at).second && match(at)) out.push_back(lines.mutableIterator(at));
        if (!firstOnly || out.size() <= 1) return out;
        out.clear();
    }
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (match(LineLookup::LineIter(it))) {
            out.push_back(it);
            if (firstOnly) break;
        }
    return out;
}

}  // namespace fw
