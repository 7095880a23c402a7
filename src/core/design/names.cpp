// The names the project's door gives new objects and lets the user give:
// what the file uses already, and what the reader would read back.
#include <algorithm>
#include <unordered_set>

#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "core/files/source_reader.h"
#include "core/model/kind_table.h"
#include "core/model/used_names.h"
#include "core/text.h"

namespace fw {

namespace {

std::string eventProcedureOf(std::string_view name) { return removeAll(name, "#") + "_Event"; }

}  // namespace

template <class Take>
bool Project::NamedLines::gather(Take&& take, std::vector<LineIter>& out) const {
    const CurrentList<DesignLine>& lines = m_project.m_model.lines;
    if (lines.touchedAll() || lines.comingsCleared()) return false;
    LinesByName& index = m_project.m_linesByName;
    if (!index.isBuilt()) index.build(lines);
    std::unordered_set<const DesignLine*> seen;
    // A line that came or went in this change is not the one the index
    // holds at that address; those that came are added below.
    take(index, out, [&](const DesignLine* line) { return lines.cameOrWentSince(line) || !seen.insert(line).second; });
    auto add = [&](LineIter at) {
        if (seen.insert(&*at).second) out.push_back(at);
    };
    lines.forEachCameSince(add);
    lines.forEachTouched(add);
    m_project.m_batch.forEachAnnounced([&](const DesignLine* line) {
        if (seen.count(line) || lines.cameOrWentSince(line)) return;
        if (const LineIter* at = index.find(line)) add(*at);
    });
    return true;
}

bool Project::NamedLines::linesNaming(std::string_view name, std::vector<LineIter>& out) const {
    return gather([&](LinesByName& index, std::vector<LineIter>& into,
                      const LinesByName::Skip& skip) { index.linesNaming(name, into, skip); },
                  out);
}

bool Project::NamedLines::linesIn(int32_t container, std::vector<LineIter>& out) const {
    return gather([&](LinesByName& index, std::vector<LineIter>& into,
                      const LinesByName::Skip& skip) { index.linesIn(container, into, skip); },
                  out);
}

bool Project::isNameUsed(std::string_view name) {
    const std::string folded = lowerCase(name);
    if (m_namesGiven.count(folded)) return true;
    auto uses = [&](const DesignLine& line) {
        bool found = false;
        forEachUsedName(line.text, [&](std::string_view n) { found = found || n == folded; });
        return found;
    };
    // Among the lines the index of names hands out; while another project
    // takes the place of this one, among every line.
    if (std::vector<LineLookup::LineIter> named; m_namedLines.linesNaming(name, named))
        return std::any_of(named.begin(), named.end(), [&](LineLookup::LineIter at) { return uses(*at); });
    return std::any_of(m_model.lines.begin(), m_model.lines.end(), uses);
}

NameTaken Project::takenNames() {
    return [this](const std::string& name) {
        // A new object's event procedure is named after it.
        return isNameUsed(name) || (m_model.options.eventProcedures && isNameUsed(eventProcedureOf(name)));
    };
}

void Project::noteNameGiven(const std::string& name) { m_namesGiven.insert(lowerCase(name)); }

bool Project::readsBackNamed(const DesignLine& object, const std::string& name, bool variable) {
    std::string code;
    if (object.kind == GadgetKind::Window) {
        auto window = std::find_if(m_model.windows.begin(), m_model.windows.end(),
                                   [&](const DesignWindow& w) { return w.number == object.windowLine; });
        if (window == m_model.windows.end()) return false;
        DesignWindow renamed = *window;
        renamed.constant = name;
        renamed.useAny = variable ? 1 : 0;
        code = newOpenWindowLine(renamed);
    } else {
        DesignLine renamed = object;
        renamed.constant = name;
        renamed.useAny = variable ? 1 : 0;
        code = objectLineCode(m_model, renamed, m_toolkit);
    }
    const std::optional<LineReading> reading = readingOf(code);
    return reading && reading->kind == object.kind && reading->name == name && reading->variable == variable;
}

std::string Project::nameReadBack(const DrawnObject& drawn) {
    if (drawn.name.empty()) return {};
    // The name goes into the line in the project's form: a name a file gave
    // in the other form, or one spelled as a command of the language
    // ("SetGadgetFont" as a variable, "ButtonGadget" on a text), gives a
    // line that reads back as something else or as no object at all.
    const bool variable = m_model.options.useAnyMode == 1;
    const std::string_view bare = std::string_view(drawn.name).substr(drawn.name.starts_with('#') ? 1 : 0);
    const std::string name = (variable ? "" : "#") + std::string(bare);
    DesignLine probe;
    probe.kind = drawn.kind;
    probe.isObject = 1;
    probe.x = drawn.x, probe.y = drawn.y, probe.width = drawn.width, probe.height = drawn.height;
    const NewObjectDefaults defaults = newObjectDefaults(drawn.kind);
    probe.caption = drawn.caption.empty() ? std::string(defaults.caption) : drawn.caption;
    probe.flagBits = drawn.flags;
    probe.minimum = drawn.minimum, probe.third = drawn.third;
    probe.maximum = drawn.maximum >= 0 ? drawn.maximum : defaults.maximum;
    probe.splitFirst = drawn.splitFirst, probe.splitSecond = drawn.splitSecond;
    // A line that reads back with no name of the designer's either is not
    // kept from being read by the name.
    const std::string designers = variable ? "Object_1" : "#Object_1";
    if (!readsBackNamed(probe, name, variable) && readsBackNamed(probe, designers, variable)) return {};
    return drawn.name;
}

NameRefusal Project::nameRefusal(const DesignLine& object, const std::string& name, bool useAny) {
    if (const NameRefusal spelling = spellingRefusal(name, useAny); spelling != NameRefusal::None) return spelling;

    // The line the name gives, read back. When the line with the name the
    // object has now does not read back as itself either, the name is not
    // what keeps it from being read.
    if (!readsBackNamed(object, name, useAny) && readsBackNamed(object, trimBlanks(object.constant), object.useAny == 1))
        return NameRefusal::NotAName;

    // The object's own name, in another letter case, is still its own.
    if (equalsIgnoreCase(name, object.constant)) return NameRefusal::None;
    if (isNameUsed(name)) return NameRefusal::Taken;
    if (object.kind != GadgetKind::Window && isNameUsed(eventProcedureOf(object.constant)) &&
        !equalsIgnoreCase(eventProcedureOf(name), eventProcedureOf(object.constant)) &&
        isNameUsed(eventProcedureOf(name)))
        return NameRefusal::Taken;
    return NameRefusal::None;
}

}  // namespace fw
