// The door fuzz target: opens a project file, drives the project's door with
// a sequence of operations decoded from the input (see door_input.h), and
// after each operation checks what a user relies on:
//   - the file the designer would save opens to a project that saves the
//     same bytes again;
//   - the objects of the designer are the objects of that reopened file;
//   - what the GUI is told names lines that exist;
//   - no object shows a picture that was let go;
// and at the end that undoing every step gives the bytes the file saved as
// right after opening, and redoing them again the bytes of the end.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/object_clipboard.h"
#include "core/design/project.h"
#include "core/design/properties.h"
#include "core/design/surface.h"
#include "core/model/kind_table.h"
#include "core/model/property_field.h"
#include "core/toolkit.h"
#include "fuzz/door_input.h"
#include "fuzz/fuzz_checks.h"
#include "support/model_compare.h"
#include "support/quiet_toolkit.h"

namespace fw::fuzz {

namespace {

using Line = Project::Line;
using K = GadgetKind;

// The quiet toolkit with a few picture files that load, each load a picture
// of its own, so that a picture an object still shows after it was let go
// can be seen.
class DoorToolkit : public test::QuietToolkit {
public:
    // Loaded pictures count up from 100 in m_next, so no load is given this id and isLive can
    // accept it without an entry in m_live.
    static constexpr int32_t kPlaceholder = 1;

    // Loading the same path twice gives two ids, say 100 and 101, and each lives until its own
    // release. An object left holding 100 after that id was released is then found even though the
    // same file is still loaded as 101. A path that pictureSize does not know gives a default
    // Picture and uses up no id.
    Picture loadPicture(const std::string& path) override {
        const auto size = pictureSize(path);
        if (!size) return {};
        const int32_t id = m_next++;
        m_live.insert(id);
        return Picture{id, size->first, size->second};
    }
    // Releasing an id that is not in the set, such as the placeholder's, changes nothing.
    void releasePicture(int32_t id) override { m_live.erase(id); }
    Picture placeholderPicture() override { return Picture{kPlaceholder, 16, 16}; }
    // "missing.jpg" is there but does not load, as a damaged file.
    int64_t fileSize(const std::string& path) override {
        // DoorChecks::after takes a size above zero to mean that the file is there, so the picture
        // that does not load must report a size as well, and an unknown path must not.
        return pictureSize(path) || path == kDoorPictures[2] ? 100 : -1;
    }
    // Id 0 and the placeholder pass without being in the set; any other id must come from a load
    // that has not been released.
    bool isLive(int32_t id) const { return id == 0 || id == kPlaceholder || m_live.count(id); }

private:
    static std::optional<std::pair<int, int>> pictureSize(const std::string& path) {
        if (path == kDoorPictures[0]) return std::pair{32, 32};
        if (path == kDoorPictures[1]) return std::pair{48, 16};
        return std::nullopt;
    }
    // Ids are never handed out again, because a reused id would make a released picture look live.
    int32_t m_next = 100;
    std::set<int32_t> m_live;
};

// Checks each announcement against the model as it stands when the batch is
// passed on: an index past the end would make the GUI read a line that is
// not there.
class CheckingListener : public SilentListener {
public:
    // While this is null, check accepts any index. DoorProject sets it before it first calls the
    // project.
    const DesignModel* model = nullptr;
    // Keeps the first bad announcement only, since later ones may just follow from it. Nothing
    // clears it, and DoorChecks::after reports it after the operation.
    std::string failure;
    // Raised by the two announcements that make the object tree stale and lowered by
    // DoorChecks::after once it has rebuilt the tree.
    bool treeChanged = false;

