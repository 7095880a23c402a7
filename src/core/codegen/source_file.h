// Keeping the line list in the shape of a source file.
//
// Nothing assembles the project file on save: every command edits the line
// list in place, and the operations here say where lines go and how they are
// rewritten: the procedure of each window, the constant and variable
// declarations, the switch between constant and #KX_Any form, renames,
// removal of a deleted object's declaration, the options block at the end of
// the file, the file body written on save, and the re-indenter.
//
// Every operation leaves the current line where it was, unless its comment
// says otherwise. Operations that only insert or rewrite declaration lines do
// not announce anything: the command that called them refreshes the Code
// Viewer once. Those that stand for a whole user action take a listener.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/design_model.h"

namespace fw {

// The first line of the options block at the end of a project begins with
// exactly this, at the margin.
constexpr std::string_view kOptionsHeading = "; IDE Options";

class ToolkitServices;
class ModelListener;
class LineLookup;

// ---------------------------------------------------------------- the file

// The text written on save and run: every line's text followed by CR LF,
// except the last element of the list, which gets no line break unless it is
// empty (so that reading the text gives back the same lines). The end of a
// window's gadget list and a ListIcon's hidden first column are skipped.
std::string fileBody(const DesignModel& model);

// Where writeIdeOptions finds the lines of the options block: every line
// marked as one, wherever it stands (while a file is being opened, before
// the re-indenter has marked the lines below the heading); or the lines at
// the end of a list that stands re-indented, which form the block (saving:
// found in as many steps as the block has lines, whatever the file's size).
enum class OptionLines { Anywhere, Trailing };

// Brings the three option lines of the trailing options block up to date
// (appending the block's heading and the lines that are missing).
void writeIdeOptions(DesignModel& model, OptionLines where = OptionLines::Anywhere);

// The names of the recorded options, in the order they are written.
constexpr std::string_view kOptionUseAny = "FW_UseKX_Any";
constexpr std::string_view kOptionIncludeBinary = "FW_IncludeBinaryBitmaps";
constexpr std::string_view kOptionXPSkins = "FW_IncludeXPskins";

// ---------------------------------------------------------------- windows

// The N of "Open_Window_N()": the window number minus the first number of
// the design area's layout (20 in the MDI layout, 1 in the panel layout).
int windowOrdinal(const DesignModel& model, int32_t windowNumber);

// The open line of a window made in the designer, without indentation in
// #KX_Any form and with "  If " in constant form.
std::string newOpenWindowLine(const DesignWindow& window);

// Inserts the procedure of a window that was just added to the window list:
// after the last "EndProcedure" marked as the last one (which passes its
// mark on), or when no line carries the mark after the last line before the
// options block; the procedure head, the open line, the declaration of the
// window's name, the end of its gadget list, the closing lines and the call.
// The open line becomes the current line.
void addWindowBlock(DesignModel& model, const DesignWindow& window);

// Rewrites the current line, a window's open line, from the fields of the
// window it opens, keeping whatever stands before "OpenWindow(" in constant
// form and the line's comment. Returns false (and changes nothing) when the
// current line holds no "OpenWindow(" outside its comment.
bool renderWindowLine(DesignModel& model);

// ---------------------------------------------------------------- declarations

// Declares the current line's constant at the end of Enumeration block 1
// (windows) or 2 (gadgets), creating both blocks at the top of the file when
// there are not that many.
void addEnumerationEntry(DesignModel& model, int block);
// The same for a given name.
void addEnumerationEntry(DesignModel& model, int block, std::string_view name);
// Removes the first Enumeration entry that is exactly the name. Returns
// whether one was removed.
bool removeEnumerationEntry(DesignModel& model, std::string_view name);

// Whether the walks that look for where the declarations end pass over the
// line as if it were not there: a line of code that ends no block of them.
bool passesDeclarationLookups(const DesignLine& line);

// Declares a variable: appended to the last "Global" line of the top
// declarations while that holds fewer than five names, else on a new
// "Global" line below it (or above the first procedure when there is none).
void addGlobalName(DesignModel& model, std::string_view name);
// Recomputes globalLine and globalSlot of every line: "Global" lines are
// numbered from 1, and the object or window open line that a declared name
// belongs to gets that line's number and the name's 1-based position.
void indexGlobals(DesignModel& model);
// The same for the model's lines handed over in list order, all of them.
void indexGlobals(const std::vector<DesignLine*>& lines);
// After a change of the "Global" lines: indexGlobals now, or once later
// while the model's marks are deferred.
void globalsChanged(DesignModel& model);
// Makes marks left stale by a deferred change right; call before reading them.
void ensureGlobalMarks(DesignModel& model);
// Removes the current object's variable from the "Global" line its
// globalLine and globalSlot name. Returns whether a line changed.
bool removeGlobalSlot(DesignModel& model);
// Removes a variable from the first "Global" line that declares it. Returns
// whether a line changed.
bool removeGlobalName(DesignModel& model, std::string_view name);

// ---------------------------------------------------------------- objects

// Moves the current object between constant form and #KX_Any form: its old
// declaration goes, every line naming it follows the new name, the new name
// is declared and the object's line rendered again. The listener hears of
// the new text, and of the Objects viewer when the object shows its name
// there (it has no caption). Returns false when the object is already in
// that form or there is no current object.
bool switchForm(DesignModel& model, bool toAny, ToolkitServices& toolkit, ModelListener* listener = nullptr,
                const LineLookup* lookup = nullptr);

// Renames the current object (its old name still in `constant`) in every
// line that refers to it (with a lookup, found among the lines that name
// it rather than among every line): the CloseGadgetList note, its event procedure,
// registration and Debug lines, its declaration, a Panel's tab lines, a
// ListIcon's column lines, its font line and the Splitters that hold it.
// The object takes the new name; its own line is left for the caller to
// render. No line comes or goes: the listener hears of each line rewritten.
bool renameObject(DesignModel& model, std::string_view newName, ToolkitServices& toolkit,
                  ModelListener* listener = nullptr, const LineLookup* lookup = nullptr);

// Renames the window whose open line is the current line, in its
// declaration, its procedure's "If" lines and its open line; the listener
// hears of each line rewritten.
bool renameWindow(DesignModel& model, std::string_view newName, ModelListener* listener = nullptr,
                  const LineLookup* lookup = nullptr);

// Removes the declaration of the current object, which is being deleted,
// and its embedded-image lines first. Panel tabs and ListIcon columns have
// no declaration of their own (a tab carries its panel's name) and are left
// alone. Returns whether a declaration went.
bool removeDeclaration(DesignModel& model);

// ---------------------------------------------------------------- layout

// Gives every line the designer wrote the indentation of its block level,
// in `indent` and at the front of `text`: two blanks a level, or, below a
// line read from the file, that line's indentation deeper or shallower by
// the levels between them. A line read from the file keeps its text as its
// author wrote it; its `indent` is the blanks it starts with. The lines
// given another indentation are added to `rewritten` when given.
void reindent(DesignModel& model, std::vector<const DesignLine*>* rewritten = nullptr);
// The same where the line list's log of touched records says lines came,
// went or were rewritten since the last re-indent (a whole re-indent when
// the log gave up); the result is the one reindent gives, provided every
// line the log does not name stands as the last re-indent left it. The
// lines given another indentation are added to `rewritten` when given.
void reindentChanged(DesignModel& model, std::vector<const DesignLine*>* rewritten = nullptr);
// Whether every line stands as a whole re-indent would leave it (a walk
// over the whole list that changes nothing: for checks in debug builds).
bool standsReindented(const DesignModel& model);

}  // namespace fw
