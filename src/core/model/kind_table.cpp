/*
 * Builds one constant row of facts per kind at compile time and answers lookups from those rows. A
 * row starts in gadget() or a row function and may pass through modifiers that take it by value
 * and return a changed copy, so nesting order decides which value stands last. Object kinds go
 * into kKinds, the other marks into kMarks. The command and entry tables are derived from the
 * place numbers in both, and static assertions stop the build when the places have gaps or
 * repeats. The lookups search linearly and return a fixed fallback for a kind without a row.
 */
#include "core/model/kind_table.h"

#include "core/model/built_in_flags.h"
#include "core/model/kind_traits.h"

namespace fw {

namespace {

using K = GadgetKind;
using A = Argument;
using S = LineShape;
namespace T = KindTraits;

// Argument layouts shared by several rows.
constexpr A kCaptionFlags[] = {A::Caption, A::Flags};
// The rows hold spans into these arrays, not copies, so the arrays must keep static storage.
constexpr A kImageFlags[] = {A::Image, A::Flags};
constexpr A kFlags[] = {A::Flags};
constexpr A kKnownFlags[] = {A::KnownFlags};
constexpr A kListIcon[] = {A::ColumnTitle, A::ColumnWidth, A::Flags};
constexpr A kRange[] = {A::Minimum, A::Maximum, A::Flags};
constexpr A kScrollBar[] = {A::Minimum, A::Maximum, A::Third, A::Flags};
constexpr A kSplitter[] = {A::SplitFirst, A::SplitSecond, A::Flags};
// ScrollArea borrows the two split fields for its inner width and height, and Maximum for its
// scroll step.
constexpr A kScrollArea[] = {A::SplitFirst, A::SplitSecond, A::Maximum, A::Flags};
// Colour spans three arguments when read, so a HyperLink call has 5 + 1 + 3 = 9 of them, with no
// flags at the end.
constexpr A kHyperLink[] = {A::Caption, A::Colour};
constexpr A kDate[] = {A::Caption, A::DateValue, A::Flags};
constexpr A kCalendar[] = {A::Expression, A::Flags};
constexpr A kScintilla[] = {A::Callback};

// Trait sets. A box with a gadget list of its own takes drawn objects in; a
// tab page does too and is otherwise managed by its panel; a column is part
// of its ListIcon.
constexpr uint32_t kListBox = T::DropTarget | T::OpensList | T::Unconsulted8;
// The status bar field takes this set as well as the tab page and the column. It leaves out
// DropTarget and OpensList, which kTabPage adds back because a page does take children.
constexpr uint32_t kPartOfOwner = T::FixedGeometry | T::NoHandles | T::Unconsulted80 | T::NoName | T::Unconsulted200;
constexpr uint32_t kTabPage = T::DropTarget | T::OpensList | kPartOfOwner;
constexpr uint32_t kListClose = T::DropTarget | T::OpensList | T::NoHandles;

// The position of a width is the bit number of its border flag: raised is flag 2, bit 1, so its
// width 3 stands second. Reordering these numbers would give the styles each other's widths.
constexpr BorderWidths kContainerBorders{1, 3, 1, 2};   // flat, raised, single, double
constexpr BorderWidths kScrollAreaBorders{1, 3, 1, 0};  // flat, raised, single; borderless

// The properties panel fields each family cannot edit.
namespace F = PropertyField;
constexpr uint32_t kNoTextFont = F::Text | F::Font;
constexpr uint32_t kListFields = F::Text | F::Range;
constexpr uint32_t kItemFields = F::Any | F::Lock | F::Name | F::Flags | F::Range | F::Tips | F::Font;
constexpr uint32_t kTabFields = kItemFields | F::Geometry;
constexpr uint32_t kColumnFields = kItemFields | F::Position | F::Height;
// Flags is taken out of the locked set again because a status bar field has flag items to tick;
// see kStatusFieldExclusive.
constexpr uint32_t kStatusFieldFields = (kItemFields & ~F::Flags) | F::Position | F::Height;

// Flag items of which one may be ticked.
constexpr std::string_view kRightLeft[] = {"Right", "Left"};
constexpr std::string_view kRightCenter[] = {"Right", "Center"};
constexpr std::string_view kSingleDouble[] = {"Single", "Double"};
constexpr std::string_view kLowerUpper[] = {"LowerCase", "UpperCase"};
constexpr std::string_view kStringCase[] = {"Numeric", "LowerCase", "UpperCase"};
constexpr std::string_view kFixedSide[] = {"FirstFixed", "SecondFixed"};
constexpr std::string_view kScrollAreaStyles[] = {"BorderLess", "Flat", "Raised", "Single"};
constexpr std::string_view kContainerStyles[] = {"Flat", "Raised", "Single", "Double"};
constexpr std::string_view kBorderLessRaised[] = {"BorderLess", "Raised"};
using X = ExclusiveFlags;
constexpr X kButtonExclusive[] = {{X::Rule::Bits, kRightLeft}};
constexpr X kRightCenterExclusive[] = {{X::Rule::Bits, kRightCenter}};
constexpr X kFrameExclusive[] = {{X::Rule::Bits, kSingleDouble}};
constexpr X kComboExclusive[] = {{X::Rule::Bits, kLowerUpper}};
constexpr X kStringExclusive[] = {{X::Rule::Bits, kStringCase}};
constexpr X kSplitterExclusive[] = {{X::Rule::Bits, kFixedSide}};
// Border styles use the Border rule because they are one value, not a set of bits: Flat and Raised
// together would be 3, for which borderWidthOf finds no width.
constexpr X kScrollAreaExclusive[] = {{X::Rule::Border, kScrollAreaStyles}};
constexpr X kContainerExclusive[] = {{X::Rule::Border, kContainerStyles}};
// Two separate groups, so ticking Right unticks Center but leaves BorderLess or Raised as it was.
constexpr X kStatusFieldExclusive[] = {{X::Rule::Bits, kRightCenter}, {X::Rule::Bits, kBorderLessRaised}};

// Replaces the whole locked set, including the default Range. A row that must still lock Range has
// to name it again: Spin passes Text | Flags, and so its minimum and maximum become editable.
constexpr KindInfo fields(KindInfo row, uint32_t locked) {
    row.lockedFields = locked;
    return row;
}
constexpr KindInfo exclusive(KindInfo row, std::span<const ExclusiveFlags> groups) {
    row.exclusiveFlags = groups;
    return row;
}
constexpr KindInfo hitBy(KindInfo row, HitArea area) {
    row.hitArea = area;
    return row;
}

// Used as the minimum height of combo rows, so that rendering raises a lower drawn height to 60.
constexpr int16_t kComboHeight = 60;  // its height includes the drop-down list

// One gadget row: the fields every gadget sets, the rest left at their defaults.
constexpr KindInfo gadget(K kind, std::string_view command, std::string_view label, std::string_view mask,
                          std::span<const Argument> arguments, int8_t entryOrder, int8_t commandOrder) {
    KindInfo row{.kind = kind, .command = command, .label = label, .defaultMask = mask};
    row.onToolbox = true;
    row.shape = S::Gadget;
    row.arguments = arguments;
    row.takesFont = true;
    row.entryOrder = entryOrder;
    row.commandOrder = commandOrder;
    return row;
}

// Small modifiers, so that each row reads as one statement.
constexpr KindInfo noFont(KindInfo row) {
    row.takesFont = false;
    return row;
}
// Replaces the whole defaults struct, so it belongs inside box, picture and range, which set
// single members of it. Wrapped around one of them, it would wipe out what they had set.
constexpr KindInfo withDefaults(KindInfo row, NewObjectDefaults defaults) {
    row.defaults = defaults;
    return row;
}
// Ties together what a box with children needs: the traits, a container number and the closing
// line after a new one. If gadgetList were set without closeGadgetList, a newly drawn box would
// have no line to end its children.
constexpr KindInfo box(KindInfo row, BorderWidths borders) {
    row.traits = kListBox;
    row.gadgetList = row.containerNumber = true;
    row.borders = borders;
    row.defaults.newContainer = row.defaults.closeGadgetList = true;
    return row;
}
// An image kind keeps its file in the caption and its picture number in the maximum, so a font has
// no use here.
constexpr KindInfo picture(KindInfo row) {
    row.showsPicture = true;
    row.takesFont = false;
    row.defaults.picture = true;
    return row;
}
// A new object runs up to 10. The vertical flag is the value it takes when drawn taller than wide;
// Spin passes 0 and so gets no flag from its shape.
constexpr KindInfo range(KindInfo row, uint32_t verticalFlag) {
    row.defaults.maximum = 10;
    row.defaults.verticalFlag = verticalFlag;
    return row;
}

// A ScrollArea's Max field is its scroll step, 10 for a new one as its
// preview scrolls; its inner size has fields of its own.
constexpr KindInfo scrollAreaRow() {
    KindInfo row = exclusive(
        box(gadget(K::ScrollArea, "ScrollAreaGadget(", "ScrollAreaGadget", "#ScrollArea_*", kScrollArea, 26, 27),
            kScrollAreaBorders),
        kScrollAreaExclusive);
    // Takes the place of the default Range lock, so that the Max field stays open for the scroll
    // step.
    row.lockedFields = F::Min;
    row.defaults.maximum = 10;
    return row;
}

// Sets by hand what box() sets, except the borders, which stay 0. It also gives the traits held
// before the preview exists, which lack Unconsulted8, and asks for a first tab.
constexpr KindInfo panelRow() {
    KindInfo row = gadget(K::Panel, "PanelGadget(", "PanelGadget", "#Panel_*", {}, 4, 12);
    row.traits = kListBox;
    row.traitsWhileDrawn = kPanelTraitsWhileDrawn;
    row.lockedFields = F::Text | F::Flags | F::Range;
    row.hitArea = HitArea::TabStrip;
    row.gadgetList = row.containerNumber = true;
    row.defaults.newContainer = row.defaults.closeGadgetList = row.defaults.firstTab = true;
    return row;
}

constexpr KindInfo listIconRow() {
    KindInfo row = gadget(K::ListIcon, "ListIconGadget(", "ListIconGadget", "#ListIcon_*", kListIcon, 12, 10);
    // DropTarget without OpensList: isDropTarget needs both bits (0x1 & 0x3 is not 0x3), so an
    // object drawn inside a ListIcon does not become its child. It owns a container number all the
    // same, but has no gadget list to close.
    row.traits = T::DropTarget;
    row.lockedFields = kListFields;
    row.containerNumber = true;
    row.defaults.newContainer = row.defaults.firstColumn = true;
    return row;
}

constexpr KindInfo comboRow(K kind, std::string_view command, std::string_view label, std::string_view mask,
                            std::span<const Argument> arguments, int8_t entryOrder, int8_t commandOrder) {
    KindInfo row = gadget(kind, command, label, mask, arguments, entryOrder, commandOrder);
    row.minimumHeight = kComboHeight;
    row.hitArea = HitArea::ClosedHeight;
    return row;
}

// Does not go through gadget(), so the window is not on the toolbox and takes no font. Its command
// place stays -1, which keeps OpenWindow out of the command table.
constexpr KindInfo windowRow() {
    KindInfo row{.kind = K::Window, .command = "OpenWindow(", .label = "Window", .defaultMask = "#Window_*"};
    row.shape = S::Window;
    row.entryOrder = 0;
    return row;
}

// A tab has no label, name mask or entry place, since it is not drawn from the toolbox. It does
// own a container number, unlike a column, because objects can lie on it.
constexpr KindInfo panelTabRow() {
    KindInfo row{.kind = K::PanelTab, .command = "AddGadgetItem("};
    row.shape = S::PanelItem;
    row.traits = kTabPage;
    row.lockedFields = kTabFields;
    row.hitArea = HitArea::Never;
    row.containerNumber = true;
    row.commandOrder = 13;
    return row;
}

constexpr KindInfo columnRow() {
    KindInfo row{.kind = K::ListIconColumn, .command = "AddGadgetColumn(", .label = "Column"};
    row.shape = S::Column;
    row.traits = kPartOfOwner;
    row.lockedFields = kColumnFields;
    row.hitArea = HitArea::Never;
    row.commandOrder = 11;
    return row;
}

constexpr KindInfo scrollBarRow() {
    KindInfo row = range(gadget(K::ScrollBar, "ScrollBarGadget(", "ScrollBarGadget", "#ScrollBar_*", kScrollBar, 19, 20),
                              builtInFlag(K::ScrollBar, "#KX_ScrollBar_Vertical"));
    // Leaves the range fields open, as the default Range lock is replaced.
    row.lockedFields = kNoTextFont;
    row.thirdInsteadOfZero = 1;  // a page length of 0 would make the bar unusable
    return row;
}

constexpr KindInfo imageRow() {
    KindInfo row = picture(gadget(K::Image, "ImageGadget(", "ImageGadget", "#Image_*", kImageFlags, 17, 18));
    // Range stays locked because an image kind uses minimum and maximum for its picture handle and
    // picture number. Flags stays open here, while ButtonImage locks it.
    row.lockedFields = F::Range | F::Tips | F::Font;
    row.sizedToPicture = true;
    return row;
}

constexpr KindInfo scintillaRow() {
    KindInfo row = withDefaults(gadget(K::Scintilla, "ScintillaGadget(", "ScintillaGadget", "#Scintilla_*", kScintilla, 30, 32),
                                {.caption = "@ScintillaCallBack()", .scintillaSupport = true});
    row.captionNamesIt = false;  // its caption is the callback
    return row;
}

// clang-format off
constexpr KindInfo kKinds[] = {
    windowRow(),
    exclusive(gadget(K::Button, "ButtonGadget(", "ButtonGadget", "#Button_*", kCaptionFlags, 1, 0), kButtonExclusive),
    exclusive(fields(gadget(K::String, "StringGadget(", "StringGadget", "#String_*", kCaptionFlags, 2, 1), F::Min), kStringExclusive),
    exclusive(gadget(K::CheckBox, "CheckBoxGadget(", "CheckBoxGadget", "#CheckBox_*", kCaptionFlags, 3, 2), kRightCenterExclusive),
    panelRow(),
    panelTabRow(),
    hitBy(exclusive(fields(gadget(K::Frame3D, "Frame3DGadget(", "Frame3DGadget", "#Frame3D_*", kCaptionFlags, 5, 3),
                           F::Range | F::Tips),
                    kFrameExclusive),
          HitArea::Edges),
    exclusive(gadget(K::Text, "TextGadget(", "TextGadget", "#Text_*", kCaptionFlags, 6, 4), kRightCenterExclusive),
    fields(gadget(K::Option, "OptionGadget(", "OptionGadget", "#Radio_*", kCaptionFlags, 7, 5), F::Range | F::Flags),
    fields(noFont(withDefaults(gadget(K::Web, "WebGadget(", "WebGadget", "#Web_*", kCaptionFlags, 8, 6), {.caption = "about:blank"})),
           F::Range | F::Tips | F::Font),
    fields(picture(gadget(K::ButtonImage, "ButtonImageGadget(", "ButtonImageGadget", "#ButtonImage_*", kImageFlags, 9, 7)),
           F::Range | F::Flags | F::Font),
    fields(gadget(K::Tree, "TreeGadget(", "TreeGadget", "#Tree_*", kKnownFlags, 10, 24), kListFields),
    fields(gadget(K::ListView, "ListViewGadget(", "ListViewgadget", "#Listview_*", kFlags, 11, 9), kListFields),
    listIconRow(),
    exclusive(fields(comboRow(K::ComboBox, "ComboBoxGadget(", "ComboBoxGadget", "#Combo_*", kFlags, 13, 14), kListFields),
              kComboExclusive),
    fields(range(gadget(K::Spin, "SpinGadget(", "SpinGadget", "#Spin_*", kRange, 14, 15), 0), F::Text | F::Flags),
    fields(noFont(range(gadget(K::TrackBar, "TrackBarGadget(", "TrackBarGadget", "#TrackBar_*", kRange, 15, 16),
                        builtInFlag(K::TrackBar, "#KX_TrackBar_Vertical"))),
           kNoTextFont),
    fields(noFont(range(gadget(K::ProgressBar, "ProgressBarGadget(", "ProgressBarGadget", "#ProgressBar_*", kRange, 16, 17),
                        builtInFlag(K::ProgressBar, "#KX_ProgressBar_Vertical"))),
           kNoTextFont),
    imageRow(),
    fields(gadget(K::IPAddress, "IPAddressGadget(", "IPAddressGadget", "#IPAddress_*", kFlags, 18, 19), F::Text | F::Flags | F::Range),
    scrollBarRow(),
    exclusive(withDefaults(gadget(K::Splitter, "SplitterGadget(", "SplitterGadget", "#Splitter_*", kSplitter, 25, 26),
                           {.needsTwoChildren = true}),
              kSplitterExclusive),
    scrollAreaRow(),
    gadget(K::HyperLink, "HyperLinkGadget(", "HyperLinkGadget", "#Hyperlink_*", kHyperLink, 20, 21),
    fields(gadget(K::Editor, "EditorGadget(", "EditorGadget", "#Editor_*", kFlags, 21, 22), kListFields),
    hitBy(exclusive(box(gadget(K::Container, "ContainerGadget(", "ContainerGadget", "#Container_*", kFlags, 22, 23),
                        kContainerBorders),
                    kContainerExclusive),
          HitArea::Band),
    gadget(K::ExplorerTree, "ExplorerTreeGadget(", "ExplorerTreeGadget", "#ExplorerTree_*", kCaptionFlags, 23, 8),
    gadget(K::ExplorerList, "ExplorerListGadget(", "ExplorerListGadget", "#ExplorerList_*", kCaptionFlags, 24, 25),
    comboRow(K::ExplorerCombo, "ExplorerComboGadget(", "ExplorerComboGadget", "#ExplorerCombo_*", kCaptionFlags, 27, 28),
    withDefaults(gadget(K::Date, "DateGadget(", "DateGadget", "#Date_*", kDate, 28, 29), {.caption = "Date: %mm/%dd/%yyyy Time: %hh:%ii"}),
    fields(withDefaults(gadget(K::Calendar, "CalendarGadget(", "CalendarGadget", "#Calendar_*", kCalendar, 29, 31), {.caption = "Date()"}),
           kListFields),
    scintillaRow(),
    columnRow(),
};

// Lines and reserved kinds that are no object kinds but carry knowledge of
// their own.
constexpr KindInfo kMarks[] = {
    KindInfo{.kind = K::CloseGadgetList, .command = "CloseGadgetList(", .shape = S::CloseList, .traits = kListClose,
             .commandOrder = 30},
    KindInfo{.kind = K::StatusBarField, .label = "StatusBarField", .traits = kPartOfOwner,
             .lockedFields = kStatusFieldFields, .exclusiveFlags = kStatusFieldExclusive},
};
// clang-format on

template <class F>
constexpr void forEachRow(F&& f) {
    // Covers both arrays, so that a mark such as CloseGadgetList can take a command place between
    // object kinds.
    for (const KindInfo& row : kKinds) f(row);
    for (const KindInfo& row : kMarks) f(row);
}

template <auto Order>
constexpr std::size_t countPlaced() {
    // Order is a pointer to one of the place fields. The comparison adds 1 for a placed row and 0
    // for a row at -1.
    std::size_t n = 0;
    forEachRow([&](const KindInfo& row) { n += row.*Order >= 0; });
    return n;
}

// The rows in the order a field gives them; every place from 0 up must be
// taken by exactly one row.
template <auto Order, std::size_t N>
constexpr std::array<const KindInfo*, N> rowsInOrder() {
    std::array<const KindInfo*, N> out{};
    forEachRow([&](const KindInfo& row) {
        // The bound check keeps a wrong place from writing past the array. A gap would leave a
        // null pointer and a repeated place would keep the later row; eachPlaceTakenOnce rules out
        // both for the two orders used here.
        if (row.*Order >= 0 && std::size_t(row.*Order) < N) out[std::size_t(row.*Order)] = &row;
    });
    return out;
}

template <auto Order, std::size_t N>
constexpr bool eachPlaceTakenOnce() {
    // N is the number of placed rows, so a gap shows up as a place out of range. Places 0, 1, 3
    // give N = 3: 3 is out of range and place 2 is counted 0 times. Places 0, 1, 1 leave place 1
    // counted twice.
    std::array<int, N> taken{};
    bool inRange = true;
    forEachRow([&](const KindInfo& row) {
        if (row.*Order < 0) return;
        if (std::size_t(row.*Order) >= N)
            inRange = false;
        else
            ++taken[std::size_t(row.*Order)];
    });
    for (int t : taken)
        if (t != 1) return false;
    return inRange;
}

// The sizes come from the rows themselves, so a new row needs no size changed here. It must take
// the next free place, or the places after it must be renumbered.
constexpr std::size_t kCommandCount = countPlaced<&KindInfo::commandOrder>();
constexpr std::size_t kEntryCount = countPlaced<&KindInfo::entryOrder>();
static_assert(eachPlaceTakenOnce<&KindInfo::commandOrder, kCommandCount>(), "command places are 0, 1, ... once each");
static_assert(eachPlaceTakenOnce<&KindInfo::entryOrder, kEntryCount>(), "entry places are 0, 1, ... once each");

constexpr auto kCommandRows = rowsInOrder<&KindInfo::commandOrder, kCommandCount>();

constexpr std::array<std::string_view, kCommandCount> commandNames() {
    std::array<std::string_view, kCommandCount> out{};
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        std::string_view command = kCommandRows[i]->command;
        // The view still points into the row's string literal, so nothing is copied. This relies
        // on a placed row having a command that ends in the parenthesis.
        out[i] = command.substr(0, command.size() - 1);  // without the parenthesis
    }
    return out;
}
constexpr auto kCommands = commandNames();

// The reader takes the first command a line holds, so a name that holds
// another name must be tested before it.
constexpr bool containingNamesComeFirst() {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (kCommands[i].find(kCommands[j]) != std::string_view::npos) return false;
    return true;
}
static_assert(containingNamesComeFirst(), "a command holding another command's name stands before it");

constexpr std::array<GadgetKind, kEntryCount> entryKinds() {
    const auto rows = rowsInOrder<&KindInfo::entryOrder, kEntryCount>();
    std::array<GadgetKind, kEntryCount> out{};
    // Dereferencing is sound because the assertion on the entry places proves that each slot was
    // filled.
    for (std::size_t i = 0; i < kEntryCount; ++i) out[i] = rows[i]->kind;
    return out;
}
constexpr auto kEntryKinds = entryKinds();

}  // namespace

