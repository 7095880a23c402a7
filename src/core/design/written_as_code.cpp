// The fields a line read from a file writes as code, as members of the
// project's door: what it tells the properties panel, and how it refuses
// edits that would have to rewrite them.
#include "core/codegen/written_call.h"
#include "core/design/project.h"
#include "core/model/property_field.h"

namespace fw {

namespace {

namespace F = PropertyField;

// The line whose arguments hold the object's fields: a ListIcon's first
// column lives in its ListIcon's call.
const DesignLine* holderOf(const DesignModel& model, const DesignLine& line) {
    if (line.kind == GadgetKind::ListIconColumn && line.firstColumn) {
        const DesignLine* owner = findContainer(model.lines, line.parentId);
        return owner && owner->kind == GadgetKind::ListIcon ? owner : nullptr;
    }
    return &line;
}

// Where the first column's width stands in its ListIcon's call.
std::size_t columnWidthPosition(GadgetKind kind) {
    for (std::size_t n = 1; n <= argumentPositions(kind); ++n) {
        const ArgumentRole role = argumentRole(kind, n);
        if (role.of == ArgumentRole::Of::Meaning && role.meaning == Argument::ColumnWidth) return n;
    }
    return 0;
}

// The ListIcon's call holds its first column's width, a plain number as
// the reader takes it, or can take one after the title it has. A call the
// reader could not take apart, or one that stops (or holds an empty
// argument) before the title, cannot: rendering writes no argument after
// a title written as code.
bool holdsColumnWidth(const DesignLine& holder) {
    if (!(holder.writtenAsCode & F::Text)) return true;
    const std::optional<WrittenCall> call = findObjectCall(holder.text, commandName(holder.kind));
    const std::size_t at = columnWidthPosition(holder.kind);
    return call && at != 0 && call->count(holder.text) >= at;
}

// The holder's fields that stand for the object's own: the first column's
// title is the ListIcon's Text argument, its width the argument after it.
uint32_t heldFields(const DesignLine& line, const DesignLine& holder) {
    if (&line == &holder) return holder.writtenAsCode;
    return (holder.writtenAsCode & F::Text) | (holdsColumnWidth(holder) ? 0 : F::Width);
}

// The text of the holder's argument that holds the object's field.
std::string heldArgument(const DesignLine& line, const DesignLine& holder, uint32_t field) {
    if (&line == &holder || field != F::Width) return writtenArgument(holder, field);
    const std::optional<WrittenCall> call = findObjectCall(holder.text, commandName(holder.kind), true);
    return call ? std::string(call->argument(holder.text, columnWidthPosition(holder.kind))) : std::string();
}

}  // namespace

const DesignLine* Project::openLineOf(int32_t windowNumber) const {
    for (const DesignLine& l : m_model.lines)
        if (l.kind == GadgetKind::Window && l.windowLine == windowNumber) return &l;
    return nullptr;
}

uint32_t Project::fieldsWrittenAsCode(Line object) const {
    if (object == m_model.lines.end()) return 0;
    const DesignLine* holder = holderOf(m_model, *object);
    return holder ? heldFields(*object, *holder) : 0;
}

uint32_t Project::windowFieldsWrittenAsCode(int32_t windowNumber) const {
    const DesignLine* open = openLineOf(windowNumber);
    return open ? open->writtenAsCode : 0;
}

std::string Project::writtenAsCode(Line object, uint32_t field) const {
    if (!(fieldsWrittenAsCode(object) & field)) return {};
    return heldArgument(*object, *holderOf(m_model, *object), field);
}

std::string Project::windowWrittenAsCode(int32_t windowNumber, uint32_t field) const {
    if (!(windowFieldsWrittenAsCode(windowNumber) & field)) return {};
    return writtenArgument(*openLineOf(windowNumber), field);
}

bool Project::editable(const DesignLine& line, uint32_t wanted) {
    const DesignLine* holder = holderOf(m_model, line);
    const uint32_t refused = holder ? heldFields(line, *holder) & wanted : 0;
    if (refused == 0) return true;
    if (m_refusal.fields == 0) {
        uint32_t first = refused & (~refused + 1);
        m_refusal.written = heldArgument(line, *holder, first);
    }
    m_refusal.fields |= refused;
    return false;
}

bool Project::windowEditable(int32_t windowNumber, uint32_t wanted) {
    const DesignLine* open = openLineOf(windowNumber);
    const uint32_t refused = open ? open->writtenAsCode & wanted : 0;
    if (refused == 0) return true;
    if (m_refusal.fields == 0) {
        uint32_t first = refused & (~refused + 1);
        m_refusal.written = writtenArgument(*open, first);
    }
    m_refusal.fields |= refused;
    return false;
}

}  // namespace fw
