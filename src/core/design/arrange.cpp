/*
 * Aligns, spaces out, centres or resizes the selected objects of the current window. The
 * arithmetic works on plain rectangles and knows nothing of the project; the Project methods
 * collect the selection, decide which objects may change and write the new rectangles back to the
 * lines. The query for what is possible and the command itself go through the same check, so they
 * agree. The lines, their code masks and the rectangles are parallel vectors in which one index
 * means one object, so none of them may be sorted or filtered alone.
 */
#include "core/design/arrange.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "core/codegen/object_line.h"
#include "core/design/guides.h"
#include "core/design/project.h"
#include "core/model/kind_traits.h"
#include "core/model/property_field.h"
#include "core/toolkit.h"

namespace fw {

namespace {

// Division rounding down, also for negative gaps (objects wider than the
// room between the outermost overlap, and must do so evenly).
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Brings a computed value into the 16-bit range, where a plain cast would wrap: 40000 becomes
// 32767 and not -25536.
int16_t clamped(int v) {
    return int16_t(std::clamp(v, int(std::numeric_limits<int16_t>::min()), int(std::numeric_limits<int16_t>::max())));
}

// The result is compared with the mask of fields a line writes as code, so an object whose y is
// code can still be aligned left. A new arrangement needs a case here; with the 0 at the end, code
// in a field would never hold an object back.
uint32_t fieldsChanged(Arrange op) {
    namespace F = PropertyField;
    switch (op) {
    case Arrange::AlignLeft:
    case Arrange::AlignRight:
    case Arrange::AlignCentre:
    case Arrange::DistributeAcross:
    case Arrange::CentreAcross: return F::X;
    case Arrange::AlignTop:
    case Arrange::AlignBottom:
    case Arrange::AlignMiddle:
    case Arrange::DistributeDown:
    case Arrange::CentreDown: return F::Y;
    case Arrange::MatchWidth: return F::Width;
    case Arrange::MatchHeight: return F::Height;
    case Arrange::MatchSize: return F::Width | F::Height;
    }
    return 0;
}

// Needing exactly two objects is what marks an arrangement as working from a reference object. As
// objectsNeeded answers 2 by default, a new arrangement counts as one of these unless it is given
// its own case there.
bool usesPrimary(Arrange op) { return objectsNeeded(op) == 2; }

// Evens out the gaps between the movable objects while the first and last by position stay put.
// Objects that can't move are left out of the order and the sums. With starts 0, 15 and 51 and all
// widths 10, the span is 61, the room 31 and there are 2 gaps: the middle one goes to 0 + 10 + 15
// = 25 and the last stays at 0 + 20 + 31 = 51.
void distribute(std::vector<Rect>& out, const std::vector<ArrangedObject>& objects, bool across) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].movable) order.push_back(i);
    if (order.size() < 3) return;
    auto start = [&](std::size_t i) { return across ? objects[i].rect.x : objects[i].rect.y; };
    auto extent = [&](std::size_t i) { return across ? objects[i].rect.width : objects[i].rect.height; };
    // The stable sort keeps objects with the same start in their given order, so the result is
    // predictable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return start(a) < start(b); });
    const std::size_t first = order.front(), last = order.back();
    const int span = start(last) + extent(last) - start(first);
    int sum = 0;
    for (std::size_t i : order) sum += extent(i);
    const int room = span - sum;
    const int gaps = int(order.size()) - 1;
    int before = 0;  // the extents of the objects placed so far
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::size_t i = order[n];
        // Multiplying before dividing keeps rounding from adding up: for the last object the
        // division is exact, so it lands where it began. A negative room gives even overlaps.
        const int place = start(first) + before + floorDiv(room * int(n), gaps);
        (across ? out[i].x : out[i].y) = place;
        before += extent(i);
    }
}

// Moves the movable objects as one block, so the distances between them stay the same. A block
// from 20 to 61 in an inside starting at 0 and 100 wide gets the target floorDiv(59, 2) = 29,
// hence a shift of 9 for each.
void centre(std::vector<Rect>& out, const std::vector<ArrangedObject>& objects, const Rect& inside, bool across) {
    int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
    for (const ArrangedObject& o : objects) {
        if (!o.movable) continue;
        low = std::min(low, across ? o.rect.x : o.rect.y);
        high = std::max(high, across ? o.rect.x + o.rect.width : o.rect.y + o.rect.height);
    }
    // The bounds are still crossed when no object was movable, and there is nothing to centre.
    if (low > high) return;
    const int room = across ? inside.width : inside.height;
    const int target = (across ? inside.x : inside.y) + floorDiv(room - (high - low), 2);
    const int shift = target - low;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].movable) (across ? out[i].x : out[i].y) += shift;
}

}  // namespace

