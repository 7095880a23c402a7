// The open project and the one door through which it changes.
//
// Project owns the model and holds the toolkit services and the listener
// the program runs with. Everything the user does to the design goes
// through one of its operations: each changes the model, renders the lines
// it touches, tells the listener once (the announcements of the steps it is
// made of are batched and passed on when the model is whole again, see
// ChangeBatch), keeps the changed flag, and reports whether it did
// anything. Readers get the model read-only; no caller writes a field
// itself. That is also where undo and recovery copies learn of each change.
//
// Lines are handed out as read-only iterators of the line list; they stay
// valid until their line is removed, and the operations take them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/design/arrange.h"
#include "core/design/change_batch.h"
#include "core/model/lines_by_name.h"
#include "core/design/drawing.h"
#include "core/design/properties.h"
#include "core/design/surface.h"
#include "core/design/undo_history.h"
#include "core/model/design_model.h"
#include "core/model/object_tree.h"
#include "core/model/used_names.h"
#include "core/files/file_access.h"

namespace fw {

class ToolkitServices;
class ModelListener;
struct Settings;
struct StartUp;

// The widget numbers the GUI gave an object's preview.
struct PreviewNumbers {
    int32_t widget = 0;
    int32_t hostWidget = 0;  // where the children's previews live (containers, scroll areas)
    int32_t splitFirstWidget = 0, splitSecondWidget = 0;
};

class Project {
public:
    using Line = DesignModel::ConstLineIter;

    Project(ToolkitServices& toolkit, ModelListener& listener);
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    const DesignModel& model() const { return m_model; }
    ToolkitServices& toolkit() const { return m_toolkit; }
    bool isChanged() const { return m_changed; }

    // ------------------------------------------------------------ start-up
    // Program-lifetime settings of the model, set before the first project.
    void setCatalog(Catalog catalog);
    void setMdiLayout(bool mdi);
    void setColumnWord(std::string word);
    // All of the above from what start-up read: the catalog, the layout and
    // the options a new project takes from the settings.
    void applyStartUp(const StartUp& start, bool mdiLayout);

    // ------------------------------------------------------------ whole projects
    // Empties the project (options stay).
    void clear();
    // A new project from the folder's template (written when missing), in
    // the form and with the event choice of the settings.
    void newProject(const std::string& folder, const Settings& settings);
    // A new project from the built-in template text, without touching any
    // file.
    void newFromBuiltInTemplate(bool useAny, bool eventProcedures);
    // Opens a project file in place of the open one; `windowWord` titles a
    // window made for a file that has none.
    void open(const std::string& path, std::string_view windowWord = "Window");
    // Reads project source given as bytes, as opening a file holding them.
    void openBytes(std::string_view bytes, std::string_view windowWord = "Window");
    // Opens a recovery copy's bytes: the project counts as changed, so that
    // the user decides whether to save it over its file.
    void openRestored(std::string_view bytes, std::string_view windowWord = "Window");
    // The bytes saving writes now (brings the options block up to date).
    std::string fileBytes();
    // Saves to the path; on success the project counts as unchanged. The
    // result says why a save failed.
    WriteResult save(const std::string& path);

    // ------------------------------------------------------------ objects
    // Draws an object on the current window (see createObject), prepares
    // its preview and selects it alone (a Splitter keeps its children's
    // selection as it was until its preview is made).
    std::optional<Line> drawObject(const DrawnObject& drawn);
    // A further tab of a panel; "" gives the next free "Tab N" caption.
    std::optional<Line> addTab(Line panel, const std::string& caption = {});
    // A further column of a ListIcon; "" gives the column word and its index.
    std::optional<Line> addColumn(Line listIcon, const std::string& title = {}, int16_t width = 100);
    // Changes an object's caption (a first column's title reaches its ListIcon).
    bool setCaption(Line object, const std::string& caption);
    // Applies a font to the selected objects of the current window.
    bool applyFont(const FontChoice& font);
    // Applies a font to one object alone (the selection is left as it was).
    bool setFont(Line object, const FontChoice& font);
    // Gives an image object a picture file.
    bool setImage(Line object, const std::string& file);
    // Moves or resizes an object (window coordinates); a tab or column takes
    // the width only. Its preview is moved, not made again.
    bool setGeometry(Line object, int16_t x, int16_t y, int16_t width, int16_t height);
    // Locks or unlocks an object as the Lock box does: the marker in its
    // comment follows.
    bool setLock(Line object, bool locked);

