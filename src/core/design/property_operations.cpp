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
#include "core/text.h"
#include "core/model/property_field.h"
#include "core/toolkit.h"

namespace fw {

namespace {

using LineIter = DesignModel::LineIter;
namespace F = PropertyField;

}  // namespace

// Each step compares its field with the line and writes only what differs; a refused form or name
// does not stop the steps after it. An iterator at the end, or a line that is no object, returns
// before a Change is opened, with an Applied that reports nothing.
Project::Applied Project::applyObjectProperties(Line object, const ObjectFields& fields) {
    Applied applied;
    m_refusal = {};
    if (object == m_model.lines.end() || !object->isObject) return applied;
    Change change(*this);
    auto line = mutableLine(object);
    namespace F = PropertyField;
    CurrentGuard<DesignLine> guard(m_model.lines);
    // switchForm, setImageFile, renderObjectLine and renameObject are handed the model and not the
    // line, so this line has to be the current one before the first of them runs.
    m_model.lines.setCurrent(line);
    // The fields showed the object as it was; what the steps below change
    // by themselves (a picture sizes its Image) must not be undone by a
    // field the user left alone.
    const DesignLine shown = *line;
    // What the step is called: the first field in the panel's order that
    // changed.
    StepLabel label;
    // Only the first call sets the label, so with caption and width edited together the step is
    // called after the caption. The name comes from `shown`, so a rename is labelled with the name
    // the object had before it.
    auto changedField = [&](StepText typing) {
        if (label.empty()) label = fieldLabel(typing, shown.constant);
    };

    // 1. The name as the filter lets it through.
    std::string newName = line->constant;
    // A constant typed as "Button 1" becomes "#Button1", which differs from the field and asks for
    // a rewrite. A variable's name passes unfiltered and is left to nameRefusal in step 4. A kind
    // without a name keeps newName equal to its constant, so step 4 has nothing to do.
    if (!(line->traits & KindTraits::NoName)) {
        newName = line->useAny ? fields.name : filterName(fields.name, false);
        if (newName != fields.name) applied.rewriteName = true;
    }
    // 2. The form, unless the name it gives may not be taken.
    if (fields.useAny != bool(line->useAny) && !isItem(*line) && editable(*line, F::Name | F::Any)) {
        // Built from the name the object holds, not from the field: "#Button_1" turned into a
        // variable is tried as "Button_1", and the way back puts one "#" in front.
        const std::string switched = (fields.useAny ? "" : "#") + removeAll(line->constant, "#");
        // On refusal the form and newName stay as they were, and step 4 still tries the typed name
        // in the old form. A refusal there replaces this one, since Applied holds a single
        // refusal.
        if (const NameRefusal refusal = nameRefusal(*line, switched, fields.useAny); refusal != NameRefusal::None) {
            applied.refusal = refusal;
            applied.refusedName = switched;
        } else if (switchForm(m_model, fields.useAny, m_toolkit, &m_batch, &m_namedLines)) {
            label = {StepText::Properties, 1, shown.constant};
            applied.changed = true;
            applied.rewriteName = true;
            // The field's name was of the old form; the object's is now its name.
            newName = line->constant;
        }
    }
    // 3. The text, as it may stand in the source.
    const std::string text = sourceText(fields.text, !captionIsCode(line->kind));
    // The comparison uses the filtered text, so a field that differs from the caption only by
    // dropped characters, such as a trailing line break, makes no change and no step.
    if (text != line->caption && editable(*line, F::Text)) {
        if (showsPicture(line->kind)) {
            setImageFile(m_model, text, m_toolkit, &m_batch);
        }
        line->caption = text;
        renderObjectLine(m_model, m_toolkit, &m_batch);
        // A tab or column is previewed through the object that holds it, found by parentId; if no
        // container is found, no preview is requested.
        if (line->kind == GadgetKind::PanelTab || line->kind == GadgetKind::ListIconColumn) {
            if (LineIter owner = findContainerIter(m_model, line->parentId); owner != m_model.lines.end())
                m_batch.previewNeeded(*owner);
        } else {
            m_batch.previewNeeded(*line);
        }
        m_batch.objectTreeChanged();
        // With no merge key the step gets the picture-choosing label, even over one set by the
        // change of form in step 2. With a key it goes through changedField, as typing, and yields
        // to an earlier label.
        if (showsPicture(line->kind) && m_mergeKey.empty())
            label = {StepText::Picture, 1, shown.constant};
        changedField(showsPicture(line->kind) ? StepText::TypingPicture : StepText::TypingCaption);
        applied.changed = true;
    }
    // 4. The name, unless it may not be taken: then the object keeps its
    // own while the field holds the refused text.
    if (newName != line->constant && line->kind != GadgetKind::PanelTab && !(line->traits & KindTraits::NoName) &&
        editable(*line, F::Name)) {
        // The form is read from the line as step 2 left it. After a successful switch newName
        // already equals the constant, so this step is skipped and the name in the field is not
        // judged against the new form.
        if (const NameRefusal refusal = nameRefusal(*line, newName, line->useAny == 1);
            refusal != NameRefusal::None) {
            applied.refusal = refusal;
            applied.refusedName = newName;
        } else if (renameObject(m_model, newName, m_toolkit, &m_batch, &m_namedLines)) {
            // The constant has to be stored before the line is rendered, or the source line would
            // be written with the old name.
            line->constant = newName;
            renderObjectLine(m_model, m_toolkit, &m_batch);
            m_batch.lineTextChanged(*line);
            // A new name refreshes the object tree only where there is no caption; a changed
            // caption has already asked for that in step 3.
            if (line->caption.empty()) m_batch.objectTreeChanged();
            changedField(StepText::TypingName);
            applied.changed = true;
        }
    }
    // 5. Tips live in memory only: no line carries them.
    line->toolTip = sourceText(fields.toolTip);
    // The tips are assigned on each call without setting applied.changed, so an edit to a tip
    // alone names no step and does not reach markChanged.
    line->balloonTitle = sourceText(fields.balloonTitle);
    // 6. The geometry: the fields the kind lets the user edit and that
    // differ from what they showed. An image object's Min and Max, which it
    // cannot edit, are the picture it shows and its number, and the text may
    // just have changed both.
    const uint32_t kindEditable = ~propertyFieldsLockedBy(line->kind);
    // Takes the field only if the user changed it, else the line's present value. If an Image
    // showed width 16 and its new picture made it 32, the untouched field still says 16, equals
    // `before`, and 32 stays.
    auto typed = [&](uint32_t field, int value, int before, int now) {
        return (kindEditable & field) && value != before ? value : now;
    };
    const int x = typed(F::X, fields.x, shown.x, line->x), y = typed(F::Y, fields.y, shown.y, line->y);
    const int width = typed(F::Width, fields.width, shown.width, line->width);
    const int height = typed(F::Height, fields.height, shown.height, line->height);
    const int minimum = typed(F::Min, fields.minimum, shown.minimum, line->minimum);
    const int maximum = typed(F::Max, fields.maximum, shown.maximum, line->maximum);
    const bool column = line->kind == GadgetKind::ListIconColumn;
    const bool tab = line->kind == GadgetKind::PanelTab;
    // The mask is measured against the line as it is now, so sizes a new picture has already set
    // do not count as moved. It serves twice: for the permission check and for choosing the label.
    const uint32_t moved = (x != line->x ? F::X : 0) | (y != line->y ? F::Y : 0) |
                           (width != line->width ? F::Width : 0) | (height != line->height ? F::Height : 0) |
                           (minimum != line->minimum ? F::Min : 0) | (maximum != line->maximum ? F::Max : 0);
    if (!tab && moved != 0 && editable(*line, moved)) {
        if (column) {
            // Only the width is stored for a column; the other values are not used, and the
            // selection stays as it is.
            line->width = int16_t(width);
            if (LineIter owner = findContainerIter(m_model, line->parentId); owner != m_model.lines.end())
                m_batch.previewNeeded(*owner);
        } else {
            // Has to be read before the geometry is overwritten: keepChildrenInside gets the old
            // offset and compares it with the line as changed.
            const Offset inside = insideOffset(*line);
            // The relative position moves by the same distance as the absolute one, so it must be
            // worked out before x and y are replaced: with relX 10 and x 110, a typed x of 115
            // gives relX 15.
            line->relX = int16_t(line->relX + x - line->x);
            line->relY = int16_t(line->relY + y - line->y);
            line->x = int16_t(x), line->y = int16_t(y);
            line->width = int16_t(width), line->height = int16_t(height);
            // Compared before the new limits are stored, since afterwards the two would be equal.
            // A changed Min or Max asks for a new preview, while a mere move or resize reports
            // geometry only.
            const bool range = line->minimum != minimum || line->maximum != maximum;
            line->minimum = minimum, line->maximum = maximum;
            keepChildrenInside(line, inside);
            deselectAllLines(m_model);
            setSelected(m_model, line, true);
            if (range)
                m_batch.previewNeeded(*line);
            else
                m_batch.geometryChanged(*line);
            m_batch.selectionChanged();
        }
        renderObjectLine(m_model, m_toolkit, &m_batch);
        m_batch.lineTextChanged(*line);
        // The order here decides the label when several fields moved at once: width and minimum
        // together are called typing the width.
        const std::pair<uint32_t, StepText> order[] = {
            {F::X, StepText::TypingX},          {F::Y, StepText::TypingY},
            {F::Width, StepText::TypingWidth},  {F::Height, StepText::TypingHeight},
            {F::Min, StepText::TypingMinimum},  {F::Max, StepText::TypingMaximum}};
        for (const auto& [field, typing] : order)
            if (moved & field) {
                changedField(typing);
                break;
            }
        applied.changed = true;
    }
    // 6b. A ScrollArea's inner size, which its line holds as the text of
    // two arguments: a plain number is the designer's to rewrite, anything
    // else is code of the user's and stays.
    if (line->kind == GadgetKind::ScrollArea) {
        // Returns true only if the text was rewritten. "100" with a typed 120 becomes "120", and
        // an empty text is filled in, as it counts as a number; "w*2" stays, and so does a size
        // for which no value was given.
        auto inner = [](std::string& held, const std::optional<int>& typedSize) {
            if (!typedSize || !isInnerSizeNumber(held)) return false;
            std::string now = decimal(*typedSize);
            if (now == held) return false;
            held = std::move(now);
            return true;
        };
        // The width is done in a statement of its own and the height stands left of the "||", so
        // neither is skipped when the other changes, and the line is rendered once for both.
        const bool widthRewritten = inner(line->splitFirst, fields.innerWidth);
        if (inner(line->splitSecond, fields.innerHeight) || widthRewritten) {
            renderObjectLine(m_model, m_toolkit, &m_batch);
            m_batch.lineTextChanged(*line);
            m_batch.previewNeeded(*line);
            applied.changed = true;
        }
    }
    // 7. The balloon icon.
    line->balloonIcon = int16_t(fields.balloonIcon);
    // The field shows what it was given as the filter let it through, a
    // refused name too, so that typing goes on from there.
    applied.name = newName;
    // Step 2 can ask for a rewrite on a kind that has no name, so the request is withdrawn here.
    if (applied.rewriteName && (line->traits & KindTraits::NoName)) applied.rewriteName = false;
    // A refusal alone does not set `changed`, so it leaves no named step behind.
    if (applied.changed) {
        nameStep(std::move(label));
        markChanged();
    }
    return applied;
}

// Works on two records: the DesignWindow entry, which takes the values, and the line that opens
// the window, which is rendered from it at the end. An unknown number returns before a Change is
// opened.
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
    // May find nothing; the rename, the rendering and the naming of the step each depend on this
    // line being there.
    auto open = std::find_if(m_model.lines.begin(), m_model.lines.end(), [&](const DesignLine& l) {
        return l.kind == GadgetKind::Window && l.windowLine == windowNumber;
    });
    CurrentGuard<DesignLine> guard(m_model.lines);
    if (open != m_model.lines.end()) m_model.lines.setCurrent(open);
    StepLabel label;
    // A copy, because the window's constant is overwritten before the label for a rename is made;
    // the label thus carries the old name.
    const std::string shownName = window->constant;
    auto changedField = [&](StepText typing) {
        if (label.empty()) label = fieldLabel(typing, shownName);
    };
    // The title is treated as text between double quotes, so quotes are dropped along with control
    // characters: Say "hi" becomes Say hi.
    const std::string title = sourceText(fields.title);
    if (title != window->title && windowEditable(windowNumber, F::Text)) {
        window->title = title;
        m_batch.windowTitleChanged();
        m_batch.objectTreeChanged();
        changedField(StepText::TypingTitle);
        applied.changed = true;
    }
    // A refused name leaves the window's own in place, while applied.name still holds the refused
    // one for the field. A title accepted above stays accepted.
    if (newName != window->constant && open != m_model.lines.end() && windowEditable(windowNumber, F::Name)) {
        if (const NameRefusal refusal = nameRefusal(*open, newName, window->useAny == 1);
            refusal != NameRefusal::None) {
            applied.refusal = refusal;
            applied.refusedName = newName;
        } else if (renameWindow(m_model, newName, &m_batch, &m_namedLines)) {
            window->constant = newName;
            changedField(StepText::TypingName);
            applied.changed = true;
        }
    }
    // Unlike for an object, the fields are compared with the window directly: the title and name
    // steps above assign none of these four values.
    const uint32_t moved = (fields.x != window->x ? F::X : 0) | (fields.y != window->y ? F::Y : 0) |
                           (fields.width != window->width ? F::Width : 0) |
                           (fields.height != window->height ? F::Height : 0);
    if (moved != 0 && windowEditable(windowNumber, moved)) {
        window->x = int16_t(fields.x), window->y = int16_t(fields.y);
        window->width = int16_t(fields.width), window->height = int16_t(fields.height);
        m_batch.windowGeometryChanged(windowNumber);
        changedField(moved & F::X       ? StepText::TypingX
                     : moved & F::Y     ? StepText::TypingY
                     : moved & F::Width ? StepText::TypingWidth
                                        : StepText::TypingHeight);
        applied.changed = true;
    }
    // Rendering waits until the fields are stored, so title, name and size changed together give
    // one render and one step.
    if (applied.changed && open != m_model.lines.end()) {
        renderWindowLine(m_model);
        m_batch.lineTextChanged(*open);
        nameStep(std::move(label));
        markChanged();
    }
    return applied;
}

