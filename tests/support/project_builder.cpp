/*
 * Passes each building step on to Project and hands back the place of the resulting line in the
 * model's list. Where Project returns an optional, an empty one becomes model.lines.end(), so a
 * caller that goes on to use the line must have had a successful step.
 */
#include "support/project_builder.h"

#include <algorithm>

#include "core/codegen/source_file.h"

namespace fw::test {

ProjectBuilder::ProjectBuilder(bool useAny, bool eventProcedures) {
    project.newFromBuiltInTemplate(useAny, eventProcedures);
}

ProjectBuilder::Line ProjectBuilder::add(const DrawnObject& drawn) {
    std::optional<Line> line = project.drawObject(drawn);
    // EXPECT does not stop the test, so a refused drawing is reported here and the caller still
    // receives end().
    EXPECT_TRUE(line.has_value()) << "the object could not be drawn";
    project.deselectAll();
    return line.value_or(model.lines.end());
}

ProjectBuilder::Line ProjectBuilder::addTab(Line panel, const std::string& caption) {
    return project.addTab(panel, caption).value_or(model.lines.end());
}

ProjectBuilder::Line ProjectBuilder::addColumn(Line listIcon, const std::string& title, int16_t width) {
    return project.addColumn(listIcon, title, width).value_or(model.lines.end());
}

ProjectBuilder::Line ProjectBuilder::firstColumnOf(Line listIcon) {
    // Columns point to their ListIcon through parentId, so listIcon must be a real line, not
    // end().
    const int32_t id = listIcon->containerId;
    return std::find_if(model.lines.begin(), model.lines.end(), [&](const DesignLine& l) {
        return l.kind == GadgetKind::ListIconColumn && l.firstColumn && l.parentId == id;
    });
}

void ProjectBuilder::setCaption(Line object, const std::string& caption) { project.setCaption(object, caption); }

void ProjectBuilder::setFont(Line object, const std::string& name, int32_t size, uint32_t style, uint32_t color) {
    project.setFont(object, FontChoice{name, size, style, color});
}

void ProjectBuilder::setImage(Line object, const std::string& file, int width, int height) {
    // The picture goes in first because the fake toolkit only loads paths found in this map. Its
    // id of 0 makes each load hand out a new number.
    toolkit.pictures[file] = Picture{0, width, height};
    project.setImage(object, file);
}

void ProjectBuilder::setWindowGeometry(int32_t windowNumber, int16_t x, int16_t y, int16_t width, int16_t height) {
    project.setWindowGeometry(windowNumber, x, y, width, height);
}

ProjectBuilder::Line ProjectBuilder::addWindow(const std::string& title, int16_t width, int16_t height,
                                               uint32_t flags) {
    project.addWindow(title, width, height, flags);
    return model.lines.current();
}

std::string ProjectBuilder::save() {
    // Saving re-indents the project first, as the designer does.
    return project.fileBytes();
}

}  // namespace fw::test