    // ------------------------------------------------------------ options
    // The project options; switching event procedures on writes the event
    // support block.
    bool setOptions(const ProjectOptions& options);

    // ------------------------------------------------------------ windows
    int32_t addWindow(const std::string& title, int16_t width, int16_t height, uint32_t flags);
    // The same at a chosen position (the New window command's next place).
    int32_t addWindow(const std::string& title, int16_t x, int16_t y, int16_t width, int16_t height, uint32_t flags);
    bool setWindowGeometry(int32_t windowNumber, int16_t x, int16_t y, int16_t width, int16_t height);
    // Makes another window the current one (not a change of the project).
    bool setCurrentWindow(int32_t windowNumber);

    // ------------------------------------------------------------ selection
    // Selects one object; `alone` deselects the others of its window first.
    // The object becomes the current line.
    bool select(Line object, bool alone = true);
    bool deselect(Line object);
    // Deselects every object; false when none was selected.
    bool deselectAll();

    // ------------------------------------------------------------ the design surface
    // What a press on an object did: the line a drag then acts on (the
    // current line) and the container a drawing would now go into.
    struct Press {
        Line line;
        int32_t dropTarget = 0;
    };
    // The selection rules of a press that hit an object (see objectAt):
    // an unselected object is selected (alone without Ctrl), Ctrl on a
    // selected one deselects it, a Panel's strip or a tab selects the panel
    // (a tab also shows its page), a Container's band selects the container
    // alone. The hit object becomes the current line.
    Press pressObject(const Hit& hit, bool ctrl);
    // A press on a handle: a current Container becomes the only selection.
    void pressHandle();
    // Gives the current object the rectangle (canvas coordinates) and every
    // other selected, unlocked, movable object of the current window the
    // same move and growth; a container's descendants follow it.
    bool applyGeometry(const Rect& rect);
    // The arrow keys: the current object's rectangle changed by the amounts
    // (snapped when on), applied to the selection.
    bool nudge(int dx, int dy, int dw, int dh, const SurfaceSettings& settings);
    // Selects the objects of the current window lying wholly inside the
    // rectangle, only the direct children of dropTarget when it is not 0.
    // Returns how many were selected.
    int selectInRect(const Rect& rect, int32_t dropTarget);
    int selectAll();

    // ------------------------------------------------------------ arranging
    // The selected object of the current window the others are aligned to
    // and sized after (see core/design/arrange.h for the rule); none when
    // nothing is selected.
    std::optional<Line> primarySelection() const;
    // Whether arrange(op) would act on the selection: enough objects, all
    // with one parent, and one that can move.
    bool canArrange(Arrange op) const;
    // canArrange of every arrangement at once, bit 1 << op for each.
    uint32_t arrangeable() const;
    // Aligns, sizes, spaces or centres the selection as one undo step;
    // false when nothing moved.
    bool arrange(Arrange op);

    // ------------------------------------------------------------ tab order
    // A Korvex program gives the focus in the order its gadgets are made:
    // the order of their lines among the objects of one parent. Moving an
    // object in that order moves its lines (a container's with all it holds,
    // a ListIcon's columns, and the lines right below it that call on it,
    // such as its font) and no others.
    enum class TabMove {
        Moved,
        AlreadyThere,
        // A line that is not one of the parent's objects (hand-written code)
        // stands between the two places: the order is left as it is.
        AcrossCode,
        // Not two objects of one parent, or a Splitter or one of its two
        // objects, which must be made before it.
        NotMovable,
    };
    // Puts the object right after `after` in the order of its parent, or
    // first when there is none.
    TabMove placeInTabOrder(Line object, std::optional<Line> after);

