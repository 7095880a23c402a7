// The whole state of the open project: the design windows, the line list
// (the project's source, one record per line, in file order), the project
// options and fonts, plus the kind catalog the program keeps for its lifetime.
//
// Queries below never change the current elements; the functions that walk a
// list restore them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/current_list.h"
#include "core/model/design_line.h"
#include "core/model/design_window.h"
#include "core/model/flag_table.h"
#include "core/model/kind_entry.h"

namespace fw {

class ToolkitServices;

// A project's options as the program starts: pictures are embedded, no
// event procedures; new projects then take the #KX_Any and event choices
// from the settings.
struct ProjectOptions {
    int useAnyMode = 0;
    int includeBinaryBitmaps = 1;
    int includeXPSkins = 0;
    int eventProcedures = 0;
    int multiLanguage = 0;
    int useBalloonTips = 0;
};

// One of the project's distinct fonts; its number in the source is its
// 1-based position in the table. `number` and `variable` are filled by the
// reader only.
struct FontEntry {
    std::string name;
    int32_t size = 0;
    uint32_t style = 0;  // 0x100 bold, 0x200 italic, 0x4 underline
    uint32_t handle = 0;
    int32_t number = 0;
    std::string variable;
};

// Program-lifetime catalogs: flag rows and named kinds with their counters.
struct Catalog {
    FlagTable flags;
    std::vector<KindEntry> entries;

    // Built-in flags and default kind entries.
    static Catalog builtIn();
};

// The object lines of each window in list order, for the hit tests of the
// design surface: a click or a pointer move looks at the objects of the
// window it is on, not at every line of the file (hand-written code, the
// declarations, the other windows). The project's door keeps it up to date
// from the line list's logs of records that came, went or were touched, at
// the end of every change (follow); a model no door keeps has none, and its
// readers walk the list instead. A copy of a model starts without one.
class WindowObjects {
public:
    using LineIter = CurrentList<DesignLine>::iterator;
    // The record's address beside its iterator: a line that went is let go
    // of by its address, its iterator never looked through again.
    struct Entry {
        const DesignLine* record;
        LineIter line;
    };

    WindowObjects() = default;
    WindowObjects(const WindowObjects&) {}
    WindowObjects& operator=(const WindowObjects&) {
        clear();
        return *this;
    }

    bool isKept() const { return m_kept; }
    // The object lines of the window in list order; nullptr when the index
    // is not kept (walk the list then).
    const std::vector<Entry>* of(int32_t windowNumber) const;
    // Built from the whole list; from then on kept.
    void rebuild(CurrentList<DesignLine>& lines);
    // Brought up to date from the list's logs before they are taken; a
    // whole rebuild when the logs cannot tell what changed.
    void follow(CurrentList<DesignLine>& lines);
    void clear();
    // Whether it holds what a rebuild would (a walk: for debug checks).
    bool holds(const CurrentList<DesignLine>& lines) const;

private:
    void add(LineIter line);
    std::unordered_map<int32_t, std::vector<Entry>> m_byWindow;
    std::unordered_map<const DesignLine*, int32_t> m_windowOf;
    static const std::vector<Entry> kNone;
    bool m_kept = false;
};

struct DesignModel {
    using LineIter = CurrentList<DesignLine>::iterator;
    using ConstLineIter = CurrentList<DesignLine>::const_iterator;

    CurrentList<DesignWindow> windows;
    CurrentList<DesignLine> lines;
    int32_t currentWindowNumber = 0;
    // The design area's layout, chosen at start-up: in the MDI layout window
    // numbers start at 20, in the panel layout at 1.
    bool mdiLayout = false;
    ProjectOptions options;
    std::vector<FontEntry> fonts;
    // Texts of the base-language data section of a read file, in order.
    std::vector<std::string> baseLanguageTexts;
    Catalog catalog = Catalog::builtIn();
    // The user-interface word that titles new ListIcon columns ("Column1").
    std::string columnWord = "Column";
    WindowObjects objects;

    // A place a lookup found, with the list's structure it was found in.
    struct Found {
        const void* list = nullptr;
        unsigned long long version = 0;
        LineIter at{};
    };
    // What lasts for one change of the door (which opens and closes it).
    // The marks of the declarations (globalLine, globalSlot) follow every
    // change of the "Global" lines: while a change is open they are only
    // left stale, and made again once, when it ends or when something
    // reads them first. Where the declarations end is remembered for the
    // next object of the same change. A paste of many objects declares
    // each: this keeps it from walking the file for every one.
    struct ChangeScope {
        bool open = false;
        bool globalMarksStale = false;
        Found globalsEnd;
        Found enumerationEnds[2];

