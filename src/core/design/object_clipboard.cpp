/*
 * Turns the selected objects of the current window into clipboard text, and clipboard text back
 * into ClipObjects. Copying gathers the chosen lines with what they hold in one walk, then gives
 * them twice: as source lines and, through clipObjectsOf and serialised, as tab-separated records
 * under a header line. Reading looks at the first line: below the header, records are parsed field
 * by field along kClipFields; any other text is set into a scratch project and read by the project
 * reader. Both ways end in one ClipObject list whose parents are indices of earlier entries, so
 * its order must be kept. A failed read gives no objects and a refusal text.
 */
#include "core/design/object_clipboard.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <iterator>
#include <set>
#include <tuple>
#include <unordered_map>

#include "core/codegen/object_line.h"
#include "core/codegen/templates.h"
#include "core/model/kind_table.h"
#include "core/model/line_fields.h"
#include "core/model/source_line.h"
#include "core/files/line_splitter.h"
#include "core/files/source_reader.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

namespace {

// Tabs and columns exist only inside an owner: copying one brings its owner, and a record of one
// is refused without a parent.
bool isItem(GadgetKind k) { return k == GadgetKind::PanelTab || k == GadgetKind::ListIconColumn; }
bool isPictureKind(GadgetKind k) { return k == GadgetKind::ButtonImage || k == GadgetKind::Image; }

// Blanks are removed on both sides, so spacing in the source does not matter. The comma after the
// constant is part of the prefix, which keeps #Ok from matching the font line of #Ok2.
bool isFontLineOf(const DesignLine& line, const std::string& constant) {
    if (line.isObject || line.kind != GadgetKind::Plain || constant.empty()) return false;
    return startsWith(removeAll(codePart(line.text), " "), "SetGadgetFont(" + removeAll(constant, " ") + ",");
}

// The records as ClipObjects, in list order; a record's parent is found
// among the ones before it by container number.
std::vector<ClipObject> clipObjectsOf(const std::vector<const DesignLine*>& lines) {
    std::vector<ClipObject> out;
    std::unordered_map<int32_t, int> byContainer;
    for (const DesignLine* l : lines) {
        ClipObject o;
        o.kind = l->kind;
        // A parent that was not copied is not in the map, so the object keeps -1 and stands at the
        // top level. For a Panel with container 4, a tab with parent 4 and container 5, and a
        // button with parent 5, the parents come out as -1, 0 and 1.
        if (auto it = byContainer.find(l->parentId); l->parentId != 0 && it != byContainer.end()) o.parent = it->second;
        o.relX = l->relX, o.relY = l->relY, o.width = l->width, o.height = l->height;
        o.caption = l->caption;
        o.flagBits = l->flagBits;
        o.extraFlags = l->extraFlags;
        // Picture kinds get the fixed pair 0 and -1, so their records do not depend on what these
        // two fields hold in the model.
        o.minimum = isPictureKind(l->kind) ? 0 : l->minimum;
        o.maximum = isPictureKind(l->kind) ? -1 : l->maximum;
        o.third = l->third;
        o.fontName = l->fontName, o.fontSize = l->fontSize, o.fontStyle = l->fontStyle, o.fontColor = l->fontColor;
        o.constant = l->constant;
        o.splitFirst = l->splitFirst, o.splitSecond = l->splitSecond;
        o.toolTip = l->toolTip, o.balloonTitle = l->balloonTitle, o.balloonIcon = l->balloonIcon;
        o.firstColumn = uint8_t(l->firstColumn ? 1 : 0);
        // The size before push_back is the index this object is about to get. Entering it after
        // the parent lookup means an object cannot find itself as its parent.
        if (l->containerId != 0) byContainer[l->containerId] = int(out.size());
        out.push_back(std::move(o));
    }
    return out;
}

// ---------------------------------------------------------------- the designer's own form

std::string escaped(std::string_view text) {
    // After this no field holds a raw tab or line end, so those characters can separate fields and
    // records. The backslash is doubled as well, or a caption holding a backslash and a t would
    // come back as a tab.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// The reverse of escaped. It returns false on an escape that escaped does not write; `out` then
// holds the part decoded so far and must not be used.
bool unescaped(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps to the character after the backslash; a text that ends on a backslash has none.
        if (++i == text.size()) return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

// The designer's own form: a line an object, its fields in this order
// separated by tabs. The order is the form's own: a new field goes last.
constexpr auto kClipFields = std::tuple{
    &ClipObject::kind,       &ClipObject::parent,      &ClipObject::relX,        &ClipObject::relY,
    &ClipObject::width,      &ClipObject::height,      &ClipObject::caption,     &ClipObject::flagBits,
    &ClipObject::extraFlags, &ClipObject::minimum,     &ClipObject::maximum,     &ClipObject::third,
    &ClipObject::fontName,   &ClipObject::fontSize,    &ClipObject::fontStyle,   &ClipObject::fontColor,
    &ClipObject::constant,   &ClipObject::splitFirst,  &ClipObject::splitSecond, &ClipObject::toolTip,
    &ClipObject::balloonTitle, &ClipObject::balloonIcon, &ClipObject::firstColumn};
// Also the exact number of fields readOwnForm demands of a record.
constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(kClipFields)>;
// A field added to ClipObject but not to kClipFields stops the build here instead of being lost in
// copying.
static_assert(kFieldCount == detail::aggregateFieldCount<ClipObject>(),
              "a ClipObject field is missing from the clipboard form");

std::string fieldText(const std::string& text) { return escaped(text); }
// The kind travels as its code number, which readField takes back as an int16_t.
std::string fieldText(GadgetKind kind) { return decimal(code(kind)); }
// Serves the integer fields. Strings and kinds go to the plain overloads above, which win over a
// template on an equal match.
template <class T>
std::string fieldText(T number) {
    return decimal(number);
}

std::string serialised(const std::vector<ClipObject>& objects) {
    std::string out = std::string(kClipboardHeader) + "\n";
    for (const ClipObject& o : objects) {
        // The fold over the comma operator runs left to right, so the fields come out in the order
        // of kClipFields, with a tab before each but the first.
        std::apply(
            [&](auto... member) {
                bool first = true;
                ((out += (first ? "" : "\t") + fieldText(o.*member), first = false), ...);
            },
            kClipFields);
        out += "\n";
    }
    return out;
}

// Reads into 64 bits first and checks the range of T afterwards, so 40000 is refused for an
// int16_t instead of wrapping round. The whole text has to be a number: an empty field or "12x"
// fails. `value` is written only on success.
template <class T>
bool number(std::string_view text, T& value) {
    int64_t v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max())) return false;
    value = T(v);
    return true;
}

bool readField(std::string_view text, std::string& value) { return unescaped(text, value); }
// Checks only that the number fits; whether such a kind exists and may be pasted is left to
// pastable.
bool readField(std::string_view text, GadgetKind& kind) {
    int16_t value = 0;
    if (!number(text, value)) return false;
    kind = GadgetKind(value);
    return true;
}
template <class T>
bool readField(std::string_view text, T& value) {
    return number(text, value);
}

// Items pass without a look at the kind table, as readOwnForm asks separately that they have a
// parent. Any other kind must be in the table and have a source command, and a Window is turned
// down.
bool pastable(GadgetKind kind) {
    if (isItem(kind)) return true;
    return findKind(kind) && !sourceCommand(kind).empty() && kind != GadgetKind::Window;
}

ReadObjects readOwnForm(std::string_view data) {
    ReadObjects read;
    const std::string damaged = "The clipboard data is damaged.";
    std::vector<std::string_view> lines = splitSourceLines(data);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].empty()) continue;
        std::vector<std::string_view> f;
        // Empty fields are kept: two tabs in a row give an empty string between them and a tab at
        // the end gives an empty last field, so a blank caption still holds its place in the
        // count.
        for (std::size_t from = 0;;) {
            const std::size_t tab = lines[n].find('\t', from);
            f.push_back(lines[n].substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        ClipObject o;
        // The count is compared first, and && stops there on a mismatch, so the indexing below
        // cannot run past the end of f.
        bool ok = f.size() == kFieldCount && std::apply(
                                                 [&](auto... member) {
                                                     std::size_t i = 0;
                                                     // The && fold also goes left to right and stops at
                                                     // the first field that cannot be read, which keeps i
                                                     // in step with kClipFields.
                                                     return (readField(f[i++], o.*member) && ...);
                                                 },
                                                 kClipFields);
        // A parent always comes before what it holds; items need an owner.
        ok = ok && pastable(o.kind) && o.parent >= -1 && o.parent < int(read.objects.size()) &&
             (!isItem(o.kind) || o.parent >= 0);
        // One bad record drops the objects read before it too. The parent bound is the number read
        // so far: the third record may name -1, 0 or 1, but neither itself nor a later one.
        if (!ok) return ReadObjects{{}, damaged};
        read.objects.push_back(std::move(o));
    }
    // A header with no record below it is refused like a damaged record.
    if (read.objects.empty()) read.refusal = damaged;
    return read;
}

