// What applying the properties panel's fields does, as members of the
// project's door.
#include <algorithm>
#include <iterator>

#include "core/codegen/fonts_images.h"
#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "core/design/properties.h"
#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/model/property_field.h"
#include "core/toolkit.h"

namespace fw {

namespace {

using LineIter = DesignModel::LineIter;

bool isItem(const DesignLine& l) { return l.kind == GadgetKind::PanelTab || l.kind == GadgetKind::ListIconColumn; }

}  // namespace

Project::Applied Project::applyObjectProperties(Line object, const ObjectFields& fields) {
    Applied applied;
    m_refusal = {};
    if (object == m_model.lines.end() || !object->isObject) return applied;
    Change change(*this);
    auto line = mutableLine(object);
    namespace F = PropertyField;
    CurrentGuard<DesignLine> guard(m_model.lines);
    m_model.lines.setCurrent(line);

    // 1. The name as the filter lets it through.
    std::string newName = line->constant;
    if (!(line->traits & KindTraits::NoName)) {
        newName = line->useAny ? fields.name : filterName(fields.name, false);
        if (newName != fields.name) applied.rewriteName = true;
    }
    // 2. The form.
    if (fields.useAny != bool(line->useAny) && !isItem(*line) && editable(*line, F::Name | F::Any)) {
        if (switchForm(m_model, fields.useAny, m_toolkit, &m_batch)) {
            applied.changed = true;
            applied.rewriteName = true;
            // The field's name was of the old form; the object's is now its name.
            newName = line->constant;
        }
    }
    // 3. The text.
    if (fields.text != line->caption && editable(*line, F::Text)) {
        if (showsPicture(line->kind)) {
            setImageFile(m_model, fields.text, m_toolkit, &m_batch);
        }
        line->caption = fields.text;
        renderObjectLine(m_model, m_toolkit, &m_batch);
        if (line->kind == GadgetKind::PanelTab || line->kind == GadgetKind::ListIconColumn) {
            if (LineIter owner = findContainerIter(m_model, line->parentId); owner != m_model.lines.end())
                m_batch.previewNeeded(*owner);
        } else {
            m_batch.previewNeeded(*line);
        }
        m_batch.objectTreeChanged();
        applied.changed = true;
    }
    // 4. The name.
    if (newName != line->constant && line->kind != GadgetKind::PanelTab && !newName.empty() &&
        !(line->traits & KindTraits::NoName) && editable(*line, F::Name)) {
        if (renameObject(m_model, newName, m_toolkit, &m_batch)) {
            line->constant = newName;
            renderObjectLine(m_model, m_toolkit, &m_batch);
            m_batch.lineTextChanged(*line);
            if (line->caption.empty()) m_batch.objectTreeChanged();
            applied.changed = true;
        }
    }
    // 5. Tips live in memory only: no line carries them.
    line->toolTip = fields.toolTip;
    line->balloonTitle = fields.balloonTitle;
    // 6. The geometry.
    const bool column = line->kind == GadgetKind::ListIconColumn;
    const bool tab = line->kind == GadgetKind::PanelTab;
    const uint32_t moved = (fields.x != line->x ? F::X : 0) | (fields.y != line->y ? F::Y : 0) |
                           (fields.width != line->width ? F::Width : 0) |
                           (fields.height != line->height ? F::Height : 0) |
                           (fields.minimum != line->minimum ? F::Min : 0) |
                           (fields.maximum != line->maximum ? F::Max : 0);
    if (!tab && moved != 0 && editable(*line, moved)) {
        if (column) {
            line->width = int16_t(fields.width);
            if (LineIter owner = findContainerIter(m_model, line->parentId); owner != m_model.lines.end())
                m_batch.previewNeeded(*owner);
        } else {
            line->relX = int16_t(line->relX + fields.x - line->x);
            line->relY = int16_t(line->relY + fields.y - line->y);
            line->x = int16_t(fields.x), line->y = int16_t(fields.y);
            line->width = int16_t(fields.width), line->height = int16_t(fields.height);
            const bool range = line->minimum != fields.minimum || line->maximum != fields.maximum;
            line->minimum = fields.minimum, line->maximum = fields.maximum;
            for (DesignLine& l : m_model.lines) l.selected = 0;
            line->selected = 1;
            if (range)
                m_batch.previewNeeded(*line);
            else
                m_batch.geometryChanged(*line);
            m_batch.selectionChanged();
        }
        renderObjectLine(m_model, m_toolkit, &m_batch);
        m_batch.lineTextChanged(*line);
        applied.changed = true;
    }
    // 7. The balloon icon.
    line->balloonIcon = int16_t(fields.balloonIcon);
    applied.name = line->constant;
    if (applied.rewriteName && (line->traits & KindTraits::NoName)) applied.rewriteName = false;
    if (!applied.rewriteName) applied.name = newName;
    if (applied.changed) markChanged();
    return applied;
}

Project::Applied Project::applyWindowProperties(int32_t windowNumber, const WindowFields& fields) {
    Applied applied;
    m_refusal = {};
    auto window = std::find_if(m_model.windows.begin(), m_model.windows.end(),
                               [&](const DesignWindow& w) { return w.number == windowNumber; });
    if (window == m_model.windows.end()) return applied;
    Change change(*this);
    namespace F = PropertyField;
    const std::string newName = window->useAny ? fields.name : filterName(fields.name, false);
    applied.rewriteName = newName != fields.name;
    applied.name = newName;
    auto open = std::find_if(m_model.lines.begin(), m_model.lines.end(), [&](const DesignLine& l) {
        return l.kind == GadgetKind::Window && l.windowLine == windowNumber;
    });
    CurrentGuard<DesignLine> guard(m_model.lines);
    if (open != m_model.lines.end()) m_model.lines.setCurrent(open);
    if (fields.title != window->title && windowEditable(windowNumber, F::Text)) {
        window->title = fields.title;
        m_batch.windowTitleChanged();
        m_batch.objectTreeChanged();
        applied.changed = true;
    }
    if (newName != window->constant && !newName.empty() && open != m_model.lines.end() &&
        windowEditable(windowNumber, F::Name)) {
        if (renameWindow(m_model, newName, &m_batch)) {
            window->constant = newName;
            applied.changed = true;
        }
    }
    const uint32_t moved = (fields.x != window->x ? F::X : 0) | (fields.y != window->y ? F::Y : 0) |
                           (fields.width != window->width ? F::Width : 0) |
                           (fields.height != window->height ? F::Height : 0);
    if (moved != 0 && windowEditable(windowNumber, moved)) {
        window->x = int16_t(fields.x), window->y = int16_t(fields.y);
        window->width = int16_t(fields.width), window->height = int16_t(fields.height);
        m_batch.windowGeometryChanged(windowNumber);
        applied.changed = true;
    }
    if (applied.changed && open != m_model.lines.end()) {
        renderWindowLine(m_model);
        m_batch.lineTextChanged(*open);
        markChanged();
    }
    return applied;
}

bool Project::setFlags(Line object, uint32_t flagBits) {
    m_refusal = {};
    if (object == m_model.lines.end() || !object->isObject || object->flagBits == flagBits) return false;
    if (!editable(*object, PropertyField::Flags)) return false;
    Change change(*this);
    auto line = mutableLine(object);
    const uint32_t vertical = newObjectDefaults(line->kind).verticalFlag;
    const bool turned = vertical != 0 && (line->flagBits & vertical) != (flagBits & vertical);
    line->flagBits = flagBits;
    if (turned) {
        std::swap(line->width, line->height);
        for (DesignLine& l : m_model.lines) l.selected = 0;
        line->selected = 1;
        m_batch.selectionChanged();
    }
    CurrentGuard<DesignLine> guard(m_model.lines);
    m_model.lines.setCurrent(line);
    renderObjectLine(m_model, m_toolkit, &m_batch);
    m_batch.previewNeeded(*line);
    markChanged();
    return true;
}

bool Project::setWindowFlags(int32_t windowNumber, uint32_t flagBits) {
    auto window = std::find_if(m_model.windows.begin(), m_model.windows.end(),
                               [&](const DesignWindow& w) { return w.number == windowNumber; });
    m_refusal = {};
    if (window == m_model.windows.end() || window->flagBits == flagBits) return false;
    if (!windowEditable(windowNumber, PropertyField::Flags)) return false;
    Change change(*this);
    window->flagBits = flagBits;
    CurrentGuard<DesignLine> guard(m_model.lines);
    for (auto it = m_model.lines.begin(); it != m_model.lines.end(); ++it)
        if (it->kind == GadgetKind::Window && it->windowLine == windowNumber) {
            m_model.lines.setCurrent(it);
            if (renderWindowLine(m_model)) m_batch.lineTextChanged(*it);
        }
    markChanged();
    return true;
}

}  // namespace fw