bool arrangementResizes(Arrange op) {
    return op == Arrange::MatchWidth || op == Arrange::MatchHeight || op == Arrange::MatchSize;
}

std::size_t objectsNeeded(Arrange op) {
    switch (op) {
    case Arrange::DistributeAcross:
    case Arrange::DistributeDown: return 3;
    case Arrange::CentreAcross:
    case Arrange::CentreDown: return 1;
    default: return 2;
    }
}

// Starts from a copy of the given rectangles, so whatever isn't changed comes back as it was and
// the caller can find the moved objects by comparing. The result has the order and length of
// `objects`.
std::vector<Rect> arranged(Arrange op, const std::vector<ArrangedObject>& objects, std::size_t primary,
                           const Rect& inside) {
    std::vector<Rect> out;
    out.reserve(objects.size());
    for (const ArrangedObject& o : objects) out.push_back(o.rect);
    if (objects.empty()) return out;
    const Rect ref = objects[std::min(primary, objects.size() - 1)].rect;
    switch (op) {
    case Arrange::DistributeAcross: distribute(out, objects, true); return out;
    case Arrange::DistributeDown: distribute(out, objects, false); return out;
    case Arrange::CentreAcross: centre(out, objects, inside, true); return out;
    case Arrange::CentreDown: centre(out, objects, inside, false); return out;
    default: break;
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i].movable || i == primary) continue;
        Rect& r = out[i];
        switch (op) {
        case Arrange::AlignLeft: r.x = ref.x; break;
        case Arrange::AlignRight: r.x = ref.x + ref.width - r.width; break;
        case Arrange::AlignTop: r.y = ref.y; break;
        case Arrange::AlignBottom: r.y = ref.y + ref.height - r.height; break;
        // The difference is negative when the object is wider than the reference: widths 10 and 13
        // give floorDiv(-3, 2) = -2, where plain division would give -1.
        case Arrange::AlignCentre: r.x = ref.x + floorDiv(ref.width - r.width, 2); break;
        case Arrange::AlignMiddle: r.y = ref.y + floorDiv(ref.height - r.height, 2); break;
        case Arrange::MatchWidth: r.width = ref.width; break;
        case Arrange::MatchHeight: r.height = ref.height; break;
        case Arrange::MatchSize: r.width = ref.width, r.height = ref.height; break;
        default: break;
        }
    }
    return out;
}

// ---------------------------------------------------------------- the door

namespace {

// The selected objects of the current window an arrangement works on, in
// file order, with the primary's place among them.
struct Selection {
    std::vector<Project::Line> lines;
    std::size_t primary = 0;
    bool oneParent = true;
};

// Lines that are no objects, and items, are skipped, so `primary` counts only the lines kept. The
// current line is recognised by its address; when it isn't among those kept, the first object is
// the primary.
Selection selectionOf(const DesignModel& model) {
    Selection s;
    const auto current = model.lines.hasCurrent() ? &*model.lines.current() : nullptr;
    bool primaryFound = false;
    for (Project::Line it : selectedLines(model, model.currentWindowNumber)) {
        const DesignLine& l = *it;
        if (!l.isObject || isItem(l)) continue;
        if (!s.lines.empty() && l.parentId != s.lines.front()->parentId) s.oneParent = false;
        if (&l == current) s.primary = s.lines.size(), primaryFound = true;
        s.lines.push_back(it);
    }
    if (!primaryFound) s.primary = 0;
    return s;
}

}  // namespace

std::optional<Project::Line> Project::primarySelection() const {
    const Selection s = selectionOf(m_model);
    if (s.lines.empty()) return std::nullopt;
    return s.lines[s.primary];
}