std::span<const KindInfo> kindCatalog() { return kKinds; }

// Searches object kinds alone, so marks such as CloseGadgetList give nullptr. The pointer leads
// into the static table and stays valid for the whole run.
const KindInfo* findKind(GadgetKind kind) {
    for (const KindInfo& info : kKinds)
        if (info.kind == kind) return &info;
    return nullptr;
}

const KindInfo* findKindRow(GadgetKind kind) {
    if (const KindInfo* info = findKind(kind)) return info;
    for (const KindInfo& info : kMarks)
        if (info.kind == kind) return &info;
    return nullptr;
}

std::string_view sourceCommand(GadgetKind kind) {
    // The marks' rows count too: the close of a gadget list has a command
    // of its own, and an empty one would match the start of every text.
    const KindInfo* info = findKindRow(kind);
    // The result can be empty even for a kind with a row, as the status bar field has no command.
    // A caller that matches text against it must check for that first.
    return info ? info->command : std::string_view{};
}

LineShape lineShape(GadgetKind kind) {
    const KindInfo* info = findKindRow(kind);
    return info ? info->shape : LineShape::None;
}

std::span<const Argument> creationArguments(GadgetKind kind) {
    // An empty result does not mean that the kind lacks a creation call: a Panel has one, with
    // nothing after its box.
    const KindInfo* info = findKind(kind);
    return info ? info->arguments : std::span<const Argument>{};
}