// Returns true only if new flags were stored. Equal flags, a line that is no object and a refused
// edit all leave before the Change is opened.
bool Project::setFlags(Line object, uint32_t flagBits) {
    m_refusal = {};
    if (object == m_model.lines.end() || !object->isObject || object->flagBits == flagBits) return false;
    if (!editable(*object, PropertyField::Flags)) return false;
    Change change(*this);
    auto line = mutableLine(object);
    // Zero stands for a kind without a vertical form. Otherwise the object has turned only if this
    // one bit differs between old and new flags; other flags do not affect its size.
    const uint32_t vertical = newObjectDefaults(line->kind).verticalFlag;
    const bool turned = vertical != 0 && (line->flagBits & vertical) != (flagBits & vertical);
    // Read under the old flags, while keepChildrenInside runs once the new ones are stored, so a
    // shift of the inner area caused by the flags can be made up for.
    const Offset inside = insideOffset(*line);
    line->flagBits = flagBits;
    keepChildrenInside(line, inside);
    if (turned) {
        // A turned object keeps its proportions the other way round: 200 by 20 becomes 20 by 200.
        std::swap(line->width, line->height);
        deselectAllLines(m_model);
        setSelected(m_model, line, true);
        m_batch.selectionChanged();
    }
    CurrentGuard<DesignLine> guard(m_model.lines);
    // Rendering comes after both the flags and the swapped size are in place, so the line is
    // written once with the final values.
    m_model.lines.setCurrent(line);
    renderObjectLine(m_model, m_toolkit, &m_batch);
    m_batch.previewNeeded(*line);
    nameStep({StepText::Flags, 1, line->constant});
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
    // The search does not stop at the first match: each opening line with this number is made
    // current and rendered, and only those for which renderWindowLine returns true are reported as
    // changed.
    for (auto it = m_model.lines.begin(); it != m_model.lines.end(); ++it)
        if (it->kind == GadgetKind::Window && it->windowLine == windowNumber) {
            m_model.lines.setCurrent(it);
            if (renderWindowLine(m_model)) m_batch.lineTextChanged(*it);
        }
    // The step is named even if no line's text changed, because the window's own record did.
    nameStep({StepText::Flags, 1, window->constant});
    markChanged();
    return true;
}

}  // namespace fw
