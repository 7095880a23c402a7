#include "core/codegen/removals.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <queue>

#include "core/codegen/fonts_images.h"
#include "core/codegen/line_text.h"
#include "core/codegen/source_file.h"
#include "core/model/kind_table.h"
#include "core/text.h"

namespace fw {

namespace {

constexpr std::string_view kEventTail = "_Event(Window, Event, Gadget, Type)";

bool isImageObject(const DesignLine& l) { return l.isObject == 1 && showsPicture(l.kind); }

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}
bool allNameCharacters(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), isNameCharacter); }

// The text up to and including the first `mark`, or "" without one.
std::string_view headView(std::string_view text, char mark) {
    const std::size_t at = text.find(mark);
    return at == std::string_view::npos ? std::string_view() : text.substr(0, at + 1);
}

// The leading run of name characters.
std::string_view leadingName(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && isNameCharacter(text[n])) ++n;
    return text.substr(0, n);
}

// The code of a line without its comment and outer blanks.
std::string_view codeView(std::string_view text) { return blankTrimmed(text.substr(0, findOutsideQuotes(text, ';'))); }

// The fields of a "Global" line that removing a name looks at: those after
// the keyword, up to the first empty one.
std::vector<std::string> searchedGlobalFields(std::string_view code) {
    // Expects code that begins with "Global": the first field starts at offset 6, the length of
    // that word. "Global A, B" gives "A" and "B". A comma at the very end sets fieldStart to
    // code.size(), where substr() still works and yields the empty field that ends the loop.
    std::vector<std::string> out;
    std::size_t fieldStart = 6;
    while (fieldStart <= code.size()) {
        const std::size_t comma = code.find(',', fieldStart);
        std::string_view field = blankTrimmed(code.substr(fieldStart, comma == std::string_view::npos ? code.npos : comma - fieldStart));
        if (field.empty()) break;
        out.emplace_back(field);
        if (comma == std::string_view::npos) break;
        fieldStart = comma + 1;
    }
    return out;
}

// Window in the upper 32 bits, parent in the lower. The casts to uint32_t matter for negative
// numbers, whose sign bits would otherwise spread over the window's half and make different pairs
// collide.
unsigned long long childKey(int32_t window, int32_t parent) {
    return (static_cast<unsigned long long>(static_cast<uint32_t>(window)) << 32) | static_cast<uint32_t>(parent);
}

// The names under which an embedded picture may be used. A name equal to the first is left out, so
// that one object never counts twice for the same key.
std::vector<std::string> imageKeys(const DesignLine& l) {
    std::vector<std::string> keys{embeddedImageVariable(l)};
    std::string numbered = "Image" + decimal(l.maximum);
    if (numbered != keys[0]) keys.push_back(std::move(numbered));
    return keys;
}

}  // namespace

// Positions are handed out in list order, so every position list filled here is ascending, which
// descendantsOf() relies on. A line may land in several tables.
RemovalIndex::RemovalIndex(DesignModel& model) : m_model(model) {
    m_lines.reserve(model.lines.size());
    m_addresses.reserve(model.lines.size());
    bool inEnumeration = false;
    // Most lines are none of the kinds looked for: they are told apart by a
    // view of their text, and only the few that are get their code cut out.
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it) {
        const std::size_t position = m_lines.size();
        m_lines.push_back(it);
        m_addresses.push_back(&*it);
        const DesignLine& l = *it;
        if (l.parentId != 0) m_children[childKey(l.windowNumber, l.parentId)].push_back(position);
        if (l.isObject) countImage(l, 1);
        const std::string_view trimmed = blankTrimmed(l.text);
        if (trimmed.empty()) continue;
        if (startsWith(trimmed, "EndEnumeration"))
            inEnumeration = false;
        else if (startsWith(trimmed, "Enumeration"))
            inEnumeration = true;
        else if (inEnumeration)
            add(Entries, codeView(l.text), position);
        const char first = trimmed.front();
        if ((first == 'G' && startsWith(trimmed, "Global")) || (first == 'P' && startsWith(trimmed, "Procedure ")) ||
            (first == 'R' && startsWith(trimmed, "RegisterGadgetEvent("))) {
            const std::string_view code = codeView(l.text);
            if (startsWith(code, "Global"))
                for (const std::string& field : searchedGlobalFields(code)) {
                    Positions& at = m_globals[field].positions;
                    // A name that stands twice in one Global line is recorded once for that line;
                    // the repeat can only be the last position added.
                    if (at.empty() || at.back() != position) at.push_back(position);
                }
            if (startsWith(code, "Procedure ") && endsWith(code, kEventTail)) add(Headers, code, position);
            if (startsWith(code, "RegisterGadgetEvent(")) add(Registrations, code, position);
        }
        if (first == 'S' && startsWith(trimmed, "SetGadgetFont(")) {
            if (const std::string_view head = headView(trimmed, ','); !head.empty()) add(FontLines, head, position);
        }
        if (trimmed.find("CatchImage") != std::string_view::npos) add(Loadings, leadingName(trimmed), position);
        if (trimmed.find(':') != std::string_view::npos) add(Labels, headView(trimmed, ':'), position);
    }
    // keyed() finds its lines by binary search, which needs entries with equal hashes side by
    // side.
    for (std::vector<Keyed>& table : m_keyed) std::sort(table.begin(), table.end());
}

