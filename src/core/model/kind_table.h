// The catalog of kinds: one row per object kind with everything the rest of
// the program needs to know about it (source command, label, default name
// mask, toolbox membership, traits, defaults of a newly drawn object).
// The line renderer, the reader, the toolbox, the properties panel and the
// preview factory all read this one table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/model/gadget_kind.h"

namespace fw {

struct KindInfo {
    GadgetKind kind;
    std::string_view command;      // "ButtonGadget(", with the parenthesis
    std::string_view label;        // English label, also the catalog key in group "Gadgets"
    std::string_view defaultMask;  // "#Button_*"; empty for kinds drawn by nobody
    bool onToolbox;
};

// Every object kind, in code order (Window, the gadget kinds, tab item, column).
std::span<const KindInfo> kindCatalog();
// nullptr for codes that are not object kinds (structural marks, reserved codes).
const KindInfo* findKind(GadgetKind kind);
std::string_view sourceCommand(GadgetKind kind);  // "" when the kind has none

// What the arguments of a kind's creation call hold after the five every
// call starts with (name, x, y, width, height), in order. The line renderer
// writes a call from this list and the reader decodes one with it, so the
// two cannot drift apart.
enum class Argument : uint8_t {
    Caption,      // the caption between double quotes
    Expression,   // the caption as it stands, an expression (Calendar)
    Callback,     // the caption as it stands after " ," (Scintilla)
    Image,        // "0", ImageID(ImageN) or LoadImage(N, "file")
    Flags,        // flag constants and the terms the flag table does not know
    KnownFlags,   // written as Flags; reading keeps the known constants only (Tree)
    Minimum,
    Maximum,
    Third,
    SplitFirst,   // Splitter: first child; ScrollArea: inner width
    SplitSecond,  // Splitter: second child; ScrollArea: inner height
    ColumnTitle,  // ListIcon: title and width of its first column
    ColumnWidth,
    Colour,       // RGB(red, green, blue): three arguments when read
    DateValue,    // "Date()": written, never read back
};
// Empty for kinds without a creation call of that shape (Window, tab, column).
std::span<const Argument> creationArguments(GadgetKind kind);
// How many comma-separated arguments one of them spans in the source.
constexpr std::size_t argumentWidth(Argument a) { return a == Argument::Colour ? 3 : 1; }

// The source commands the reader tests each line against, first match wins.
// The names carry no parenthesis.
std::span<const std::string_view> commandTable();
// The kind each command table entry makes (the tab item entry makes a tab only
// when its target is a Panel; the closing entry makes a CloseGadgetList line).
GadgetKind commandKind(std::size_t index);
constexpr std::size_t kColumnCommandIndex = 11;
constexpr std::size_t kPanelItemCommandIndex = 13;
constexpr std::size_t kCloseGadgetListCommandIndex = 30;

// What a newly drawn object of a kind starts with, beyond the drawn rectangle,
// the kind, flag value 0, the project's #KX_Any choice and its new name.
struct NewObjectDefaults {
    std::string_view caption;        // initial caption
    int32_t maximum = 0;             // initial maximum
    bool newContainer = false;       // gets a new container number
    bool closeGadgetList = false;    // a CloseGadgetList line follows it
    bool firstColumn = false;        // a first column line follows it (ListIcon)
    bool firstTab = false;           // a first tab item is made with its preview (Panel)
    uint32_t verticalFlag = 0;       // flag value taken when drawn taller than wide
    bool picture = false;            // carries a picture and a picture number
    bool scintillaSupport = false;   // adds the Scintilla start-up lines
    bool needsTwoChildren = false;   // Splitter: made only over exactly two objects
};
NewObjectDefaults newObjectDefaults(GadgetKind kind);

// Sizes and texts of the parts that drawing adds with an object.
constexpr int kMinimumDrawnSize = 9;
constexpr int kFirstColumnWidth = 100;
constexpr std::string_view kFirstTabCaptionPrefix = "Tab ";
constexpr std::string_view kFirstColumnViewerNote = "; Column 1";
constexpr std::string_view kCloseGadgetListNotePrefix = "  ; ";

}  // namespace fw