        ChangeScope() = default;
        // A copy of the model is in no change: the places found belong to
        // the list they were found in, and may name lines gone since.
        ChangeScope(const ChangeScope& other) : globalMarksStale(other.globalMarksStale) {}
        ChangeScope& operator=(const ChangeScope& other) {
            open = false;
            globalMarksStale = other.globalMarksStale;
            globalsEnd = enumerationEnds[0] = enumerationEnds[1] = Found{};
            return *this;
        }
    } change;
};

// The number of a project's first window: windows are numbered from 20 in
// the MDI layout and from 1 in the panel layout, and the number a window's
// name and title carry counts from there.
inline int32_t firstWindowNumber(bool mdiLayout) { return mdiLayout ? 20 : 1; }

struct Offset {
    int x = 0;
    int y = 0;
    bool operator==(const Offset&) const = default;
};

// Finds the first line carrying a container number in O(1). Built from the
// line list as it stands; rebuild it after lines are inserted or removed.
class ContainerIndex {
public:
    ContainerIndex() = default;
    explicit ContainerIndex(const CurrentList<DesignLine>& lines);
    const DesignLine* find(int32_t containerId) const;
    // Records a line that got a container number, unless an earlier line
    // already carries that number (the first line wins, as in find()).
    void add(const DesignLine& line);

private:
    std::unordered_map<int32_t, const DesignLine*> m_first;
};

// Whether a place found during the change under way still holds: the
// change is still open and no line came or went since it was found.
bool stillHolds(const DesignModel& model, const DesignModel::Found& found);
// Remembers the place for the rest of the change (nothing outside one).
void holdFound(DesignModel& model, DesignModel::Found& found, DesignModel::LineIter at);
// Lines were inserted since `version` that no lookup of the declarations
// looks at (see passesDeclarationLookups): what was found then still
// holds, and holds for the list as it stands.
void keepFoundAcross(DesignModel& model, unsigned long long version);

// The first line whose containerId is the number (0 never matches).
const DesignLine* findContainer(const CurrentList<DesignLine>& lines, int32_t containerId);
DesignModel::LineIter findContainerIter(DesignModel& model, int32_t containerId);

// Border width of a Container or ScrollArea from its flag value.
int borderWidth(const DesignLine& line);

// Offset of a container's client area in window coordinates; (0, 0) for 0
// and for numbers no line carries.
Offset containerOffset(const DesignModel& model, int32_t containerId, ToolkitServices& toolkit);
Offset containerOffset(const ContainerIndex& index, int32_t containerId, ToolkitServices& toolkit);

// Every object inside the object, at any depth, in list order (tab items
// and the lines closing gadget lists included); none for an object that
// holds nothing.
std::vector<DesignModel::LineIter> descendantsOf(DesignModel& model, DesignModel::LineIter object);

// Widget in which the children's previews are made; 0 when unknown.
int32_t hostOf(const DesignModel& model, int32_t containerId);
// Constant of the container's line, or "".
std::string nameOf(const DesignModel& model, int32_t containerId);
// A Panel's pages are its tab items in list order: the n-th tab item of the
// Panel's window whose parent is the Panel is page n (1-based), as on its
// preview. The number in a tab's AddGadgetItem call is the file's own and
// names no page: a program written by hand passes -1 to every tab.
// The page of a tab item; 0 for a line that is no tab item.
int tabPageOf(const DesignModel& model, const DesignLine& tab);
// containerId of the tab item on that page of the Panel, where objects
// drawn or pasted on the page go; 0 when it has none, or when the tab's list
// is closed on its own line and takes nothing.
int32_t tabOnPage(const DesignModel& model, const DesignLine& panel, int page);
// containerId of the panel's tab on the preview's current page; 0 when the
// panel has no preview or no such tab.
int32_t activeTabOf(const DesignModel& model, int32_t panelContainerId, ToolkitServices& toolkit);

// Whether the line stands right below the object and goes with it: a
// ListIcon's columns, the object's font line and its event registration.
bool staysBelow(const DesignLine& line, const DesignLine& object);

// The line a new object of the window with that parent is inserted before:
// on the window, the end of its gadget list; in a container, the line after
// its last child that opens no list of its own (or after the container),
// past the lines that stay below that object (a ListIcon's columns, its
// font line, its event registration).
DesignModel::LineIter insertionPoint(DesignModel& model, int32_t windowNumber, int32_t parentId);
// The line that ends the window's gadget list (the first one, should a file
// hold two), or the end of the list when it has none.
DesignModel::LineIter windowListEnd(DesignModel& model, int32_t windowNumber);

// The selection. The line list keeps the lines that were selected through
// setSelected (see CurrentList::mark), so that asking for the selection
// costs what it holds, not what the file holds: every `selected = 1` goes
// through setSelected. A line set unselected otherwise (a record replaced
// whole) is left out of the answers by its own mark.
void setSelected(DesignModel& model, DesignModel::LineIter line, bool selected);
// Every line unselected; false when none was selected.
bool deselectAllLines(DesignModel& model);
// The selected lines of the window, or of every window, in list order.
std::vector<DesignModel::LineIter> selectedLines(DesignModel& model, int32_t windowNumber);
std::vector<DesignModel::LineIter> selectedLines(DesignModel& model);
std::vector<DesignModel::ConstLineIter> selectedLines(const DesignModel& model, int32_t windowNumber);
std::vector<DesignModel::ConstLineIter> selectedLines(const DesignModel& model);
bool hasSelectedLine(const DesignModel& model, int32_t windowNumber);
// Whether every selected line is one the list keeps as such (a walk over the
// whole list: for checks in debug builds and tests).
bool selectionIsKept(const DesignModel& model);

int countSelected(const DesignModel& model, int32_t windowNumber);
// Constant of the n-th (1-based) selected line of the window, in list order; "" past the end.
std::string nthSelectedName(const DesignModel& model, int32_t windowNumber, int n);
DesignModel::LineIter nthSelected(DesignModel& model, int32_t windowNumber, int n);
// Selects the line carrying the container number; false when none does.
bool selectContainer(DesignModel& model, int32_t containerId);

// One more than the largest container number in use (1 in an empty project).
int32_t newContainerNumber(const DesignModel& model);

// Locks or unlocks the current line: sets `locked` and adds or removes the
// marker in its text. Returns false when there is no current line.
bool setLineLocked(DesignModel& model, bool locked);

}  // namespace fw