std::span<const std::string_view> commandTable() { return kCommands; }

// The index is the one used in commandTable(), as both come from kCommandRows. An index past the
// end, such as the table size after a search without a match, gives Plain.
GadgetKind commandKind(std::size_t index) { return index < kCommandRows.size() ? kCommandRows[index]->kind : K::Plain; }

std::span<const GadgetKind> kindEntryOrder() { return kEntryKinds; }

uint32_t traitsOf(GadgetKind kind) {
    // Gives the traits for an object whose preview exists; what a Panel holds before that is in
    // traitsWhileDrawn.
    const KindInfo* info = findKindRow(kind);
    return info ? info->traits : 0;
}

NewObjectDefaults newObjectDefaults(GadgetKind kind) {
    const KindInfo* info = findKind(kind);
    return info ? info->defaults : NewObjectDefaults{};
}

bool takesFont(GadgetKind kind) {
    const KindInfo* info = findKind(kind);
    return info && info->takesFont;
}

bool showsPicture(GadgetKind kind) {
    const KindInfo* info = findKind(kind);
    return info && info->showsPicture;
}

int borderWidthOf(GadgetKind kind, uint32_t flagBits) {
    const KindInfo* info = findKind(kind);
    if (!info) return 0;
    // Compares the whole flag value, not single bits. For a Container, 2 matches 1 << 1 and gives
    // 3, while 3 or 0 matches nothing and gives 0. Kinds without borders hold zeros and end at 0
    // too.
    for (std::size_t i = 0; i < info->borders.size(); ++i)
        if (flagBits == 1u << i) return info->borders[i];
    return 0;
}

bool hasGadgetList(GadgetKind kind) {
    const KindInfo* info = findKind(kind);
    return info && info->gadgetList;
}

bool ownsContainerNumber(GadgetKind kind) {
    const KindInfo* info = findKind(kind);
    return info && info->containerNumber;
}

uint32_t propertyFieldsLockedBy(GadgetKind kind) {
    if (const KindInfo* info = findKindRow(kind)) return info->lockedFields;
    namespace F = PropertyField;
    // A code without a row is locked more tightly than a plain row, which locks Range alone: here
    // just the name, the text and the event procedure stay editable.
    return F::All & ~(F::Name | F::Text | F::EventProcedure);
}

std::span<const ExclusiveFlags> exclusiveFlagsOf(GadgetKind kind) {
    const KindInfo* info = findKindRow(kind);
    return info ? info->exclusiveFlags : std::span<const ExclusiveFlags>{};
}

HitArea hitAreaOf(GadgetKind kind) {
    // The marks are searched too, but neither sets a hit area, so they answer Whole as a missing
    // row does.
    const KindInfo* info = findKindRow(kind);
    return info ? info->hitArea : HitArea::Whole;
}

}  // namespace fw
