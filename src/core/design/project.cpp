/*
 * Carries out the edits of a project. An edit checks its target, opens a Change, alters the model
 * and queues in m_batch what the views must hear. Changes nest by a depth count, and the end of
 * the outermost one does the shared work: object index, declaration marks, indentation, hidden
 * marks, history, then the announcements. So one operation can call others and still be recorded
 * and announced once. Edits to the project's content end in nameStep and markChanged, while
 * selection, current window and widget numbers do not count as edits. Replacing the whole project
 * starts with announceWholeProject, while the old lines are still there.
 */
#include "core/design/project.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <set>

#include "core/codegen/events.h"
#include "core/codegen/fonts_images.h"
#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/codegen/templates.h"
#include "core/design/windows.h"
#include "core/model/hidden_marks.h"
#include "core/model/kind_table.h"
#include "core/model/property_field.h"
#include "core/files/project_file.h"
#include "core/files/source_reader.h"
#include "core/files/startup.h"
#include "core/toolkit.h"

namespace fw {

// Only the step from depth 0 to 1 opens the model's change; a nested Change just counts.
Project::Change::Change(Project& project) : m_project(project) {
    if (m_project.m_depth++ == 0) {
        // Compared when the change ends, so a window switched and put back in between, as setFont
        // does, is not announced.
        m_project.m_windowAtStart = m_project.m_model.currentWindowNumber;
        m_project.m_model.change.open = true;
    }
}

// A nested Change returns at once. The outermost one does its work in a fixed order, also when the
// method that opened it gave up early.
Project::Change::~Change() {
    if (--m_project.m_depth != 0) return;
    // Before the re-indenter takes the log of touched lines.
    m_project.m_model.objects.follow(m_project.m_model.lines);
    // The declarations' marks, once for the whole change, before the
    // history compares the lines.
    m_project.m_model.change.open = false;
    ensureGlobalMarks(m_project.m_model);
    // What the change's lookups found may name lines a later change takes.
    m_project.m_model.change = {};
    // Past the log's bound nobody can tell which lines the change rewrote:
    // the index of names is made again when next asked.
    if (m_project.m_model.lines.touchedAll()) m_project.m_linesByName.forget();
    // Lines came, went or were rewritten: their indentation follows before
    // anyone sees the text again. Where the whole text is not announced
    // anyway, a line given another indentation is announced itself.
    std::vector<const DesignLine*> rewritten;
    if (m_project.m_batch.refreshesWholeText()) {
        reindentChanged(m_project.m_model, &rewritten);
    } else if (m_project.m_model.lines.touchedAll()) {
        // The log no longer names the touched lines here, so the whole text is gone through and
        // announced as one.
        reindent(m_project.m_model, &rewritten);
        m_project.m_batch.linesChanged();
    } else if (m_project.m_model.lines.touchedAny()) {
        reindentChanged(m_project.m_model, &rewritten);
    }
    // Told to the batch only now, when the lines have their final indentation.
    for (const DesignLine* line : rewritten) m_project.m_batch.lineTextChanged(*line);
    if (m_project.m_batch.movesOtherObjects())
        fw::updateHiddenMarks(m_project.m_model);
    else if (m_project.m_batch.movesPanelPages())
        m_project.m_batch.showObjectsThatCame();
    // Both asserts are gone in builds with NDEBUG. They catch code that sets a selection directly
    // or changes lines without the object index following.
    assert(selectionIsKept(m_project.m_model) && "a line was selected without setSelected");
    assert(m_project.m_model.objects.holds(m_project.m_model.lines) && "the window objects missed a line");
    // Comes after the marks and the indentation, so that these belong to the state the history
    // sees and do not look like a change of their own next time.
    m_project.recordHistory();
    if (m_project.m_model.currentWindowNumber != m_project.m_windowAtStart) m_project.m_batch.currentWindowChanged();
    // Last, so that listeners meet a finished model. The depth is already 0 here: a listener that
    // opens a Change starts a new outermost one.
    m_project.m_batch.flush();
}

Project::Project(ToolkitServices& toolkit, ModelListener& listener)
    : m_toolkit(toolkit), m_listener(listener), m_batch(listener, m_model.lines) {
    // The index has to agree with the lines before the first Change, whose end only lets it follow
    // them.
    m_model.objects.rebuild(m_model.lines);
    m_batch.setLineIndex(&m_linesByName);
}

// Counts from the front of the list; the end iterator gives the number of lines.
std::size_t Project::indexOf(Line line) const {
    return std::size_t(std::distance(m_model.lines.begin(), line));
}

// Each edit is reported and leaves a record pending, but projectChanged(true) goes out only for
// the first edit since the project was last unchanged.
void Project::markChanged() {
    m_batch.projectEdited();
    m_recordPending = true;
    if (m_changed) return;
    m_changed = true;
    m_batch.projectChanged(true);
}

void Project::markUnchanged() {
    // Done before the early return: the saved point has to move to the present state even when the
    // flag is clear already.
    m_history.markSaved();
    if (!m_changed) return;
    m_changed = false;
    m_batch.projectChanged(false);
}

Offset Project::insideOffset(const DesignLine& container) const {
    // The part of containerOffset that the container's own fields make:
    // what its parents add does not change when it does, and a Panel's tab
    // strip keeps its height.
    if (container.containerId == 0 || !hasGadgetList(container.kind)) return {};
    // For a container at 10, 20 with a border of 2 the inside starts at 12, 22.
    const int border = borderWidth(container);
    return {container.x + border, container.y + border};
}

// `before` must be insideOffset as it was before the container's own fields changed. With 12, 22
// before and 32, 22 after, everything inside moves 20 to the right.
void Project::keepChildrenInside(DesignModel::LineIter container, const Offset& before) {
    if (container->containerId == 0 || !hasGadgetList(container->kind)) return;
    const Offset after = insideOffset(*container);
    const int dx = after.x - before.x, dy = after.y - before.y;
    if (dx == 0 && dy == 0) return;
    // Every level inside moves by as much: a nested container's inside is
    // reckoned from its own place, which moves too. Tab items and the
    // columns of a ListIcon inside hold their index in x, and have no place
    // of their own.
    for (DesignModel::LineIter child : descendantsOf(m_model, container)) {
        if (child->kind == GadgetKind::PanelTab || child->kind == GadgetKind::ListIconColumn ||
            child->kind == GadgetKind::CloseGadgetList)
            continue;
        // Only the absolute place moves. relX and relY stay, since the child keeps its place
        // relative to its container.
        child->x = int16_t(child->x + dx);
        child->y = int16_t(child->y + dy);
    }
}

namespace {

bool isPictureObject(const DesignLine& l) {
    return l.isObject && (l.kind == GadgetKind::ButtonImage || l.kind == GadgetKind::Image);
}

}  // namespace

// Releases those of the given pictures that no object shows any more, so it must be called after
// the lines have let go of them. Given 5, 5 and 8 while a line still shows 8, picture 5 is
// released, and only once. The placeholder and the id 0 are left out.
void Project::letGoOfPictures(const std::vector<int32_t>& pictures) {
    if (pictures.empty()) return;
    const int32_t placeholder = m_toolkit.placeholderPicture().id;
    std::set<int32_t> candidates;
    for (int32_t id : pictures)
        if (id != 0 && id != placeholder) candidates.insert(id);
    if (candidates.empty()) return;
    // Goes over the objects of all windows, as a picture may be shared between them.
    for (const DesignLine& l : m_model.lines)
        if (isPictureObject(l)) candidates.erase(l.pictureId());
    for (int32_t id : candidates) m_toolkit.releasePicture(id);
}

void Project::letGoOfAllPictures() {
    const int32_t placeholder = m_toolkit.placeholderPicture().id;
    // A set, so that a picture shown by several objects is released once.
    std::set<int32_t> held;
    for (const DesignLine& l : m_model.lines)
        if (isPictureObject(l) && l.pictureId() != 0 && l.pictureId() != placeholder) held.insert(l.pictureId());
    for (int32_t id : held) m_toolkit.releasePicture(id);
}

// ---------------------------------------------------------------- start-up

void Project::setCatalog(Catalog catalog) { m_model.catalog = std::move(catalog); }
void Project::setMdiLayout(bool mdi) { m_model.mdiLayout = mdi; }
void Project::setColumnWord(std::string word) { m_model.columnWord = std::move(word); }

void Project::applyStartUp(const StartUp& start, bool mdiLayout) {
    fw::applyStartUp(start, m_model);
    // Written last, so the argument holds whatever the start-up settings put there.
    m_model.mdiLayout = mdiLayout;
}

// ---------------------------------------------------------------- whole projects

void Project::prepareAllPreviews() { fw::prepareAllPreviews(m_model); }

// Must be called inside a Change and before the lines are cleared, because the pictures to release
// are found by walking those lines.
void Project::announceWholeProject() {
    // The pictures go with the project that showed them; the history that
    // could bring its objects back goes too.
    letGoOfAllPictures();
    // Another project is shown: its flag is announced whatever the old one was.
    m_batch.projectReplaced();
    m_historyReset = true;
    // Set directly and not through markUnchanged, which would mark a saved point in the history
    // now being dropped and say nothing if the flag was clear.
    m_changed = false;
    m_batch.projectChanged(false);
}

void Project::clear() {
    Change change(*this);
    announceWholeProject();
    clearProject(m_model);
}

void Project::newProject(const std::string& folder, const Settings& settings) {
    Change change(*this);
    announceWholeProject();
    fw::newProject(m_model, folder, settings, m_toolkit, m_batch);
    prepareAllPreviews();
}

// The template's text goes through openProjectBytes like the bytes of a file; only then are its
// lines adopted and event support added, and the previews come last, when all lines are in.
void Project::newFromBuiltInTemplate(bool useAny, bool eventProcedures) {
    Change change(*this);
    announceWholeProject();
    m_model.options.useAnyMode = useAny ? 1 : 0;
    m_model.options.eventProcedures = eventProcedures ? 1 : 0;
    clearProject(m_model);
    openProjectBytes(m_model, templateText(useAny), m_toolkit, m_batch);
    adoptTemplateLines(m_model);
    addEventSupport(m_model, &m_batch);
    prepareAllPreviews();
}

void Project::open(const std::string& path, std::string_view windowWord) {
    Change change(*this);
    announceWholeProject();
    clearProject(m_model);
    openProject(m_model, path, m_toolkit, m_batch, windowWord);
    prepareAllPreviews();
}

// openBytes leaves the project unchanged, so it is marked changed afterwards: restored content
// still has to be saved. The outer Change makes both one round of announcements.
void Project::openRestored(std::string_view bytes, std::string_view windowWord) {
    Change change(*this);
    openBytes(bytes, windowWord);
    markChanged();
}

void Project::openBytes(std::string_view bytes, std::string_view windowWord) {
    Change change(*this);
    announceWholeProject();
    clearProject(m_model);
    openProjectBytes(m_model, bytes, m_toolkit, m_batch, windowWord);
    prepareAllPreviews();
}

void Project::reindentTouched() {
    // Every change re-indents the lines it touched before it ends, so
    // outside a change only lines edited by other means wait: those the
    // list's log names, not the whole text.
    if (!m_model.lines.touchedAny()) return;
    std::vector<const DesignLine*> rewritten;
    reindentChanged(m_model, &rewritten);
    for (const DesignLine* line : rewritten) m_batch.lineTextChanged(*line);
}

std::string Project::fileBytes() {
    Change change(*this);
    // Done by hand because the Change would re-indent only at its end, after the bytes have been
    // made.
    reindentTouched();
    return projectFileBytes(m_model);
}

// A failed write leaves the changed flag and the saved point as they were. Only a completed one
// marks the project unchanged.
WriteResult Project::save(const std::string& path) {
    Change change(*this);
    reindentTouched();
    const WriteResult written = saveProjectFile(m_model, path);
    if (written) markUnchanged();
    return written;
}

// ---------------------------------------------------------------- objects

std::optional<Project::Line> Project::drawObject(const DrawnObject& drawn) {
    Change change(*this);
    // A Splitter is drawn round the selection and selects itself alone once
    // made; any other object is the selection after one walk that empties it.
    if (drawn.kind == GadgetKind::Splitter) {
        const std::optional<Line> line = makeObject(drawn);
        if (line) select(*line, true);
        return line;
    }
    deselectAll();
    const std::optional<Line> line = makeObject(drawn);
    if (!line) return line;
    // Selected directly and not through select, which would look through the window again for an
    // old selection that is gone already.
    auto made = mutableLine(*line);
    setSelected(m_model, made, true);
    m_model.lines.setCurrent(made);
    m_batch.selectionChanged();
    return line;
}

// Makes the object without touching the selection, which drawObject handles around it.
std::optional<Project::Line> Project::makeObject(const DrawnObject& drawn) {
    Change change(*this);
    DrawnObject entered = drawn;
    entered.caption = sourceText(drawn.caption, !captionIsCode(drawn.kind));
    // Needs the caption in its source form, so the order of these two lines matters.
    entered.name = nameReadBack(entered);
    std::optional<DesignModel::LineIter> line = createObject(m_model, entered, m_toolkit, m_batch, takenNames());
    if (!line) return std::nullopt;
    // The name is taken from the line that was made, not from the one asked for.
    noteNameGiven((*line)->constant);
    nameStep({StepText::Drawing, 1, (*line)->constant});
    markChanged();
    {
        // The block ends the guard as soon as the preview is prepared, before anything is
        // announced.
        CurrentGuard<DesignLine> guard(m_model.lines);
        preparePreview(m_model, *line, m_toolkit, m_batch);
    }
    m_batch.previewNeeded(**line);
    return *line;
}

// Both checks stand before the Change, so a refused tab leaves no trace in the history or the
// announcements.
std::optional<Project::Line> Project::addTab(Line panel, const std::string& caption) {
    if (panel == m_model.lines.end() || panel->kind != GadgetKind::Panel) return std::nullopt;
    if (!itemsReadBackAsItsOwn(m_model, panel)) return std::nullopt;
    Change change(*this);
    auto line = addPanelTab(m_model, mutableLine(panel), sourceText(caption), m_toolkit, m_batch);
    nameStep({StepText::AddingTab, 1, panel->constant});
    markChanged();
    // The tab is drawn as part of its Panel, so it is the Panel's preview that must be made again.
    m_batch.previewNeeded(*panel);
    return line;
}

// Goes the way of addTab, with the ListIcon as the owner and a width for the column.
std::optional<Project::Line> Project::addColumn(Line listIcon, const std::string& title, int16_t width) {
    if (listIcon == m_model.lines.end() || listIcon->kind != GadgetKind::ListIcon) return std::nullopt;
    if (!itemsReadBackAsItsOwn(m_model, listIcon)) return std::nullopt;
    Change change(*this);
    auto line = addListIconColumn(m_model, mutableLine(listIcon), sourceText(title), width, m_toolkit, m_batch);
    nameStep({StepText::AddingColumn, 1, listIcon->constant});
    markChanged();
    return line;
}

bool Project::setCaption(Line object, const std::string& text) {
    // Cleared first, so that no reason from an earlier call is left when this one fails on other
    // grounds.
    m_refusal = {};
    if (object == m_model.lines.end() || !object->isObject) return false;
    const std::string caption = sourceText(text, !captionIsCode(object->kind));
    // Compared in source form, after the conversion: a text that converts to the caption already
    // there makes no step.
    if (object->caption == caption) return false;
    if (!editable(*object, PropertyField::Text)) return false;
    Change change(*this);
    auto line = mutableLine(object);
    line->caption = caption;
    CurrentGuard<DesignLine> guard(m_model.lines);
    // renderObjectLine takes no line but works on the list's current one, so that is set just
    // before, under the guard.
    m_model.lines.setCurrent(line);
    renderObjectLine(m_model, m_toolkit, &m_batch);
    m_batch.previewNeeded(*object);
    m_batch.objectTreeChanged();
    nameStep(fieldLabel(StepText::TypingCaption, object->constant));
    markChanged();
    return true;
}

bool Project::applyFont(const FontChoice& font) {
    Change change(*this);
    const std::string name = sourceText(font.name);
    int32_t count = 0;
    // Points into a line of the model. The label is therefore built before the font is applied and
    // lines are rewritten.
    const std::string* first = nullptr;
    for (Line l : selectedLines(std::as_const(m_model), m_model.currentWindowNumber))
        if (l->isObject && count++ == 0) first = &l->constant;
    StepLabel label = objectsLabel(StepText::FontOne, StepText::FontMany, count, first ? *first : std::string());
    // When the font changes nothing, no step is named and the project is not marked.
    if (!fw::applyFont(m_model, name, font.size, font.style, font.colour, &m_batch)) return false;
    nameStep(std::move(label));
    markChanged();
    return true;
}

bool Project::setFont(Line object, const FontChoice& font) {
    if (object == m_model.lines.end() || !object->isObject) return false;
    Change change(*this);
    // The font goes to the selection of the object's window, so the object
    // is that selection for the moment.
    // Only objects: the font lines may be replaced on the way, objects stay.
    std::vector<DesignModel::LineIter> saved = selectedLines(m_model);
    // Applying a font can remove font lines, and a saved iterator to one would then no longer be
    // valid in the restoring loop below.
    std::erase_if(saved, [](DesignModel::LineIter l) { return !l->isObject; });
    deselectAllLines(m_model);
    auto line = mutableLine(object);
    setSelected(m_model, line, true);
    // Borrowed only for the call. It has to be put back before the Change ends, or a change of
    // window would be announced.
    const int32_t window = m_model.currentWindowNumber;
    m_model.currentWindowNumber = object->windowNumber;
    bool done;
    {
        CurrentGuard<DesignLine> guard(m_model.lines);
        m_model.lines.setCurrent(line);
        done = fw::applyFont(m_model, sourceText(font.name), font.size, font.style, font.colour, &m_batch);
    }
    m_model.currentWindowNumber = window;
    // Runs whether or not the font was applied, so the object selection ends as it began and needs
    // no selectionChanged.
    deselectAllLines(m_model);
    for (DesignModel::LineIter l : saved) setSelected(m_model, l, true);
    if (done) nameStep({StepText::FontOne, 1, object->constant});
    if (done) markChanged();
    return done;
}

bool Project::setImage(Line object, const std::string& file) {
    m_refusal = {};
    if (object == m_model.lines.end()) return false;
    if (!editable(*object, PropertyField::Text)) return false;
    Change change(*this);
    CurrentGuard<DesignLine> guard(m_model.lines);
    // setImageFile works on the current line, like renderObjectLine.
    m_model.lines.setCurrent(mutableLine(object));
    if (!setImageFile(m_model, sourceText(file), m_toolkit, &m_batch)) return false;
    nameStep({StepText::Picture, 1, object->constant});
    markChanged();
    return true;
}

// x and y count from the window, not from the container. For tabs and columns only the width is
// used, since their x holds an index and not a place.
bool Project::setGeometry(Line object, int16_t x, int16_t y, int16_t width, int16_t height) {
    if (object == m_model.lines.end() || !object->isObject) return false;
    auto line = mutableLine(object);
    const bool item = line->kind == GadgetKind::PanelTab || line->kind == GadgetKind::ListIconColumn;
    m_refusal = {};
    if (item ? line->width == width
             : line->x == x && line->y == y && line->width == width && line->height == height)
        return false;
    namespace F = PropertyField;
    // One bit for each field that differs, so editable is asked only about what really changes. A
    // new width alone gives F::Width, even on an object whose place could not be edited.
    const uint32_t moved = (line->width != width ? F::Width : 0) |
                           (item ? 0 : (line->x != x ? F::X : 0) | (line->y != y ? F::Y : 0) |
                                           (line->height != height ? F::Height : 0));
    if (!editable(*line, moved)) return false;
    Change change(*this);
    // Taken before the new numbers are written; keepChildrenInside needs the old inside to know
    // how far to move the children.
    const Offset inside = insideOffset(*line);
    line->width = width;
    if (!item) {
        const Offset offset = containerOffset(m_model, line->parentId, m_toolkit);
        line->x = x, line->y = y, line->height = height;
        // With a container offset of 12, an x of 50 gives a relX of 38.
        line->relX = int16_t(x - offset.x);
        line->relY = int16_t(y - offset.y);
        keepChildrenInside(line, inside);
    }
    CurrentGuard<DesignLine> guard(m_model.lines);
    m_model.lines.setCurrent(line);
    renderObjectLine(m_model, m_toolkit, &m_batch);
    if (item) {
        // A column's width shows on its ListIcon's preview.
        for (auto it = m_model.lines.begin(); it != m_model.lines.end(); ++it)
            if (it->containerId == line->parentId && it->kind == GadgetKind::ListIcon) m_batch.previewNeeded(*it);
    } else {
        m_batch.geometryChanged(*object);
    }
    // Size goes before place: dragging the left edge changes both X and Width and is named a
    // resizing.
    nameStep({moved & (F::Width | F::Height) ? StepText::ResizingOne : StepText::MovingOne, 1, object->constant});
    markChanged();
    return true;
}

bool Project::setLock(Line object, bool locked) {
    if (object == m_model.lines.end() || !object->isObject) return false;
    // Asking for the state it already has makes no step in the history.
    if (bool(object->locked) == locked) return false;
    Change change(*this);
    CurrentGuard<DesignLine> guard(m_model.lines);
    m_model.lines.setCurrent(mutableLine(object));
    if (!setLineLocked(m_model, locked)) return false;
    m_batch.lineTextChanged(*object);
    m_batch.selectionChanged();  // handles show the lock
    nameStep({locked ? StepText::Locking : StepText::Unlocking, 1, object->constant});
    markChanged();
    return true;
}

bool Project::setOptions(const ProjectOptions& options) {
    ProjectOptions& now = m_model.options;
    if (now.useAnyMode == options.useAnyMode && now.includeBinaryBitmaps == options.includeBinaryBitmaps &&
        now.includeXPSkins == options.includeXPSkins && now.eventProcedures == options.eventProcedures &&
        now.multiLanguage == options.multiLanguage && now.useBalloonTips == options.useBalloonTips)
        return false;
    Change change(*this);
    // Must be worked out before the assignment below, since `now` refers to the model's own
    // options and loses the old values there.
    const bool eventsSwitchedOn = !now.eventProcedures && options.eventProcedures;
    now = options;
    writeIdeOptions(m_model);
    if (eventsSwitchedOn) addEventSupport(m_model, &m_batch);
    m_batch.linesChanged();
    nameStep({StepText::Options, 0, {}});
    markChanged();
    return true;
}

// ---------------------------------------------------------------- windows

int32_t Project::addWindow(const std::string& title, int16_t width, int16_t height, uint32_t flags) {
    // The short form places the window at 5, 5.
    return addWindow(title, 5, 5, width, height, flags);
}

int32_t Project::addWindow(const std::string& title, int16_t x, int16_t y, int16_t width, int16_t height,
                           uint32_t flags) {
    Change change(*this);
    const int32_t number =
        addDesignWindow(m_model, sourceText(title), x, y, width, height, flags, m_batch, takenNames());
    // addDesignWindow gives back only the number, so the record is looked up to learn which name
    // the window got.
    for (const DesignWindow& w : m_model.windows)
        if (w.number == number) {
            noteNameGiven(w.constant);
            nameStep({StepText::AddingWindow, 1, w.constant});
        }
    markChanged();
    m_batch.selectionChanged();
    return number;
}

bool Project::setWindowGeometry(int32_t windowNumber, int16_t x, int16_t y, int16_t width, int16_t height) {
    m_refusal = {};
    StepLabel label;
    for (const DesignWindow& w : m_model.windows) {
        if (w.number != windowNumber) continue;
        namespace F = PropertyField;
        // The mask and the label are made before the change, because the old numbers are needed to
        // tell a move from a resizing.
        const uint32_t moved = (w.x != x ? F::X : 0) | (w.y != y ? F::Y : 0) | (w.width != width ? F::Width : 0) |
                               (w.height != height ? F::Height : 0);
        if (!windowEditable(windowNumber, moved)) return false;
        label = {moved & (F::Width | F::Height) ? StepText::ResizingOne : StepText::MovingOne, 1, w.constant};
    }
    Change change(*this);
    if (!fw::setWindowGeometry(m_model, windowNumber, x, y, width, height, m_batch)) return false;
    nameStep(std::move(label));
    markChanged();
    return true;
}

bool Project::setCurrentWindow(int32_t windowNumber) {
    if (windowNumber == m_model.currentWindowNumber) return false;
    // A number that no window has is refused, so the current window cannot be set to one that does
    // not exist.
    if (std::none_of(m_model.windows.begin(), m_model.windows.end(),
                     [&](const DesignWindow& w) { return w.number == windowNumber; }))
        return false;
    Change change(*this);
    // currentWindowChanged is not sent from here: the end of the outermost Change sees that the
    // number differs from the one at the start and sends it.
    m_model.currentWindowNumber = windowNumber;
    m_batch.selectionChanged();
    return true;
}

// ---------------------------------------------------------------- selection

bool Project::select(Line object, bool alone) {
    if (object == m_model.lines.end() || !object->isObject) return false;
    Change change(*this);
    // Empties the selection of the object's own window only; what is selected in other windows
    // stays.
    if (alone)
        for (DesignModel::LineIter l : selectedLines(m_model, object->windowNumber)) setSelected(m_model, l, false);
    auto line = mutableLine(object);
    setSelected(m_model, line, true);
    // The line selected last is also the list's current one, on which functions such as
    // renderObjectLine work.
    m_model.lines.setCurrent(line);
    m_batch.selectionChanged();
    return true;
}

bool Project::deselect(Line object) {
    // An object that is not selected returns false, and nobody is told of a change.
    if (object == m_model.lines.end() || !object->selected) return false;
    Change change(*this);
    setSelected(m_model, mutableLine(object), false);
    m_batch.selectionChanged();
    return true;
}

bool Project::deselectAll() {
    // Runs before the Change is opened, so with nothing selected there is no change to end and
    // nothing to announce.
    if (!deselectAllLines(m_model)) return false;
    Change change(*this);
    m_batch.selectionChanged();
    return true;
}

// ---------------------------------------------------------------- GUI bookkeeping

void Project::recordPreview(Line object, const PreviewNumbers& numbers) {
    if (object == m_model.lines.end()) return;
    recordPreview(*object, numbers);
}

// No Change and no markChanged: widget numbers belong to the running display, and noting them must
// not make the project count as edited.
void Project::recordPreview(const DesignLine& object, const PreviewNumbers& numbers) {
    // The line is one of this project's records, handed out read-only.
    DesignLine* line = const_cast<DesignLine*>(&object);
    line->widget = numbers.widget;
    line->hostWidget = numbers.hostWidget;
    line->splitFirstWidget = numbers.splitFirstWidget;
    line->splitSecondWidget = numbers.splitSecondWidget;
}

// As with recordPreview, the caller holds a read-only view of a record that belongs to this
// project.
void Project::recordCanvas(const DesignWindow& window, int32_t canvas, int32_t scroller) {
    DesignWindow& record = const_cast<DesignWindow&>(window);
    record.canvas = canvas;
    record.scroller = scroller;
}

// For callers that know only the number. If no window has it, nothing is written.
void Project::recordCanvas(int32_t windowNumber, int32_t canvas, int32_t scroller) {
    for (DesignWindow& w : m_model.windows)
        if (w.number == windowNumber) {
            w.canvas = canvas;
            w.scroller = scroller;
        }
}

}  // namespace fw
