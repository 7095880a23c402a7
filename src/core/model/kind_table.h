// The catalog of kinds: one row per kind with everything the rest of the
// program needs to know about it (source command, label, default name mask,
// toolbox membership, traits, defaults of a newly drawn object, the shape of
// its source line, fonts, pictures, sizes, its place among the kind entries
// and in the reader's command table). The line renderer, the reader, the
// toolbox, the properties panel and the preview factory all read this one
// table; adding a kind is adding a row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/model/gadget_kind.h"
#include "core/model/property_field.h"

namespace fw {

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
// How many comma-separated arguments one of them spans in the source.
constexpr std::size_t argumentWidth(Argument a) { return a == Argument::Colour ? 3 : 1; }

// The shape of the source line a kind is written as.
enum class LineShape : uint8_t {
    None,       // no line the designer writes or reads (reserved kinds)
    Window,     // "OpenWindow(": the window's own line, written by the window code
    Gadget,     // name, box, then the kind's creation arguments
    PanelItem,  // "AddGadgetItem(panel, index, caption)": a page, when the target is a Panel
    Column,     // "AddGadgetColumn(listIcon, index, title, width)", when the target is a ListIcon
    CloseList,  // "CloseGadgetList()"
};

// What a newly drawn object of a kind starts with, beyond the drawn rectangle,
// the kind, flag value 0, the project's #KX_Any choice and its new name.
struct NewObjectDefaults {
    std::string_view caption{};      // initial caption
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

// Border width of a bordered box for each single border flag (1, 2, 4, 8);
// any other flag value draws no border.
using BorderWidths = std::array<int8_t, 4>;

// Flag items of which the user may tick one: ticking one unticks the
// others. Items are named by the last part of their list label
// ("KX_Button_Left" is "Left").
struct ExclusiveFlags {
    enum class Rule : uint8_t {
        Bits,    // a newly ticked item unticks the others that were set
        Border,  // border styles are one value: the first ticked style that is not the old value wins
    };
    Rule rule = Rule::Bits;
    std::span<const std::string_view> items{};
};

// Which part of an object takes a press on the design surface.
enum class HitArea : uint8_t {
    Whole,         // the whole rectangle
    Band,          // a border band one grid step wide (a Container: its inside is for its children)
    Edges,         // an 8-pixel top band and 4-pixel sides (a Frame3D: clicks inside reach what it frames)
    TabStrip,      // the tab strip and a 4-pixel border (a Panel)
    ClosedHeight,  // the height of a closed combo box
    Never,         // a tab or column: its owner is hit instead
};

struct KindInfo {
    GadgetKind kind = GadgetKind::Plain;
    std::string_view command{};      // "ButtonGadget(", with the parenthesis
    std::string_view label{};        // English label, also the catalog key in group "Gadgets"
    std::string_view defaultMask{};  // "#Button_*"; empty for kinds drawn by nobody
    bool onToolbox = false;
    LineShape shape = LineShape::None;
    std::span<const Argument> arguments{};  // Gadget shape: what follows the box
    uint32_t traits = 0;                  // KindTraits once the object's preview exists
    uint32_t traitsWhileDrawn = 0;        // KindTraits a read object holds before its preview exists
    NewObjectDefaults defaults{};
    bool takesFont = false;               // a SetGadgetFont line may name it
    bool showsPicture = false;            // carries a picture (file in the caption, number in maximum)
    bool sizedToPicture = false;          // takes the size of the picture it is given
    bool captionNamesIt = true;           // the Objects viewer shows the caption rather than the name
    bool gadgetList = false;              // children follow it and a CloseGadgetList line ends them
    bool containerNumber = false;         // owns a container number
    int16_t minimumHeight = 0;            // rendering raises a lower height to this; 0: none
    int32_t thirdInsteadOfZero = 0;       // rendering writes a third value of 0 as this
    BorderWidths borders{};               // by border flag; all 0 for kinds without a border
    // Properties panel fields the kind cannot edit (PropertyField bits).
    uint32_t lockedFields = PropertyField::Range;
    std::span<const ExclusiveFlags> exclusiveFlags{};
    HitArea hitArea = HitArea::Whole;
    int8_t entryOrder = -1;               // place among the kind entries; -1: none
    int8_t commandOrder = -1;             // place in the reader's command table; -1: none
};

// Every object kind, in code order (Window, the gadget kinds, tab item, column).
std::span<const KindInfo> kindCatalog();
// nullptr for codes that are not object kinds (structural marks, reserved codes).
const KindInfo* findKind(GadgetKind kind);
// Like findKind, but also the rows of the structural lines and reserved kinds
// that carry knowledge of their own (CloseGadgetList, the status bar field).
const KindInfo* findKindRow(GadgetKind kind);
std::string_view sourceCommand(GadgetKind kind);  // "" when the kind has none
LineShape lineShape(GadgetKind kind);             // None for codes without a row

// Empty for kinds without a creation call of the Gadget shape (Window, tab, column).
std::span<const Argument> creationArguments(GadgetKind kind);

// The source commands the reader tests each line against, first match wins.
// The names carry no parenthesis.
std::span<const std::string_view> commandTable();
// The kind each command table entry makes (the tab item entry makes a tab only
// when its target is a Panel; the closing entry makes a CloseGadgetList line).
GadgetKind commandKind(std::size_t index);

// The kinds of the kind entries, in their fixed order.
std::span<const GadgetKind> kindEntryOrder();

NewObjectDefaults newObjectDefaults(GadgetKind kind);

bool takesFont(GadgetKind kind);
// Properties panel fields the kind cannot edit; a code without a row (a
// reserved kind) may edit its name and text only.
uint32_t propertyFieldsLockedBy(GadgetKind kind);
std::span<const ExclusiveFlags> exclusiveFlagsOf(GadgetKind kind);
// Whole for codes without a row.
HitArea hitAreaOf(GadgetKind kind);
bool showsPicture(GadgetKind kind);
// Border width of a box of the kind with that flag value.
int borderWidthOf(GadgetKind kind, uint32_t flagBits);

// Sizes and texts of the parts that drawing adds with an object.
constexpr int kMinimumDrawnSize = 9;
constexpr int kFirstColumnWidth = 100;
constexpr std::string_view kFirstTabCaptionPrefix = "Tab ";
constexpr std::string_view kFirstColumnViewerNote = "; Column 1";
constexpr std::string_view kCloseGadgetListNotePrefix = "  ; ";

}  // namespace fw