// Must cut a text exactly as the constructor did when it filed the line. If the two differ,
// keyed() finds the hash but rejects the line when it compares the names.
std::string_view RemovalIndex::keyOf(Table table, std::string_view text) {
    switch (table) {
    case FontLines: return headView(blankTrimmed(text), ',');
    case Loadings: return leadingName(blankTrimmed(text));
    case Labels: return headView(blankTrimmed(text), ':');
    default: return codeView(text);
    }
}

void RemovalIndex::add(Table table, std::string_view key, std::size_t position) {
    m_keyed[table].push_back(Keyed{std::hash<std::string_view>{}(key), position});
}

// Equal hashes do not prove equal names, so each candidate's key is cut again from its present
// text and compared. The test for erased lines has to come first, because at() may only be
// followed to a line that still exists. With `first` set, at most one position is returned.
std::vector<std::size_t> RemovalIndex::keyed(Table table, std::string_view name, bool first) const {
    std::vector<std::size_t> out;
    const std::size_t hash = std::hash<std::string_view>{}(name);
    const std::vector<Keyed>& lines = m_keyed[table];
    for (auto it = std::lower_bound(lines.begin(), lines.end(), Keyed{hash, 0}); it != lines.end() && it->hash == hash;
         ++it) {
        if (erasedAt(it->position) || keyOf(table, at(it->position)->text) != name) continue;
        out.push_back(it->position);
        if (first) break;
    }
    return out;
}

// Adds an object with `by` 1 and takes it out with -1. Both calls must see the same caption,
// includeBinary and maximum, and the same includeBinaryBitmaps option, or the counts no longer
// cancel out.
void RemovalIndex::countImage(const DesignLine& l, int by) {
    if (!isImageObject(l)) return;
    if (l.includeBinary == m_model.options.includeBinaryBitmaps) m_shownFiles[l.caption] += by;
    if (l.includeBinary == 1)
        for (const std::string& key : imageKeys(l)) m_imageVariables[key] += by;
}

std::size_t RemovalIndex::positionOf(const DesignLine& line) const {
    if (m_byAddress.empty()) {
        m_byAddress.reserve(m_addresses.size());
        for (std::size_t position = 0; position < m_addresses.size(); ++position)
            m_byAddress.emplace_back(m_addresses[position], position);
        std::sort(m_byAddress.begin(), m_byAddress.end());
    }
    return std::lower_bound(m_byAddress.begin(), m_byAddress.end(), std::make_pair(&line, std::size_t(0)))->second;
}
bool RemovalIndex::erasedAt(std::size_t position) const { return m_erased.count(m_addresses[position]) != 0; }

bool RemovalIndex::ownsDeclaredName(const DesignLine& line) const {
    if (!line.isObject && line.kind != GadgetKind::Window) return false;
    const std::string_view name = blankTrimmed(line.constant);
    return !name.empty() && m_globals.count(std::string(name)) != 0;
}

RemovalIndex::LineIter RemovalIndex::erase(LineIter line) {
    // The declarations' marks change only with a "Global" line that goes
    // (those below it are counted anew) or a line that owned a declared
    // name (the next line of that name takes it).
    if (linetext::isGlobalLine(line->text) || ownsDeclaredName(*line)) m_reindex = true;
    m_erased.insert(&*line);
    if (line->isObject) countImage(*line, -1);
    return m_model.lines.erase(line);
}

// The cursor only moves forward, past erased lines, so repeated removals of one name do not start
// over. m_lines.size() stands for "none left".
std::size_t RemovalIndex::firstLeft(Cursor& cursor) const {
    while (cursor.next < cursor.positions.size() && erasedAt(cursor.positions[cursor.next])) ++cursor.next;
    return cursor.next < cursor.positions.size() ? cursor.positions[cursor.next] : m_lines.size();
}