    // ------------------------------------------------------------ edit commands
    // Deletes every selected, unlocked object with what it holds: a tab with
    // its page, a Splitter releasing its children, a ListIcon column (the
    // last one takes the ListIcon with it), a container with its
    // descendants; declarations and event procedures go with them.
    bool deleteSelection();
    // Whether Delete leaves the column alone: a ListIcon's first column
    // whose title or width its ListIcon's call writes as code, so the next
    // column cannot move into the call in its place.
    bool staysInItsListIcon(Line column) const;
    // Marks the selection locked or not, in memory only: the file keeps the
    // lock state it had (the Lock box of the properties writes the marker).
    bool lockSelection(bool locked);
    // A further tab of the current Panel (or the panel of the current tab),
    // or a further column of the current ListIcon (or of the current
    // column's ListIcon). Returns the new line.
    std::optional<Line> addItem();

    // ------------------------------------------------------------ properties
    // The values of the properties panel's fields for an object.
    struct ObjectFields {
        bool useAny = false;
        std::string name, text, toolTip, balloonTitle;
        int x = 0, y = 0, width = 0, height = 0, minimum = 0, maximum = 0;
        int balloonIcon = 0;
        // A ScrollArea's inner width and height; none for a field not shown
        // or showing an argument written as code.
        std::optional<int> innerWidth, innerHeight;
    };
    // What the panel must show afterwards: the Name field is rewritten when
    // the name filter dropped characters (the caret then goes one to the
    // left) or the form switched. A name that was refused (the field's, or
    // the one switching the form would give) is named with the reason; the
    // object kept its name.
    struct Applied {
        bool changed = false;
        bool rewriteName = false;
        std::string name;
        NameRefusal refusal = NameRefusal::None;
        std::string refusedName;
    };
    // Applies what differs from the object, in this order: the name filter,
    // the form (#KX_Any or constant), the text (a picture file for image
    // kinds), the name, the tips (kept in memory only), the geometry (an
    // object in a container keeps its offset), a ScrollArea's inner size
    // (unless its line writes it as code), the balloon icon. Texts lose
    // what cannot stand in the source (sourceText). A name is taken only
    // when the reader would read it back as this object's and nothing else
    // in the file uses it (nameRefusal); so is the name switching the form
    // gives, or the form stays.
    Applied applyObjectProperties(Line object, const ObjectFields& fields);
    struct WindowFields {
        std::string name, title;
        int x = 0, y = 0, width = 0, height = 0;
    };
    // A design window's name, title and geometry (MDI layout); the name as
    // for objects.
    Applied applyWindowProperties(int32_t windowNumber, const WindowFields& fields);
    // Why the object (a window's open line included) may not take the name
    // in the form given, or None: its spelling (spellingRefusal), the reader
    // not reading the line the name gives back as this object with this
    // name (while it reads the line back with the object's own name), or the
    // file using the name (or, for an object with an event procedure, the
    // procedure's name) already. Its own name in another letter case is no
    // other name.
    NameRefusal nameRefusal(const DesignLine& object, const std::string& name, bool useAny);
    // Whether the file uses the name anywhere (as UsedNames reads names),
    // hand-written lines included, or the change under way gave it to a new
    // object. Asked of the index of lines by name, not of every line.
    bool isNameUsed(std::string_view name);
    // The lines that may name something, as the renames ask for them.
    const LineLookup& namedLines() const { return m_namedLines; }
    // The flag value the flag list gives; a changed orientation flag swaps
    // width and height.
    bool setFlags(Line object, uint32_t flagBits);
    bool setWindowFlags(int32_t windowNumber, uint32_t flagBits);