    void lineTextChanged(std::size_t i) override { check("lineTextChanged", i); }
    void previewNeeded(std::size_t i) override { check("previewNeeded", i); }
    void previewFontChanged(std::size_t i) override { check("previewFontChanged", i); }
    void geometryChanged(std::size_t i) override { check("geometryChanged", i); }
    void panelPageChanged(std::size_t i) override { check("panelPageChanged", i); }
    void objectTreeChanged() override { treeChanged = true; }
    void projectReplaced() override { treeChanged = true; }

private:
    void check(const char* what, std::size_t index) {
        if (failure.empty() && model && index >= model->lines.size())
            failure = std::string(what) + " named line " + std::to_string(index) + " of " +
                      std::to_string(model->lines.size());
    }
};

// A project of the fuzz toolkit and listener, in the layout chosen.
struct DoorProject {
    explicit DoorProject(bool mdi) {
        // The listener gets its model before the layout is set, so announcements made by
        // setMdiLayout are checked too. The pointer leads into this object's own project, so a
        // copied DoorProject would go on watching the model of the one it was copied from.
        listener.model = &project.model();
        project.setMdiLayout(mdi);
    }
    DoorToolkit toolkit;
    CheckingListener listener;
    // Must stay the last member: members are built in the order they are declared, and the project
    // is handed the toolkit and the listener. It is also destroyed first, while both still exist.
    Project project{toolkit, listener};
};

// Reads the operation bytes; past the end every read gives 0.
class DoorReader {
public:
    explicit DoorReader(std::string_view bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_at >= m_bytes.size(); }
    // Reading past the end does not move m_at, so an operation cut off in the middle still
    // decodes, with zeros for its remaining arguments.
    uint8_t byte() { return atEnd() ? 0 : uint8_t(m_bytes[m_at++]); }
    int16_t word16() {
        // The low byte comes first. It is read in a statement of its own, which fixes the order of
        // the two reads: bytes 34 12 (hex) give 0x1234, and FF FF gives -1.
        const uint16_t low = byte();
        return int16_t(uint16_t(low | uint16_t(byte()) << 8));
    }
    // Reads the byte as signed, -128 to 127, so FE (hex) is -2. Used for changes that may go
    // either way.
    int small() { return int8_t(byte()); }

private:
    // A view, not a copy: the fuzz input must outlive the reader.
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// Keeps a sum computed in int inside the 16 bits the door takes. 40000 becomes 32767, where a bare
// cast would wrap it to -25536.
int16_t clamp16(int v) { return int16_t(std::clamp(v, -32768, 32767)); }

// The kinds on the toolbox, the ones a user can draw.
const std::vector<K>& drawableKinds() {
    // Built on the first call and kept. Callers pick with a byte modulo the size, so the catalog
    // must have at least one toolbox kind, and a change to its order changes which kind a given
    // input draws.
    static const std::vector<K> kinds = [] {
        std::vector<K> out;
        for (const KindInfo& info : kindCatalog())
            if (info.onToolbox) out.push_back(info.kind);
        return out;
    }();
    return kinds;
}

// A caption is written between double quotes with no way to escape one, so
// the Text field drops every double quote typed before the door sees it.
std::string asTextField(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

// The values the properties panel would show before the user touches anything. Callers change
// single fields and apply the whole set, so untouched fields go back as they were. The list is
// positional and has to follow the order in which ObjectFields declares its members.
Project::ObjectFields fieldsOf(const DesignLine& l) {
    return {bool(l.useAny), l.constant, l.caption, l.toolTip, l.balloonTitle, l.x, l.y, l.width, l.height,
            l.minimum, l.maximum, l.balloonIcon, std::nullopt, std::nullopt};
}

// Plays the operations on the project, as the GUI would call the door.
class DoorDriver {
public:
    // The layout byte holds three settings: bit 0 the window layout, bit 1 snapping off, bits 2
    // and 3 the grid. A value of 6 means the panel layout, no snapping and a grid of 10.
    DoorDriver(DoorProject& door, DoorReader& in, std::string_view openedFile, uint8_t layout)
        : m_door(door), m_project(door.project), m_model(door.project.model()), m_in(in), m_file(openedFile) {
        m_surface.snap = !(layout & 2);
        // The two bits give 0 to 3, so the grid is 5, 10, 15 or 20 and never zero.
        m_surface.grid = 5 * (1 + ((layout >> 2) & 3));
        // checkDoor reads the same bit as the MDI choice for the project, so the surface and the
        // project agree on the layout.
        m_surface.panelLayout = !(layout & 1);
    }

    // Runs the next operation; returns its description for failure messages.
    std::string step() {
        // The modulo makes every byte a valid operation, so no input is turned down. Adding an
        // operation to DoorOp changes what existing inputs decode to.
        const uint8_t code = uint8_t(m_in.byte() % uint8_t(DoorOp::Count));
        // Starts the description afresh; the argument readers then append what they chose through
        // note, so the text is complete when run returns.
        m_did = opName(DoorOp(code));
        run(DoorOp(code));
        return m_did;
    }

private:
    static const char* opName(DoorOp op) {
        // Indexed by the operation's number, so the names must stand in the same order as the
        // values of DoorOp.
        static const char* const names[] = {
            "Select",         "Deselect",         "DeselectAll",      "SelectAll",         "Gesture",
            "Nudge",          "Draw",             "AddTab",           "AddColumn",         "AddItem",
            "SetCaption",     "Typing",           "SetGeometry",      "SetFlags",          "SetWindowFlags",
            "SetLock",        "ObjectProperties", "WindowProperties", "SetWindowGeometry", "Delete",
            "LockSelection",  "Copy",             "Cut",              "Paste",             "Undo",
            "Redo",           "AddWindow",        "SetCurrentWindow", "ShowPanelPage",     "RevealObject",
            "SetOptions",     "ApplyFont",        "SetFont",          "SetImage"};
        // This compares the counts only; two names in swapped places would still compile.
        static_assert(std::size(names) == std::size_t(DoorOp::Count));
        return names[std::size_t(op)];
    }

    void note(const std::string& what) { m_did += " " + what; }
    // Keeps a failure message on one line and unambiguous whatever bytes the input held: printable
    // ASCII stands as it is, and quotes, backslashes and all other bytes become hex, so a line
    // feed shows as \x0A.
    static std::string show(const std::string& text) {
        std::string out = "\"";
        for (const char byte : text) {
            // Where char is signed, a byte such as E9 (hex) would be negative and index before the
            // hex table. As unsigned it gives 14 and 9, shown as \xE9.
            const auto c = static_cast<unsigned char>(byte);
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
                out += char(c);
            } else {
                static const char hex[] = "0123456789ABCDEF";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        return out + "\"";
    }
    // The end iterator stands for "no object" throughout the driver and must not be dereferenced,
    // so it is tested first. The index counts from 0, as in the listener's messages.
    std::string describe(Line l) {
        if (l == m_model.lines.end()) return "(none)";
        return "line " + std::to_string(std::distance(m_model.lines.begin(), l)) + " " + show(l->constant) + " kind " +
               std::to_string(code(l->kind));
    }

    // The properties panel's fields that take input for the object.
    uint32_t enabled(Line l) const {
        // With no object no field is enabled, so a caller that has passed an enables test may also
        // dereference the line.
        return l == m_model.lines.end() ? 0 : enabledPropertyFields(*l, m_model.options.useBalloonTips != 0);
    }
    bool enables(Line l, uint32_t field) const { return (enabled(l) & field) != 0; }

    // ------------------------------------------------------------ argument readers

    template <class Pred>
    Line objectWhere(Pred pred) {
        // The choice byte is taken even when nothing matches, so the bytes after it keep their
        // meaning. With three matches a byte of 7 picks index 1. With none the result is the end
        // iterator, and callers either test for it or pass it on to the door.
        const uint8_t n = m_in.byte();
        std::vector<Line> found;
        for (auto it = m_model.lines.begin(); it != m_model.lines.end(); ++it)
            if (it->isObject && pred(*it)) found.push_back(it);
        const Line l = found.empty() ? m_model.lines.end() : found[n % found.size()];
        note(describe(l));
        return l;
    }
    Line object() {
        return objectWhere([](const DesignLine&) { return true; });
    }
    Line objectOfKind(K kind) {
        return objectWhere([kind](const DesignLine& l) { return l.kind == kind; });
    }
    Line objectOnCurrentWindow() {
        const int32_t window = m_model.currentWindowNumber;
        return objectWhere([window](const DesignLine& l) { return l.windowNumber == window; });
    }
    // Gives 0 when the project has no windows, after still taking its byte. Callers that need the
    // window itself look the number up and do nothing if it is not found.
    int32_t window() {
        const uint8_t n = m_in.byte();
        if (m_model.windows.empty()) return 0;
        const int32_t number = std::next(m_model.windows.begin(), std::ptrdiff_t(n % m_model.windows.size()))->number;
        note("window " + std::to_string(number));
        return number;
    }
    struct Point {
        int x = 0, y = 0;
    };
    Point point() {
        Point p;
        // One byte value in four gives a free point from the full 16-bit range. The others aim
        // near an object of the current window, because random coordinates would seldom hit one.
        if (m_in.byte() % 4 == 0) {
            p.x = m_in.word16();
            p.y = m_in.word16();
        } else {
            const Line l = objectOnCurrentWindow();
            // Both offsets are read before the test for an object, since without one they serve as
            // the point itself, 0 to 255 each way.
            const int dx = m_in.byte(), dy = m_in.byte();
            if (l != m_model.lines.end()) {
                // Inside the rectangle or just outside it, where handles are.
                p.x = l->x - 4 + dx % (std::max<int>(l->width, 0) + 9);
                p.y = l->y - 4 + dy % (std::max<int>(l->height, 0) + 9);
            } else {
                p.x = dx, p.y = dy;
            }
        }
        note("(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")");
        return p;
    }
    // Makes a text in one of six ways: empty, up to 16 raw bytes, an existing name, that name with
    // one more byte, a word from the list, or an existing caption. Reusing names lets the
    // operations run into duplicates and near duplicates.
    std::string text() {
        std::string out;
        const int mode = m_in.byte() % 6;
        switch (mode) {
        case 0: break;
        case 1: {
            const int length = m_in.byte() % 17;
            for (int i = 0; i < length; ++i) out += char(m_in.byte());
            break;
        }
        case 2:
        case 3: {
            const Line l = object();
            if (l != m_model.lines.end()) out = l->constant;
            // The extra byte is added even when there is no object, which leaves a text of just
            // that byte.
            if (mode == 3) out += char(m_in.byte());
            break;
        }
        case 4: out = std::string(kDoorWords[m_in.byte() % std::size(kDoorWords)]); break;
        case 5: {
            const Line l = object();
            if (l != m_model.lines.end()) out = l->caption;
            break;
        }
        }
        note(show(out));
        return out;
    }
    FontChoice font() {
        // Arial stands twice, so two of the five choices give it and setting the font an object
        // already has comes up more often.
        static const char* const names[] = {"", "Arial", "Tahoma", "Courier New", "Arial"};
        static const uint32_t styles[] = {0, 0x100, 0x200, 0x4, 0x300, 0x104};
        FontChoice f;
        f.name = names[m_in.byte() % std::size(names)];
        f.size = m_in.byte() % 30;
        f.style = styles[m_in.byte() % std::size(styles)];
        // The font list's "default" entry is the default font, with no size
        // or style of its own.
        if (f.name.empty()) f = FontChoice{};
        note("font " + show(f.name) + " " + std::to_string(f.size) + " " + std::to_string(f.style));
        return f;
    }
    Point snapped(Point p) const {
        // With snapping off the point passes unchanged; otherwise each coordinate is snapped along
        // its own axis.
        if (!m_surface.snap) return p;
        return {snap(p.x, Axis::Horizontal, m_surface), snap(p.y, Axis::Vertical, m_surface)};
    }
    bool onCanvasPoint(Point p) const {
        // Only the current window counts. If no window carries that number, no point is on the
        // canvas, and gestures draw and move nothing.
        for (const DesignWindow& w : m_model.windows)
            if (w.number == m_model.currentWindowNumber)
                return onCanvas(p.x, p.y, w.width, w.height, m_surface.panelLayout);
        return false;
    }

    // ------------------------------------------------------------ operations

    void run(DoorOp op) {
        switch (op) {
        case DoorOp::Select: {
            const Line l = object();
            // With no objects the end iterator goes through to the door, which has to cope with
            // it; Deselect, SetLock and RevealObject do the same.
            m_project.select(l, m_in.byte() & 1);
            break;
        }
        case DoorOp::Deselect: m_project.deselect(object()); break;
        case DoorOp::DeselectAll: m_project.deselectAll(); break;
        case DoorOp::SelectAll: m_project.selectAll(); break;
        case DoorOp::Gesture: gesture(); break;
        case DoorOp::Nudge: {
            // Bit 0 keeps snapping, bit 1 sizes instead of moving, and bit 2 moves by 1 rather
            // than by a grid step.
            const uint8_t flags = m_in.byte();
            const int step = (flags & 4) ? 1 : m_surface.grid;
            // The remainder keeps the sign, so each direction is -1, 0 or 1: a byte read as -3
            // gives -1.
            const int dx = m_in.small() % 2, dy = m_in.small() % 2;
            note(std::to_string(dx) + "," + std::to_string(dy) + ((flags & 2) ? " sizing" : ""));
            // A copy, so that a nudge without snapping leaves the surface's own setting alone for
            // the next operations.
            SurfaceSettings settings = m_surface;
            settings.snap = m_surface.snap && (flags & 1);
            // Sizing passes the bare direction, while moving multiplies it by the step first.
            if (flags & 2)
                m_project.nudge(0, 0, dx, dy, settings);
            else
                m_project.nudge(dx * step, dy * step, 0, 0, settings);
            break;
        }
        case DoorOp::Draw: {
            // This goes straight to the door without the canvas and minimum size tests of a
            // gesture, so it also reaches zero sizes and points far outside the window.
            const K kind = drawableKinds()[m_in.byte() % drawableKinds().size()];
            const Point p = point();
            const int width = m_in.byte(), height = m_in.byte();
            // The parent is the container under the point, or 0 when there is none.
            const auto drop = dropTargetAt(m_model, p.x, p.y, m_door.toolkit);
            note("kind " + std::to_string(code(kind)) + " " + std::to_string(width) + "x" + std::to_string(height));
            m_project.drawObject({.kind = kind, .x = clamp16(p.x), .y = clamp16(p.y), .width = int16_t(width),
                                  .height = int16_t(height), .parent = drop ? drop->containerId : 0});
            break;
        }
        case DoorOp::AddTab: {
            const Line panel = objectOfKind(K::Panel);
            m_project.addTab(panel, asTextField(text()));
            break;
        }
        case DoorOp::AddColumn: {
            const Line list = objectOfKind(K::ListIcon);
            // The title is read into a variable first because the order in which a call's
            // arguments are evaluated is not fixed. Read inside the call, the width byte might be
            // taken before the text.
            const std::string title = asTextField(text());
            m_project.addColumn(list, title, int16_t(m_in.byte()));
            break;
        }
        case DoorOp::AddItem: {
            const Line l = object();
            // addItem takes no line and works on what is selected, so the object is selected
            // first, and nothing is added when the door refuses that.
            if (m_project.select(l, true)) m_project.addItem();
            break;
        }
        case DoorOp::SetCaption: {
            // The Text field of a picture object names its picture: that goes
            // through the properties (ObjectProperties, Typing), never here.
            const Line l = object();
            // Read before the test, so the input is used up in the same way whether or not the
            // object takes a caption. The enables test then also guards the look at l->kind.
            const std::string caption = asTextField(text());
            if (enables(l, PropertyField::Text) && !showsPicture(l->kind)) m_project.setCaption(l, caption);
            break;
        }
        case DoorOp::Typing: {
            // The Caption field as the user types into it: each key one
            // change, all one step of the history.
            const Line l = object();
            const int keys = 1 + m_in.byte() % 4;
            // Also leaves when there is no object. No key bytes have been read at this point, so
            // they become the next operations.
            if (!enables(l, PropertyField::Text)) break;
            std::string caption = l->caption;
            for (int i = 0; i < keys; ++i) {
                const uint8_t key = m_in.byte();
                // Key 8 is Backspace. On an empty caption it falls through to the other branch and
                // is added as a character.
                if (key == 8 && !caption.empty())
                    caption.pop_back();
                else
                    caption += char(key);
                note(show(caption));
                // The key is set again before each change and names the line by its index, such as
                // "caption 5", so typing into another object has a different key and does not join
                // this step.
                m_project.setMergeKey("caption " + std::to_string(std::distance(m_model.lines.begin(), l)));
                // Taken from the object again for every key, so anything the last change altered
                // in the other fields is not put back. This, and the loop as a whole, needs the
                // line iterator to survive applyObjectProperties.
                Project::ObjectFields fields = fieldsOf(*l);
                // Quotes are dropped only on the way to the door, while the local caption keeps
                // them. Typing a quote and then Backspace thus removes the quote and not the
                // letter before it.
                fields.text = asTextField(caption);
                m_project.applyObjectProperties(l, fields);
            }
            break;
        }
        case DoorOp::SetGeometry: {
            const Line l = object();
            const int dx = m_in.small(), dy = m_in.small(), dw = m_in.small(), dh = m_in.small();
            if (l == m_model.lines.end()) break;
            note(std::to_string(dx) + "," + std::to_string(dy) + "," + std::to_string(dw) + "," + std::to_string(dh));
            // Each sum is made in int and then held to 16 bits: 32760 plus 20 is passed as 32767.
            m_project.setGeometry(l, clamp16(l->x + dx), clamp16(l->y + dy), clamp16(l->width + dw),
                                  clamp16(l->height + dh));
            break;
        }
        case DoorOp::SetFlags: {
            const Line l = object();
            const uint8_t row = m_in.byte();
            if (!enables(l, PropertyField::Flags)) break;
            // The flag list: every row as the object's value ticks it, one
            // of them clicked.
            const std::vector<const FlagRow*> rows = m_model.catalog.flags.rowsOf(l->kind);
            if (rows.empty()) break;
            std::vector<bool> ticks;
            // Every row starts as the current value has it, so after the flip below exactly one
            // tick differs from what the object shows.
            for (const FlagRow* r : rows) ticks.push_back(isFlagSet(l->flagBits, r->value));
            const std::size_t clicked = row % rows.size();
            ticks[clicked] = !ticks[clicked];
            note("row " + std::to_string(clicked));
            m_project.setFlags(l, flagsFromTicks(m_model.catalog.flags, l->kind, l->flagBits, ticks));
            break;
        }
        case DoorOp::SetWindowFlags: {
            const int32_t number = window();
            const uint8_t row = m_in.byte();
            auto w = std::find_if(m_model.windows.begin(), m_model.windows.end(),
                                  [&](const DesignWindow& d) { return d.number == number; });
            if (w == m_model.windows.end()) break;
            const std::vector<const FlagRow*> rows = m_model.catalog.flags.rowsOf(K::Window);
            if (rows.empty()) break;
            // The value is built up from nothing: each row counts if it is set, except the clicked
            // one, which counts if it is not. With rows worth 1, 2 and 4 and a value of 5,
            // clicking the second gives 7 and clicking the first gives 4. Bits that belong to no
            // row drop out.
            uint32_t bits = 0;
            const std::size_t clicked = row % rows.size();
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (isFlagSet(w->flagBits, rows[i]->value) != (i == clicked)) bits |= rows[i]->value;
            note("row " + std::to_string(clicked));
            m_project.setWindowFlags(number, bits);
            break;
        }
        case DoorOp::SetLock: {
            const Line l = object();
            m_project.setLock(l, m_in.byte() & 1);
            break;
        }
        case DoorOp::ObjectProperties: objectProperties(); break;
        case DoorOp::WindowProperties: windowProperties(); break;
        case DoorOp::SetWindowGeometry: {
            const int32_t number = window();
            const int dx = m_in.small(), dy = m_in.small(), dw = m_in.small(), dh = m_in.small();
            for (const DesignWindow& w : m_model.windows)
                if (w.number == number) {
                    // The new values are worked out before the call, and the loop is left right
                    // after it, so it does not walk on through a window list the door may have
                    // changed.
                    m_project.setWindowGeometry(number, clamp16(w.x + dx), clamp16(w.y + dy), clamp16(w.width + dw),
                                                clamp16(w.height + dh));
                    break;
                }
            break;
        }
        case DoorOp::Delete: m_project.deleteSelection(); break;
        case DoorOp::LockSelection: m_project.lockSelection(m_in.byte() & 1); break;
        case DoorOp::Copy:
            // Copying with nothing selected keeps what was copied before.
            if (CopiedObjects copied = copySelection(m_model); !copied.empty()) m_clipboard = std::move(copied);
            break;
        case DoorOp::Cut: {
            // As the Cut command: the copy goes to the clipboard when the cut
            // did something.
            CopiedObjects copied = copySelection(m_model);
            // The copy has to be taken before the cut, which removes the objects it is made from.
            // A cut that did nothing leaves the clipboard unchanged.
            if (!copied.empty() && !m_project.cutSelection().empty()) m_clipboard = std::move(copied);
            break;
        }
        case DoorOp::Paste: paste(); break;
        case DoorOp::Undo: m_project.undo(); break;
        case DoorOp::Redo: m_project.redo(); break;
        case DoorOp::AddWindow: {
            // The New window command titles it with the window word and the
            // number it counts; the user retitles it by the Text field.
            const std::string typed = text();
            // Even numbers from 50 to 560, so a new window has a positive size.
            const int width = 50 + m_in.byte() * 2, height = 50 + m_in.byte() * 2;
            const std::string title = "Window " + std::to_string(m_model.windows.size()) + asTextField(typed);
            m_project.addWindow(title, int16_t(width), int16_t(height), 0xCC0000);
            break;
        }
        case DoorOp::SetCurrentWindow: m_project.setCurrentWindow(window()); break;
        case DoorOp::ShowPanelPage: {
            const Line panel = objectOfKind(K::Panel);
            // Pages count from 1 here, and the page may lie beyond the tabs the panel has.
            const int tab = 1 + m_in.byte() % 4;
            note("page " + std::to_string(tab));
            m_project.showPanelPage(panel, tab);
            break;
        }
        case DoorOp::RevealObject: m_project.revealObject(object()); break;
        case DoorOp::SetOptions: {
            const uint8_t bits = m_in.byte();
            // Starts from the project's present options, so those this operation does not name
            // keep their values.
            ProjectOptions options = m_model.options;
            options.useAnyMode = bits & 1;
            options.includeBinaryBitmaps = (bits >> 1) & 1;
            options.includeXPSkins = (bits >> 2) & 1;
            // Event procedures are switched on, never off: the options
            // dialog keeps what the project has written.
            options.eventProcedures = options.eventProcedures | ((bits >> 3) & 1);
            note("options " + std::to_string(bits & 15));
            m_project.setOptions(options);
            break;
        }
        case DoorOp::ApplyFont: m_project.applyFont(font()); break;
        case DoorOp::SetFont: {
            const Line l = object();
            const FontChoice chosen = font();
            if (enables(l, PropertyField::Font)) m_project.setFont(l, chosen);
            break;
        }
        case DoorOp::SetImage: {
            const Line l = objectWhere([](const DesignLine& d) { return showsPicture(d.kind); });
            const std::string file(kDoorPictures[m_in.byte() % std::size(kDoorPictures)]);
            note(show(file));
            // Only the object's own field decides; the file may well be the one that does not
            // load, which sends the door down its failure path.
            if (enables(l, PropertyField::Text)) m_project.setImage(l, file);
            break;
        }
        case DoorOp::Count: break;
        }
    }

    // A press, a drag and a release on the design surface, decided the way
    // the surface decides them: a handle resizes, an object moves, the
    // window itself draws the armed kind or a rubber band.
    void gesture() {
        // Both points, the flags and the kind are read before anything is decided, so the outcome
        // of the press does not change how the later bytes are read.
        const Point press = point(), release = point();
        const uint8_t flags = m_in.byte();
        const K kind = drawableKinds()[m_in.byte() % drawableKinds().size()];
        const bool ctrl = flags & 1, rubberBand = flags & 2;
        // Handles are tried before objects, because they lie on and around an object's edges and a
        // press there means sizing, not moving.
        const Handle handle = handleAt(m_model, press.x, press.y);
        HitKind pressed = HitKind::Nothing;
        Line pressedLine = m_model.lines.end();
        if (handle != Handle::None) {
            note("handle " + std::to_string(int(handle)));
            m_project.pressHandle();
        } else {
            const Hit hit = objectAt(m_model, press.x, press.y, m_surface, m_door.toolkit);
            // Empty canvas: nothing is pressed, and the drag becomes a drawing or a rubber band.
            if (hit.kind == HitKind::Nothing) {
                drawing(press, release, rubberBand, kind);
                return;
            }
            note("hit " + std::to_string(int(hit.kind)));
            m_project.pressObject(hit, ctrl);
            pressed = hit.kind;
            pressedLine = hit.line;
        }
        // Looked at only after the press has been passed on, because the press may change which
        // line is current. Without a current line there is nothing to drag, and a locked one stays
        // where it is.
        if (!m_model.lines.hasCurrent()) return;
        const Line current = m_model.lines.current();
        if (current->locked || !current->isObject) return;
        const Point start = snapped(press), at = snapped(release);
        const Rect object = rectOf(*current);
        // The object keeps its distance from the pointer: at x 20, pressed at 30 and released at
        // 55, its new x is 55 - (30 - 20) = 45. Both ends are snapped first, so with snapping on
        // the object moves by whole snapping steps.
        const int v = at.x - (start.x - current->x), u = at.y - (start.y - current->y);
        // Sizing asks that the release point itself, unsnapped, is on the canvas. Moving asks it
        // of the object's top left and bottom right corners at the new place.
        const bool accepted = handle != Handle::None ? onCanvasPoint(release)
                                         : onCanvasPoint({v, u}) && onCanvasPoint({v + object.width, u + object.height});
        // A drag whose ends snap to the same point counts as a plain click and must not change the
        // geometry.
        if (!accepted || (at.x == start.x && at.y == start.y)) return;
        const Rect next = draggedRect(object, handle, v, u);
        // The new rectangle was worked out above from the current line, before these selections
        // can change which line is current. pressedLine is still the end iterator if a handle was
        // pressed.
        if (handle != Handle::None) {
            m_project.select(current, false);
        } else if (pressedLine != m_model.lines.end() &&
                   (pressed == HitKind::PanelFrame || pressed == HitKind::ContainerBand || pressed == HitKind::PanelTab)) {
            m_project.select(pressedLine, true);
        }
        m_project.applyGeometry(normalised(next));
    }

    void drawing(Point press, Point release, bool rubberBand, K kind) {
        if (!onCanvasPoint(release)) return;
        const Point start = snapped(press);
        // The size runs from the snapped start to the raw release and is then snapped itself, so
        // the corner and the extents each end up on the grid. It is negative for a drag up or to
        // the left.
        int width = release.x - start.x, height = release.y - start.y;
        if (m_surface.snap)
            width = snap(width, Axis::Horizontal, m_surface), height = snap(height, Axis::Vertical, m_surface);
        // The container is the one under the release point, not the one under the press.
        const auto drop = dropTargetAt(m_model, release.x, release.y, m_door.toolkit);
        const int32_t target = drop ? drop->containerId : 0;
        // Put in order before it is measured, so that a drag to the left, say from 50 to 20 with a
        // width of -30, is not taken for too small.
        const Rect rect = normalised(Rect{start.x, start.y, width, height});
        const bool bigEnough = rect.width >= kMinimumDrawnExtent && rect.height >= kMinimumDrawnExtent;
        // The selection is kept in one case only: a big enough Splitter drawn outside any
        // container. It has to be cleared before the rubber band selects or the object is drawn.
        if (!bigEnough || rubberBand || drop || kind != K::Splitter) m_project.deselectAll();
        // A drag that is too small has done its work by clearing the selection, as a click on the
        // empty canvas does.
        if (!bigEnough) return;
        if (rubberBand) {
            note("rubber band");
            m_project.selectInRect(rect, target);
            return;
        }
        note("draws kind " + std::to_string(code(kind)));
        m_project.drawObject({.kind = kind, .x = clamp16(rect.x), .y = clamp16(rect.y), .width = clamp16(rect.width),
                              .height = clamp16(rect.height), .parent = target});
    }

    // The properties panel: the fields show the object, the user changes
    // some of them, the panel applies them all.
    void objectProperties() {
        const Line l = object();
        const uint8_t changed = m_in.byte();
        if (l == m_model.lines.end()) return;
        // Only the fields the panel enables for the object take input.
        namespace F = PropertyField;
        // Worked out once from the object as it stands, so a field changed below does not open or
        // close the others within the same application.
        const uint32_t open = enabled(l);
        Project::ObjectFields fields = fieldsOf(*l);
        if (changed & 1) {
            // As with the other fields here, the input is read even when the field turns out to be
            // closed, so the bytes that follow do not depend on the object's kind.
            std::string name = text();
            if (open & F::Name) fields.name = std::move(name);
        }
        if ((changed & 2) && (open & F::Any)) {
            fields.useAny = !fields.useAny;
            note("form");
        }
        if (changed & 4) {
            std::string typed = asTextField(text());
            if (open & F::Text) fields.text = std::move(typed);
        }
        if (changed & 8) {
            const int dx = m_in.small(), dy = m_in.small(), dw = m_in.small(), dh = m_in.small();
            if (open & F::X) fields.x += dx;
            if (open & F::Y) fields.y += dy;
            if (open & F::Width) fields.width += dw;
            if (open & F::Height) fields.height += dh;
            note("box " + std::to_string(fields.x) + "," + std::to_string(fields.y) + "," + std::to_string(fields.width) +
                 "," + std::to_string(fields.height));
        }
        if (changed & 16) {
            const int d = m_in.small();
            if (open & F::Min) fields.minimum += d;
        }
        if (changed & 32) {
            const int d = m_in.small();
            if (open & F::Max) fields.maximum += d;
        }
        // Applied even when nothing was changed, which checks that putting an object's own values
        // back does no harm.
        m_project.applyObjectProperties(l, fields);
    }

    void windowProperties() {
        const int32_t number = window();
        const uint8_t changed = m_in.byte();
        auto w = std::find_if(m_model.windows.begin(), m_model.windows.end(),
                              [&](const DesignWindow& d) { return d.number == number; });
        if (w == m_model.windows.end()) return;
        Project::WindowFields fields{w->constant, w->title, w->x, w->y, w->width, w->height};
        // The name goes in as typed, quotes included; the title passes through the Text field's
        // filter first.
        if (changed & 1) fields.name = text();
        if (changed & 2) fields.title = asTextField(text());
        if (changed & 4) {
            // The comma operator fixes the order of the reads: x, y, width, height.
            fields.x += m_in.small(), fields.y += m_in.small();
            fields.width += m_in.small(), fields.height += m_in.small();
        }
        m_project.applyWindowProperties(number, fields);
    }

    // Three sources feed the same call: the two forms kept by the last copy or cut, and a run of
    // raw lines from the input file, which need not be whole objects.
    void paste() {
        const uint8_t source = m_in.byte() % 3;
        const bool withOffset = m_in.byte() & 1;
        std::string data;
        if (source == 0) {
            data = m_clipboard.data;
        } else if (source == 1) {
            data = m_clipboard.text;
        } else {
            // Lines of the opened file, as a user copies them from a text editor.
            const int first = m_in.byte(), count = 1 + m_in.byte() % 8;
            std::size_t begin = 0;
            // Skips up to 255 lines. A line includes its line feed, so in "a\nbb\nc" skipping one
            // line and taking one gives bytes 2 to 5, "bb" and its line feed. A last line without
            // a line feed ends with the file.
            for (int i = 0; i < first && begin < m_file.size(); ++i) {
                const std::size_t eol = m_file.find('\n', begin);
                begin = eol == std::string_view::npos ? m_file.size() : eol + 1;
            }
            std::size_t end = begin;
            for (int i = 0; i < count && end < m_file.size(); ++i) {
                const std::size_t eol = m_file.find('\n', end);
                end = eol == std::string_view::npos ? m_file.size() : eol + 1;
            }
            data = std::string(m_file.substr(begin, end - begin));
            note("file bytes " + std::to_string(begin) + ".." + std::to_string(end));
        }
        note(source == 0 ? "private form" : source == 1 ? "source lines" : "");
        // Reached with an empty clipboard or with a first line past the end of the file.
        if (data.empty()) return;
        m_project.paste(data, withOffset, m_surface.grid);
    }

    DoorProject& m_door;
    Project& m_project;
    // Read only: the driver looks at the model to choose its arguments, but every change goes
    // through the project.
    const DesignModel& m_model;
    DoorReader& m_in;
    // A view into the fuzz input, kept for pasting lines from the file as it was given, not as it
    // was last saved.
    std::string_view m_file;
    SurfaceSettings m_surface;
    // Held outside the project, so undo and redo do not touch it and objects deleted or undone
    // since can still be pasted.
    CopiedObjects m_clipboard;
    std::string m_did;
};

std::string firstDifference(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // The search starts one byte before the difference, so a line feed at the difference itself is
    // not taken for the start of its line. For "x\nab" and "x\nac" the difference is at byte 3,
    // the line starts at 2, and "ab" is shown against "ac".
    std::size_t lineStart = a.rfind('\n', i == 0 ? 0 : i - 1);
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    auto lineAt = [&](std::string_view s) {
        // The shorter text may stop where the line would start, and substr throws when its start
        // lies past the end.
        if (lineStart >= s.size()) return std::string("(end)");
        const std::size_t end = s.find('\n', lineStart);
        return std::string(s.substr(lineStart, end == std::string_view::npos ? std::string_view::npos : end - lineStart));
    };
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i) + ": [" + lineAt(a) + "] against [" + lineAt(b) + "]";
}

// The checks after each operation. The reopened project is kept while the
// file stays as it was, so an operation that changed no byte costs one save.
class DoorChecks {
public:
    // The reopened project must have the same layout as the one under test, or the two could
    // differ for that reason alone.
    explicit DoorChecks(bool mdi) : m_mdi(mdi) {}

    // Returns an empty text when all checks hold, otherwise the first failure. Whatever the
    // listener and the toolkit can show is looked at before the file is saved and reopened.
    std::string after(DoorProject& door) {
        if (!door.listener.failure.empty()) return "the GUI was told: " + door.listener.failure;
        // The flag is lowered again after the rebuild, so several announcements in one operation
        // cost one rebuild.
        if (door.listener.treeChanged) {
            // The Objects viewer is rebuilt from the model, as the GUI does.
            door.project.objectTree(true);
            door.listener.treeChanged = false;
        }
        // An object that shows a picture keeps the picture's id in its minimum field, and that is
        // the id the toolkit is asked about.
        for (const DesignLine& l : door.project.model().lines)
            if (l.isObject && showsPicture(l.kind) && !door.toolkit.isLive(l.minimum))
                return "the object " + l.constant + " shows picture " + std::to_string(l.minimum) +
                       ", which was let go";

        std::string bytes = door.project.fileBytes();
        // To look into a failure, FW_FUZZ_DUMP names where the file goes
        // after each step (NAME.0 as opened, NAME.1 after the first
        // operation, ...).
        if (const char* dump = std::getenv("FW_FUZZ_DUMP")) {
            std::ofstream out(std::string(dump) + "." + std::to_string(m_steps), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), std::streamsize(bytes.size()));
        }
        ++m_steps;
        // The first call has nothing to compare with and always reopens. Later the kept project
        // stands for the file as long as the bytes are equal, but the comparison of objects below
        // still runs, since an operation can alter the model without altering the file.
        if (!m_reopened || bytes != m_bytes) {
            // A new project each time, so no selection, history or picture left from an earlier
            // file can hide a difference.
            m_reopened = std::make_unique<DoorProject>(m_mdi);
            m_reopened->project.openBytes(bytes);
            const std::string again = m_reopened->project.fileBytes();
            if (again != bytes) return "the saved file saves other bytes when opened: " + firstDifference(bytes, again);
            // Stored only after the round trip has held, so m_bytes and m_reopened belong
            // together. The local text is moved away here and must not be used below.
            m_bytes = std::move(bytes);
        }
        // A picture named by a file that is not there changes the caption
        // alone, by design: the file keeps the picture it had.
        const std::string difference =
            test::designDifference(door.project.model(), m_reopened->project.model(),
                                   [&](const std::string& file) { return door.toolkit.fileSize(file) > 0; });
        if (!difference.empty()) return "the designer's objects differ from the saved file's: " + difference;
        return {};
    }

    // The file as of the last call of after that found nothing wrong. It is a reference to a
    // member that later calls replace, so a caller that needs the value longer has to copy it.
    const std::string& bytes() const { return m_bytes; }

private:
    bool m_mdi;
    int m_steps = 0;
    std::string m_bytes;
    std::unique_ptr<DoorProject> m_reopened;
};

}  // namespace

// Returns an empty text when all checks hold, otherwise what went wrong and the operations that
// led there. The input is split into a file and operation bytes; the file is opened, the
// operations are played with a check after each, and the whole history is then undone and redone.
std::string checkDoor(std::string_view input) {
    // Split at the first separator. Without one the whole input is the file and there are no
    // operations, so the layout byte reads as 0 and the loop below does not run.
    const std::size_t separator = input.find(kDoorSeparator);
    const std::string_view file = input.substr(0, separator);
    const std::string_view operations =
        separator == std::string_view::npos ? std::string_view() : input.substr(separator + kDoorSeparator.size());
    DoorReader in(operations);
    // The first operation byte is the layout. It is taken here because the project needs it before
    // the driver exists.
    const uint8_t layout = in.byte();
    const bool mdi = layout & 1;

    DoorProject door(mdi);
    door.project.openBytes(file);
    DoorChecks checks(mdi);
    if (std::string failure = checks.after(door); !failure.empty()) return "after opening: " + failure;
    // The reference for the undo check is what the project saved right after opening, not the
    // input, since the input may be written in a way the designer does not reproduce. It is a copy
    // because the next check replaces the stored bytes.
    const std::string opened = checks.bytes();

    DoorDriver driver(door, in, file, layout);
    std::string done;
    // Stops at the end of the input, so the zeros given past it only fill up the last operation
    // and do not start new ones. The limit bounds the time one input can take.
    for (int n = 0; n < kMaxDoorOperations && !in.atEnd(); ++n) {
        const std::string did = driver.step();
        done += "\n  " + std::to_string(n + 1) + ". " + did;
        if (std::string failure = checks.after(door); !failure.empty())
            return "after operation " + std::to_string(n + 1) + ": " + failure + "\noperations:" + done;
    }

    const std::string last = door.project.fileBytes();
    int undone = 0;
    // An undo that reports failure ends the check at once; without that, a project that went on
    // claiming it could undo would keep this loop running forever.
    while (door.project.canUndo()) {
        if (!door.project.undo()) return "an undo that could be done did nothing\noperations:" + done;
        ++undone;
    }
    if (const std::string back = door.project.fileBytes(); back != opened)
        return "undoing every step does not give the opened file: " + firstDifference(opened, back) +
               "\noperations:" + done;
    // The results of the single redos are not looked at: if one did nothing, the bytes compared
    // below would show it.
    for (int i = 0; i < undone; ++i) door.project.redo();
    // The history may hold steps the operations undid at the end: redoing
    // as many as were undone comes back to where the operations stopped.
    if (const std::string forward = door.project.fileBytes(); forward != last)
        return "redoing the steps undone does not give the file back: " + firstDifference(last, forward) +
               "\noperations:" + done;
    return {};
}

}  // namespace fw::fuzz