std::vector<std::size_t> RemovalIndex::descendantsOf(LineIter object) const {
    std::vector<std::size_t> out;
    if (object->containerId == 0) return out;
    // Lines are taken in list order from a queue fed with the children of
    // each container as it is found, only those standing below the line that
    // brought the container in: what the forward walk would have seen.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> waiting;
    std::unordered_map<int32_t, bool> found;
    auto bringIn = [&](int32_t container, std::size_t from) {
        if (!found.emplace(container, true).second) return;
        auto children = m_children.find(childKey(object->windowNumber, container));
        if (children == m_children.end()) return;
        const Positions& at = children->second;
        for (auto p = std::upper_bound(at.begin(), at.end(), from); p != at.end(); ++p)
            if (!erasedAt(*p)) waiting.push(*p);
    };
    bringIn(object->containerId, positionOf(*object));
    std::size_t last = m_lines.size();
    while (!waiting.empty()) {
        const std::size_t position = waiting.top();
        waiting.pop();
        if (position == last) continue;  // brought in twice
        last = position;
        const LineIter& line = at(position);
        out.push_back(position);
        if (line->containerId != 0 && line->kind != GadgetKind::CloseGadgetList) bringIn(line->containerId, position);
    }
    return out;
}

std::vector<RemovalIndex::LineIter> RemovalIndex::objectsNamed(int32_t window, const std::string& name) {
    std::vector<LineIter> out;
    if (!m_objectsKnown) {
        // Only a splitter asks: the names are gathered on its first question,
        // of the lines still there.
        for (std::size_t position = 0; position < m_lines.size(); ++position)
            if (!erasedAt(position) && at(position)->isObject && !at(position)->constant.empty())
                m_objects[at(position)->constant].push_back(position);
        m_objectsKnown = true;
    }
    auto named = m_objects.find(name);
    if (named == m_objects.end()) return out;
    // The name table covers all windows and is not updated by erasures, so both are checked for
    // each hit.
    for (std::size_t position : named->second)
        if (!erasedAt(position) && at(position)->windowNumber == window) out.push_back(at(position));
    return out;
}

void RemovalIndex::removeObjectLines(LineIter object) {
    if (!object->isObject || isItem(*object)) return;
    const std::string name = object->constant;
    CurrentGuard<DesignLine> guard(m_model.lines);
    m_model.lines.setCurrent(object);
    removeEmbeddedImage(*object);
    // An object whose line stays as a close owns no name afterwards.
    if (ownsDeclaredName(*object)) m_reindex = true;
    if (!blankTrimmed(name).empty()) {
        if (object->useAny == 1)
            removeGlobalName(name);
        else
            removeEnumerationEntry(name);
    }
    removeGadgetEvent(name);
    // Most objects have no font line: whether another object shares the
    // name (which asks for every object's name) matters only for one that
    // has. A name with a comma in it is looked for the long way.
    const std::string probe = removeAll("SetGadgetFont(" + name + ",", " ");
    if (probe.find(',') == probe.size() - 1 && keyed(FontLines, probe, true).empty()) return;
    if (sharesFontName(*object)) {
        // Of two objects of one name, the font line reading gives to this
        // one goes; the other keeps its own.
        const LineIter fontLine = fontLineOf(m_model, object, true);
        if (fontLine != m_model.lines.end()) erase(fontLine);
    } else {
        removeFontLine(name);
    }
}

bool RemovalIndex::sharesFontName(const DesignLine& object) {
    if (blankTrimmed(object.constant).empty()) return false;
    objectsNamed(object.windowNumber, object.constant);  // gathers the names once
    auto named = m_objects.find(object.constant);
    if (named == m_objects.end()) return false;
    for (std::size_t position : named->second)
        if (!erasedAt(position) && &*at(position) != &object && takesFont(at(position)->kind)) return true;
    return false;
}

void RemovalIndex::removeEnumerationEntry(const std::string& name) {
    for (std::size_t position : keyed(Entries, name, true)) erase(at(position));
}

void RemovalIndex::removeGlobalName(std::string_view name) {
    auto globals = m_globals.find(std::string(name));
    if (globals == m_globals.end()) return;
    Cursor& cursor = globals->second;
    for (std::size_t position = firstLeft(cursor); position < m_lines.size(); position = firstLeft(cursor)) {
        const LineIter line = at(position);
        const GlobalFieldRemoval removal = removeGlobalField(line->text, name);
        if (removal == GlobalFieldRemoval::NotThere) {
            ++cursor.next;  // a removal never brings a name back into a line
            continue;
        }
        if (removal == GlobalFieldRemoval::LineEmptied) {
            erase(line);
        } else {
            m_model.lines.touch(line);  // rewritten in place: the re-indenter looks again
            m_reindex = true;           // the names after it moved up a slot
        }
        return;
    }
}