// ---------------------------------------------------------------- creation lines

// Marks the end of the pasted lines in the scratch file they are read in.
constexpr std::string_view kPastedEnd = "; end of the pasted lines";

// The toolkit the pasted lines are read with: it loads no picture. The
// scratch project that holds them is thrown away, and what it loaded would
// be shown by nobody; the objects made from them load their own.
class PicturelessReading : public ToolkitServices {
public:
    explicit PicturelessReading(ToolkitServices& toolkit) : m_toolkit(toolkit) {}
    int panelTabStripHeight() override { return m_toolkit.panelTabStripHeight(); }
    int panelCurrentPage(int32_t panelWidget) override { return m_toolkit.panelCurrentPage(panelWidget); }
    int panelTabAt(int32_t panelWidget, int x, int y) override { return m_toolkit.panelTabAt(panelWidget, x, y); }
    uint8_t objectTreeItemState(int treeIndex) override { return m_toolkit.objectTreeItemState(treeIndex); }
    Picture loadPicture(const std::string&) override { return {}; }
    // Does nothing because loadPicture above never hands out a picture that would have to be given
    // back.
    void releasePicture(int32_t) override {}
    Picture placeholderPicture() override { return m_toolkit.placeholderPicture(); }
    int64_t fileSize(const std::string& path) override { return m_toolkit.fileSize(path); }
    Answer ask(Question question, const std::string& detail) override { return m_toolkit.ask(question, detail); }
    std::string requestFile(Question question, const std::string& suggestion) override {
        return m_toolkit.requestFile(question, suggestion);
    }
    std::string requestFolder(Question question, const std::string& suggestion) override {
        return m_toolkit.requestFolder(question, suggestion);
    }
    std::optional<FontChoice> requestFont(const FontChoice& current) override {
        return m_toolkit.requestFont(current);
    }

private:
    // Not owned: the wrapped toolkit must outlive this object.
    ToolkitServices& m_toolkit;
};