namespace {

// Whether an object can take a change of those fields: not locked, not fixed
// by its kind, and none of them written as code in the file.
bool canMove(const DesignLine& l, uint32_t writtenAsCode, uint32_t fields) {
    return !l.locked && !(l.traits & KindTraits::FixedGeometry) && !(writtenAsCode & fields);
}

// For each object of the selection, the fields its line writes as code.
std::vector<uint32_t> writtenAsCodeOf(const Project& project, const Selection& s) {
    std::vector<uint32_t> out;
    out.reserve(s.lines.size());
    for (Project::Line line : s.lines) out.push_back(project.fieldsWrittenAsCode(line));
    return out;
}

// A primary used as the reference isn't counted, since it stays where it is and may even be
// locked: two objects can be aligned if the other one is free. Distributing needs three movable
// objects, so three selected with one locked are refused.
bool arrangeableIn(const Selection& s, Arrange op, const std::vector<uint32_t>& writtenAsCode) {
    if (!s.oneParent || s.lines.size() < objectsNeeded(op)) return false;
    const uint32_t fields = fieldsChanged(op);
    std::size_t movable = 0;
    for (std::size_t i = 0; i < s.lines.size(); ++i)
        if (!(usesPrimary(op) && i == s.primary) && canMove(*s.lines[i], writtenAsCode[i], fields)) ++movable;
    return usesPrimary(op) ? movable >= 1 : movable >= objectsNeeded(op);
}

}  // namespace

// Each arrangement's bit is its enum value, which canArrange relies on when it shifts the mask
// back.
uint32_t Project::arrangeable() const {
    const Selection s = selectionOf(m_model);
    const std::vector<uint32_t> written = writtenAsCodeOf(*this, s);
    uint32_t mask = 0;
    for (Arrange op : kArrangements)
        if (arrangeableIn(s, op, written)) mask |= 1u << unsigned(op);
    return mask;
}

bool Project::canArrange(Arrange op) const { return (arrangeable() >> unsigned(op)) & 1u; }

bool Project::arrange(Arrange op) {
    m_refusal = {};
    const Selection s = selectionOf(m_model);
    const std::vector<uint32_t> written = writtenAsCodeOf(*this, s);
    if (!arrangeableIn(s, op, written)) return false;
    const uint32_t fields = fieldsChanged(op);
    std::vector<ArrangedObject> objects;
    objects.reserve(s.lines.size());
    for (std::size_t i = 0; i < s.lines.size(); ++i)
        objects.push_back({rectOf(*s.lines[i]), canMove(*s.lines[i], written[i], fields)});

    // The check above guarantees at least one object and a single parent, so the first object's
    // parent stands for all.
    const Rect inside = parentInside(m_model, m_model.currentWindowNumber, s.lines.front()->parentId, m_toolkit);
    const std::vector<Rect> after = arranged(op, objects, s.primary, inside);
    Change change(*this);
    CurrentGuard<DesignLine> guard(m_model.lines);
    int32_t moved = 0;
    std::string firstName;
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const Rect& r = after[i];
        // Skips the objects that keep their rectangle, including a reference and those that can't
        // move, so they are neither rendered again nor counted in the step's label.
        if (r == objects[i].rect) continue;
        auto it = mutableLine(s.lines[i]);
        // The distance and the inside offset must be taken before the line is overwritten: the
        // first shifts relX and relY along with x and y, the second lets keepChildrenInside
        // compare old and new.
        const int dx = r.x - it->x, dy = r.y - it->y;
        const Offset before = insideOffset(*it);
        it->x = clamped(r.x), it->y = clamped(r.y);
        it->relX = clamped(it->relX + dx), it->relY = clamped(it->relY + dy);
        it->width = clamped(r.width), it->height = clamped(r.height);
        keepChildrenInside(it, before);
        // renderObjectLine is passed no line, so the changed one has to be made current first.
        m_model.lines.setCurrent(it);
        renderObjectLine(m_model, m_toolkit, &m_batch);
        m_batch.geometryChanged(*it);
        if (moved++ == 0) firstName = it->constant;
    }
    // Objects already in place leave the project unmarked and no step named.
    if (moved == 0) return false;
    nameStep(arrangementResizes(op) ? objectsLabel(StepText::ResizingOne, StepText::ResizingMany, moved, firstName)
                                    : objectsLabel(StepText::MovingOne, StepText::MovingMany, moved, firstName));
    m_batch.selectionChanged();  // the handles follow
    markChanged();
    return true;
}

}  // namespace fw