void RemovalIndex::removeEmbeddedImage(const DesignLine& object) {
    if (!isImageObject(object) || object.includeBinary != 1) return;
    const std::string variable = embeddedImageVariable(object);
    if (variable.empty()) return;
    // Another picture object still there showing the file, or passing the
    // variable to ImageID, keeps the lines.
    const bool ownCaption = object.includeBinary == m_model.options.includeBinaryBitmaps;
    if (auto shown = m_shownFiles.find(object.caption);
        shown != m_shownFiles.end() && shown->second - (ownCaption ? 1 : 0) > 0)
        return;
    if (auto used = m_imageVariables.find(variable); used != m_imageVariables.end() && used->second - 1 > 0) return;

    auto& lines = m_model.lines;
    auto assigns = [&](std::string_view trimmed) {
        return startsWith(trimmed, variable) &&
               (trimmed.size() == variable.size() || !isNameCharacter(trimmed[variable.size()]));
    };
    if (allNameCharacters(variable)) {
        for (std::size_t position : keyed(Loadings, variable, false)) erase(at(position));
    } else {
        for (auto it = lines.begin(); it != lines.end();) {
            const std::string_view t = blankTrimmed(it->text);
            it = assigns(t) && t.find("CatchImage") != std::string::npos ? erase(it) : std::next(it);
        }
    }
    const std::string label = variable + ":";
    LineIter labelLine = lines.end();
    if (variable.find(':') == std::string::npos) {
        for (std::size_t position : keyed(Labels, label, true)) labelLine = at(position);
    } else {
        labelLine = std::find_if(lines.begin(), lines.end(),
                                 [&](const DesignLine& l) { return startsWith(blankTrimmed(l.text), label); });
    }
    if (labelLine == lines.end()) return;
    // The data under the label goes with it, whatever file it names.
    const LineIter data = erase(labelLine);
    if (data != lines.end() && startsWith(blankTrimmed(data->text), "IncludeBinary")) {
        erase(data);
        removeGlobalName(variable);
        m_reindex = true;
    }
}

void RemovalIndex::removeGadgetEvent(const std::string& name) {
    auto& lines = m_model.lines;
    const std::string bare = removeAll(name, "#");
    const std::string header = "Procedure " + bare + std::string(kEventTail);
    for (std::size_t position : keyed(Headers, header, true)) {
        LineIter it = at(position);
        auto end = std::next(it);
        // A head without its EndProcedure would take the rest of the file
        // with it, and one whose end a file left out runs on into the next
        // procedure, a window's and its objects: leave such a procedure
        // alone. An event procedure holds plain lines only.
        bool plain = true;
        while (end != lines.end() && !startsWith(codeView(end->text), "EndProcedure")) {
            if (end->isObject || end->kind != GadgetKind::Plain) plain = false;
            ++end;
        }
        if (end != lines.end() && plain && end->kind == GadgetKind::Plain) {
            ++end;
            while (it != end) it = erase(it);
        }
    }
    const std::string registration = "RegisterGadgetEvent(" + name + ", @" + bare + "_Event())";
    for (std::size_t position : keyed(Registrations, registration, false)) erase(at(position));
}

void RemovalIndex::removeFontLine(const std::string& constant) {
    if (trimBlanks(constant).empty()) return;
    const std::string probe = removeAll("SetGadgetFont(" + constant + ",", " ");
    if (probe.find(',') == probe.size() - 1) {
        for (std::size_t position : keyed(FontLines, probe, true)) erase(at(position));
        return;
    }
    // A name with a comma in it: the probe reaches past the first comma.
    auto& lines = m_model.lines;
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const DesignLine& l) { return startsWith(blankTrimmed(l.text), probe); });
    if (line != lines.end()) erase(line);
}

// Does the costly indexing once for a whole batch of removals, and only if one of them set
// m_reindex. Erased positions must be skipped, as their iterators no longer lead to a line.
void RemovalIndex::finish() {
    if (m_reindex) {
        // The lines left, from the index's own list of them: walking a
        // vector lets the reads of many lines overlap.
        std::vector<DesignLine*> left;
        left.reserve(m_lines.size() - m_erased.size());
        for (std::size_t position = 0; position < m_lines.size(); ++position)
            if (!erasedAt(position)) left.push_back(&*at(position));
        indexGlobals(left);
    }
    m_reindex = false;
}

}  // namespace fw