ReadObjects readCreationLines(std::string_view text, ToolkitServices& toolkit) {
    // The lines are read as the gadget list of a window of an otherwise
    // empty project: exactly as opening a file holding them would read them.
    std::string scratch;
    bool placed = false;
    // The lines are views into the template: it must outlive the loop.
    const std::string otherwiseEmpty = templateText(false);
    for (std::string_view line : splitSourceLines(otherwiseEmpty)) {
        scratch.append(line).append("\r\n");
        // Only the first window line takes the pasted text. The end marker goes in right after it,
        // so the loop below can tell the pasted lines from the rest of the template.
        if (!placed && line.find("OpenWindow(") != std::string_view::npos) {
            for (std::string_view pasted : splitSourceLines(text)) scratch.append(pasted).append("\r\n");
            scratch.append(kPastedEnd).append("\r\n");
            placed = true;
        }
    }
    DesignModel model;
    PicturelessReading reading(toolkit);
    readProjectSource(model, scratch, reading);

    // Goes to the line after the window's. Without a window the iterator stays at the end, the
    // loop does not run, and the text is refused as holding no object.
    auto it = model.lines.begin();
    while (it != model.lines.end() && it->kind != GadgetKind::Window) ++it;
    if (it != model.lines.end()) ++it;
    // These point into `model`, which is not altered after the read; clipObjectsOf copies what it
    // needs before the model goes away.
    std::vector<const DesignLine*> objects;
    for (; it != model.lines.end() && it->text != kPastedEnd; ++it) {
        const DesignLine& l = *it;
        // A window line among the pasted ones is not taken as an object here and falls through to
        // the refusal below.
        if (l.isObject && l.kind != GadgetKind::Window) {
            objects.push_back(&l);
            continue;
        }
        // Notes and empty lines copied along with the objects make nothing
        // and harm nothing.
        if (l.kind == GadgetKind::CloseGadgetList || trimWhitespace(codePart(l.text)).empty() ||
            startsWith(removeAll(l.text, " "), "SetGadgetFont("))
            continue;
        return ReadObjects{{}, "This line creates no object: " + trimBlanks(l.text)};
    }
    if (objects.empty()) return ReadObjects{{}, "The text holds no object."};
    return ReadObjects{clipObjectsOf(objects), {}};
}

}  // namespace