    // ------------------------------------------------------------ written as code
    // The fields of an object, or of a window, whose argument its line read
    // from a file writes as code (PropertyField bits): an expression, a
    // constant of the user's, a call the designer does not write there. The
    // door refuses every edit that would have to rewrite one of them, and
    // the line keeps them as written.
    uint32_t fieldsWrittenAsCode(Line object) const;
    uint32_t windowFieldsWrittenAsCode(int32_t windowNumber) const;
    // The argument as written for such a field ("" for a field written the
    // designer's way).
    std::string writtenAsCode(Line object, uint32_t field) const;
    std::string windowWrittenAsCode(int32_t windowNumber, uint32_t field) const;
    // What the last edit asked for and did not make because of that: the
    // fields refused and the argument of the first one as written. Empty
    // after an edit that was made whole. Every operation that edits fields
    // sets it.
    struct Refusal {
        uint32_t fields = 0;
        std::string written;
    };
    const Refusal& refusal() const { return m_refusal; }

    // ------------------------------------------------------------ undo, clipboard
    // Every change that makes the project changed is one step of the
    // history, kept until New or Open; the changed flag follows the history
    // (back at the saved state the project is unchanged). Undo and redo
    // select the objects the step touched on the window it was made on,
    // which becomes current, and announce what they touched.
    bool undo();
    bool redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // The merge key of the next change: consecutive changes with the same
    // non-empty key are one step ("caption" plus the object while the
    // Caption field keeps the focus). The next change uses it up.
    void setMergeKey(std::string key) { m_mergeKey = std::move(key); }
    // Every step is labelled by the operation that made it (see StepLabel):
    // the outermost operation of a change names it, so a cut is "Cutting",
    // not the deletion it is made of. Typing is told from other edits of a
    // field by its merge key.
    const UndoHistory& history() const { return m_history; }
    void setHistoryLimits(const UndoHistory::Limits& limits) { m_history.setLimits(limits); }

    // Inserts objects given as clipboard data (the private form, or plain
    // creation lines as a file holds them) into the current window, or the
    // selected container or the shown page of a selected panel, with fresh
    // names; moved one grid step right and down when withOffset. The new
    // objects are selected; one step of the history. Returns "" when done,
    // else why nothing was pasted (and then nothing changed).
    std::string paste(std::string_view data, bool withOffset, int grid);
    // Copy then delete, one step; the text copied ("" when nothing was
    // selected, and then nothing is deleted).
    std::string cutSelection();
    // ------------------------------------------------------------ panel pages
    // Shows a panel's page (1-based tab number) and recomputes which
    // objects are hidden. False when it showed that page already.
    bool showPanelPage(Line panel, int tabNumber);
    // Shows, in every Panel on the way from the window down to the object,
    // the page that holds it (a tab item's own page too). Returns whether
    // any page changed.
    bool revealObject(Line object);
    // Recomputes the `hidden` marks of all objects; every change that adds
    // or removes objects or shows another page does this by itself.
    void updateHiddenMarks();
    // The Objects viewer's entries made again from the model (see
    // rebuildObjectTree); each window and object records its entry's index.
    std::vector<TreeEntry> objectTree(bool keepStates = false);

    // ------------------------------------------------------------ GUI bookkeeping
    // These record what the GUI made; they change nothing the file holds.
    void recordPreview(Line object, const PreviewNumbers& numbers);
    // The same for a line the GUI holds by reference; it must be a line of
    // this project.
    void recordPreview(const DesignLine& object, const PreviewNumbers& numbers);
    void recordCanvas(int32_t windowNumber, int32_t canvas, int32_t scroller);
    // The same for a window record the GUI holds by reference (one of this
    // project's), without looking it up among thousands.
    void recordCanvas(const DesignWindow& window, int32_t canvas, int32_t scroller);

private:
    // drawObject without touching the selection: a paste selects what it
    // made once, at its end, instead of walking the lines for each object.
    std::optional<Line> makeObject(const DrawnObject& drawn);
    // One user-level change: batches announcements, flushes at the end of
    // the outermost change.
    class Change {
    public:
        explicit Change(Project& project);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        Project& m_project;
    };

