// Moving an object in the order its parent's objects are made, which is the
// order a Korvex program gives them the focus in.
#include <iterator>
#include <vector>

#include "core/design/project.h"
#include "core/model/kind_table.h"

namespace fw {

namespace {

using LineIter = DesignModel::LineIter;

bool isSibling(const DesignLine& l, const DesignLine& of) {
    return l.isObject && !isItem(l) && l.windowNumber == of.windowNumber && l.parentId == of.parentId;
}

// One past the last line of the object's block.
LineIter blockEnd(DesignModel& model, LineIter first) {
    const LineIter end = model.lines.end();
    LineIter it = std::next(first);
    if (hasGadgetList(first->kind) && first->containerId != 0 && !first->listClosedOnItsLine) {
        while (it != end && !(it->kind == GadgetKind::CloseGadgetList && it->parentId == first->containerId)) ++it;
        if (it == end) return end;
        ++it;
    }
    // A ListIcon's columns, the font line, the event registration.
    while (it != end && staysBelow(*it, *first)) ++it;
    return it;
}

}  // namespace

Project::TabMove Project::placeInTabOrder(Line objectLine, std::optional<Line> afterLine) {
    const auto end = m_model.lines.end();
    if (objectLine == end || !objectLine->isObject || isItem(*objectLine)) return TabMove::NotMovable;
    const LineIter object = mutableLine(objectLine);
    auto fixed = [](const DesignLine& l) { return l.splitChild || l.kind == GadgetKind::Splitter; };
    if (fixed(*object)) return TabMove::NotMovable;
    LineIter dest;
    if (afterLine) {
        if (*afterLine == end || *afterLine == objectLine || !isSibling(**afterLine, *object) || fixed(**afterLine))
            return TabMove::NotMovable;
        dest = blockEnd(m_model, mutableLine(*afterLine));
    } else {
        dest = m_model.lines.begin();
        while (dest != end && !isSibling(*dest, *object)) ++dest;
    }
    const LineIter last = blockEnd(m_model, object);
    if (dest == object || dest == last) return TabMove::AlreadyThere;

    // Only the parent's own objects may lie between the two places, so that
    // no hand-written line changes its place among them.
    auto onlySiblings = [&](LineIter from, LineIter to) {
        for (LineIter it = from; it != to;) {
            if (it == end || !isSibling(*it, *object)) return false;
            it = blockEnd(m_model, it);
        }
        return true;
    };
    bool forward = false;
    for (LineIter it = last; it != end; ++it)
        if (it == dest) {
            forward = true;
            break;
        }
    if (!(forward ? onlySiblings(last, dest) : onlySiblings(dest, object))) return TabMove::AcrossCode;

    Change change(*this);
    std::vector<DesignLine> block(object, last);
    const std::string name = object->constant;
    for (LineIter it = object; it != last;) it = std::next(it), m_model.lines.erase(std::prev(it));
    LineIter first = end;
    for (DesignLine& l : block) {
        const bool selected = l.selected != 0;
        l.selected = 0;
        const LineIter made = m_model.lines.insert(dest, std::move(l));
        // The selection knows its lines: the new ones join it as lines do.
        if (selected) setSelected(m_model, made, true);
        if (first == end) first = made;
    }
    m_model.lines.setCurrent(first);
    m_batch.selectionChanged();
    nameStep({StepText::TabOrder, 1, name});
    markChanged();
    return TabMove::Moved;
}

}  // namespace fw