CopiedObjects copySelection(const DesignModel& model) {
    const int32_t window = model.currentWindowNumber;
    // What is copied: every selected object with what it holds; a selected
    // tab or column stands for its owner.
    std::set<const DesignLine*> chosen;
    // `chosen` is a set, so two selected columns of one ListIcon bring their owner once.
    for (const DesignLine& l : model.lines) {
        if (!l.isObject || l.windowNumber != window || !l.selected) continue;
        if (isItem(l.kind)) {
            if (const DesignLine* owner = findContainer(model.lines, l.parentId)) chosen.insert(owner);
        } else {
            chosen.insert(&l);
        }
    }
    if (chosen.empty()) return {};
    // `objects` keeps list order for the records; `text` also takes the closing lines, which are
    // needed in the source but are no objects.
    std::vector<const DesignLine*> objects;
    std::set<const DesignLine*> text;
    // Container numbers of what has been taken so far. One walk is enough because a container
    // stands above its contents: a chosen Panel adds its number, its tab is then in and adds its
    // own, and so the buttons on that page follow.
    std::set<int32_t> inside;
    for (const DesignLine& l : model.lines) {
        if (l.windowNumber != window) continue;
        const bool in = (l.parentId != 0 && inside.count(l.parentId)) || chosen.count(&l);
        if (l.kind == GadgetKind::CloseGadgetList) {
            // A closing line names the container it closes as its parent, so it is copied only
            // along with that container.
            if (inside.count(l.parentId)) text.insert(&l);
            continue;
        }
        if (!l.isObject || !in) continue;
        objects.push_back(&l);
        text.insert(&l);
        if (l.containerId != 0) inside.insert(l.containerId);
    }
    CopiedObjects out;
    std::set<std::string> fontLinesFor;
    for (const DesignLine* l : objects)
        if (!isItem(l->kind)) fontLinesFor.insert(l->constant);
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it) {
        const DesignLine& l = *it;
        if (text.count(&l)) {
            std::string line = l.text;
            // A picture embedded in this project is loaded by name elsewhere.
            if (isPictureKind(l.kind) && l.includeBinary == 1) {
                // The argument is written once for the record as it is and once for a copy with
                // the flag cleared, and one is swapped for the other in the text. The model's own
                // line is left alone.
                DesignLine byName = l;
                byName.includeBinary = 0;
                line = replaceAll(line, imageArgument(l), imageArgument(byName));
            }
            // A record with blank text adds no empty line here, but is still part of the data.
            if (!blankTrimmed(line).empty()) out.text += line + "\r\n";
            // The object's font line stands right below it.
            if (fontLinesFor.count(l.constant))
                for (auto next = std::next(it); next != model.lines.end() && !next->isObject; ++next)
                    if (isFontLineOf(*next, l.constant)) out.text += next->text + "\r\n";
        }
    }
    out.data = serialised(clipObjectsOf(objects));
    return out;
}

ReadObjects readClipboard(std::string_view data, ToolkitServices& toolkit) {
    std::vector<std::string_view> lines = splitSourceLines(data);
    // The header must match in full. Empty data goes the other way and is refused there for
    // holding no object.
    if (!lines.empty() && lines.front() == kClipboardHeader) return readOwnForm(data);
    return readCreationLines(data, toolkit);
}

}  // namespace fw