    DesignModel::LineIter mutableLine(Line line) { return m_model.lines.mutableIterator(line); }
    std::size_t indexOf(Line line) const;
    void markChanged();
    void markUnchanged();
    // Re-indents the lines the list's log names before the text is written.
    void reindentTouched();
    void announceWholeProject();
    void prepareAllPreviews();
    void recordHistory();
    // Objects inside a container are kept in window coordinates beside
    // their offset to it, and the file holds the offset: whatever moves the
    // place where a container's inside begins (its own place, its border)
    // takes them along, so that a later edit of one writes where it shows.
    // insideOffset is taken before the change, keepChildrenInside after it.
    Offset insideOffset(const DesignLine& container) const;
    // Pictures belong to the image objects that show them; objects of the
    // same file may share one. These let go of each picture no object shows
    // any more, once: of those named, or of all the project holds (before
    // another project takes its place).
    void letGoOfPictures(const std::vector<int32_t>& pictures);
    void letGoOfAllPictures();
    void keepChildrenInside(DesignModel::LineIter container, const Offset& before);
    bool replay(bool back);
    // Names the change under way, unless an operation around this one named
    // it already.
    void nameStep(StepLabel label);
    // The label of an edit of one field of a subject: typing into it when
    // the change came with a merge key, else a change of its properties.
    StepLabel fieldLabel(StepText typing, const std::string& subject) const;
    void announceReplayed(UndoHistory::Replayed& replayed);
    // The names a new object or window may not take; the one it takes is
    // noted with noteNameGiven.
    NameTaken takenNames();
    void noteNameGiven(const std::string& name);
    // Whether the line the object would have with the name, in the form
    // given, reads back as an object of its kind with that name.
    bool readsBackNamed(const DesignLine& object, const std::string& name, bool variable);
    // The name an object brings (a pasted one's), unless the line it would
    // give is not read back with it while a name of the designer's is.
    std::string nameReadBack(const DrawnObject& drawn);

    // The lines that name something, for the code that edits lines in the
    // middle of a change: the index as the last step's record left it,
    // without the lines that went since, with those that came, were
    // touched or were announced since.
    class NamedLines : public LineLookup {
    public:
        explicit NamedLines(Project& project) : m_project(project) {}
        bool linesNaming(std::string_view name, std::vector<LineIter>& out) const override;
        bool linesIn(int32_t container, std::vector<LineIter>& out) const override;

    private:
        template <class Take>
        bool gather(Take&& take, std::vector<LineIter>& out) const;
        Project& m_project;
    };
    // Notes the fields among `wanted` that the line writes as code; true
    // when there are none.
    bool editable(const DesignLine& line, uint32_t wanted);
    bool windowEditable(int32_t windowNumber, uint32_t wanted);
    const DesignLine* openLineOf(int32_t windowNumber) const;

    DesignModel m_model;
    ToolkitServices& m_toolkit;
    ModelListener& m_listener;
    ChangeBatch m_batch;
    int m_depth = 0;
    int32_t m_windowAtStart = 0;  // the current window when the outermost change began
    bool m_changed = false;
    // Undo: the change under way marked the project changed (record it at
    // its end), or replaced the project (start the history again).
    UndoHistory m_history;
    // Lines by the names they use, kept up to date by every step's record.
    LinesByName m_linesByName;
    NamedLines m_namedLines{*this};
    // Names given to new objects and windows since the last recorded
    // change, in lower case: the history has not seen them yet.
    std::unordered_set<std::string> m_namesGiven;
    std::string m_mergeKey;
    StepLabel m_label;
    int m_labelDepth = 0;  // how deep the operation that named the change was; 0: none did
    Refusal m_refusal;
    bool m_recordPending = false;
    bool m_historyReset = false;
};

}  // namespace fw
