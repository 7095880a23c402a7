#include "core/model/kind_table.h"

#include <array>

#include "core/model/kind_traits.h"

namespace fw {

namespace {

using K = GadgetKind;

constexpr std::array<KindInfo, 33> kKinds{{
    {K::Window, "OpenWindow(", "Window", "#Window_*", false},
    {K::Button, "ButtonGadget(", "ButtonGadget", "#Button_*", true},
    {K::String, "StringGadget(", "StringGadget", "#String_*", true},
    {K::CheckBox, "CheckBoxGadget(", "CheckBoxGadget", "#CheckBox_*", true},
    {K::Panel, "PanelGadget(", "PanelGadget", "#Panel_*", true},
    {K::PanelTab, "AddGadgetItem(", "", "", false},
    {K::Frame3D, "Frame3DGadget(", "Frame3DGadget", "#Frame3D_*", true},
    {K::Text, "TextGadget(", "TextGadget", "#Text_*", true},
    {K::Option, "OptionGadget(", "OptionGadget", "#Radio_*", true},
    {K::Web, "WebGadget(", "WebGadget", "#Web_*", true},
    {K::ButtonImage, "ButtonImageGadget(", "ButtonImageGadget", "#ButtonImage_*", true},
    {K::Tree, "TreeGadget(", "TreeGadget", "#Tree_*", true},
    {K::ListView, "ListViewGadget(", "ListViewgadget", "#Listview_*", true},
    {K::ListIcon, "ListIconGadget(", "ListIconGadget", "#ListIcon_*", true},
    {K::ComboBox, "ComboBoxGadget(", "ComboBoxGadget", "#Combo_*", true},
    {K::Spin, "SpinGadget(", "SpinGadget", "#Spin_*", true},
    {K::TrackBar, "TrackBarGadget(", "TrackBarGadget", "#TrackBar_*", true},
    {K::ProgressBar, "ProgressBarGadget(", "ProgressBarGadget", "#ProgressBar_*", true},
    {K::Image, "ImageGadget(", "ImageGadget", "#Image_*", true},
    {K::IPAddress, "IPAddressGadget(", "IPAddressGadget", "#IPAddress_*", true},
    {K::ScrollBar, "ScrollBarGadget(", "ScrollBarGadget", "#ScrollBar_*", true},
    {K::Splitter, "SplitterGadget(", "SplitterGadget", "#Splitter_*", true},
    {K::ScrollArea, "ScrollAreaGadget(", "ScrollAreaGadget", "#ScrollArea_*", true},
    {K::HyperLink, "HyperLinkGadget(", "HyperLinkGadget", "#Hyperlink_*", true},
    {K::Editor, "EditorGadget(", "EditorGadget", "#Editor_*", true},
    {K::Container, "ContainerGadget(", "ContainerGadget", "#Container_*", true},
    {K::ExplorerTree, "ExplorerTreeGadget(", "ExplorerTreeGadget", "#ExplorerTree_*", true},
    {K::ExplorerList, "ExplorerListGadget(", "ExplorerListGadget", "#ExplorerList_*", true},
    {K::ExplorerCombo, "ExplorerComboGadget(", "ExplorerComboGadget", "#ExplorerCombo_*", true},
    {K::Date, "DateGadget(", "DateGadget", "#Date_*", true},
    {K::Calendar, "CalendarGadget(", "CalendarGadget", "#Calendar_*", true},
    {K::Scintilla, "ScintillaGadget(", "ScintillaGadget", "#Scintilla_*", true},
    {K::ListIconColumn, "AddGadgetColumn(", "Column", "", false},
}};

constexpr std::array<std::string_view, 33> kCommands{
    "ButtonGadget",      "StringGadget",       "CheckBoxGadget",   "Frame3DGadget",     "TextGadget",
    "OptionGadget",      "WebGadget",          "ButtonImageGadget", "ExplorerTreeGadget", "ListViewGadget",
    "ListIconGadget",    "AddGadgetColumn",    "PanelGadget",      "AddGadgetItem",     "ComboBoxGadget",
    "SpinGadget",        "TrackBarGadget",     "ProgressBarGadget", "ImageGadget",       "IPAddressGadget",
    "ScrollBarGadget",   "HyperLinkGadget",    "EditorGadget",     "ContainerGadget",   "TreeGadget",
    "ExplorerListGadget", "SplitterGadget",    "ScrollAreaGadget", "ExplorerComboGadget", "DateGadget",
    "CloseGadgetList",   "CalendarGadget",     "ScintillaGadget",
};

constexpr std::array<GadgetKind, 33> kCommandKinds{
    K::Button,      K::String,     K::CheckBox,    K::Frame3D,      K::Text,
    K::Option,      K::Web,        K::ButtonImage, K::ExplorerTree, K::ListView,
    K::ListIcon,    K::ListIconColumn, K::Panel,   K::PanelTab,     K::ComboBox,
    K::Spin,        K::TrackBar,   K::ProgressBar, K::Image,        K::IPAddress,
    K::ScrollBar,   K::HyperLink,  K::Editor,      K::Container,    K::Tree,
    K::ExplorerList, K::Splitter,  K::ScrollArea,  K::ExplorerCombo, K::Date,
    K::CloseGadgetList, K::Calendar, K::Scintilla,
};

}  // namespace

std::span<const KindInfo> kindCatalog() { return kKinds; }

const KindInfo* findKind(GadgetKind kind) {
    for (const KindInfo& info : kKinds)
        if (info.kind == kind) return &info;
    return nullptr;
}

std::string_view sourceCommand(GadgetKind kind) {
    const KindInfo* info = findKind(kind);
    return info ? info->command : std::string_view{};
}

std::span<const std::string_view> commandTable() { return kCommands; }

GadgetKind commandKind(std::size_t index) { return index < kCommandKinds.size() ? kCommandKinds[index] : K::Plain; }

std::span<const Argument> creationArguments(GadgetKind kind) {
    using A = Argument;
    static constexpr A captionFlags[] = {A::Caption, A::Flags};
    static constexpr A imageFlags[] = {A::Image, A::Flags};
    static constexpr A flags[] = {A::Flags};
    static constexpr A knownFlags[] = {A::KnownFlags};
    static constexpr A listIcon[] = {A::ColumnTitle, A::ColumnWidth, A::Flags};
    static constexpr A range[] = {A::Minimum, A::Maximum, A::Flags};
    static constexpr A scrollBar[] = {A::Minimum, A::Maximum, A::Third, A::Flags};
    static constexpr A splitter[] = {A::SplitFirst, A::SplitSecond, A::Flags};
    static constexpr A scrollArea[] = {A::SplitFirst, A::SplitSecond, A::Maximum, A::Flags};
    static constexpr A hyperLink[] = {A::Caption, A::Colour};
    static constexpr A date[] = {A::Caption, A::DateValue, A::Flags};
    static constexpr A calendar[] = {A::Expression, A::Flags};
    static constexpr A scintilla[] = {A::Callback};
    switch (kind) {
    case K::Button:
    case K::String:
    case K::CheckBox:
    case K::Frame3D:
    case K::Text:
    case K::Option:
    case K::Web:
    case K::ExplorerTree:
    case K::ExplorerList:
    case K::ExplorerCombo: return captionFlags;
    case K::ButtonImage:
    case K::Image: return imageFlags;
    case K::ListView:
    case K::ComboBox:
    case K::IPAddress:
    case K::Editor:
    case K::Container: return flags;
    case K::Tree: return knownFlags;
    case K::ListIcon: return listIcon;
    case K::Spin:
    case K::TrackBar:
    case K::ProgressBar: return range;
    case K::ScrollBar: return scrollBar;
    case K::Splitter: return splitter;
    case K::ScrollArea: return scrollArea;
    case K::HyperLink: return hyperLink;
    case K::Date: return date;
    case K::Calendar: return calendar;
    case K::Scintilla: return scintilla;
    default: return {};  // Panel: nothing after the box
    }
}

uint32_t traitsOf(GadgetKind kind) {
    switch (kind) {
    case K::Panel:
    case K::Container:
    case K::ScrollArea:
        return 11;
    case K::ListIcon:
        return 1;
    case K::PanelTab:
        return 0x3A7;
    case K::ListIconColumn:
    case K::StatusBarField:
        return 0x3A4;
    case K::CloseGadgetList:
        return 0x23;
    default:
        return 0;
    }
}

NewObjectDefaults newObjectDefaults(GadgetKind kind) {
    NewObjectDefaults d;
    switch (kind) {
    case K::Panel:
        d.newContainer = d.closeGadgetList = d.firstTab = true;
        break;
    case K::Container:
    case K::ScrollArea:
        d.newContainer = d.closeGadgetList = true;
        break;
    case K::ListIcon:
        d.newContainer = d.firstColumn = true;
        break;
    case K::Web:
        d.caption = "about:blank";
        break;
    case K::ButtonImage:
    case K::Image:
        d.picture = true;
        break;
    case K::Date:
        d.caption = "Date: %mm/%dd/%yyyy Time: %hh:%ii";
        break;
    case K::Calendar:
        d.caption = "Date()";
        break;
    case K::Scintilla:
        d.caption = "@ScintillaCallBack()";
        d.scintillaSupport = true;
        break;
    case K::Spin:
        d.maximum = 10;
        break;
    case K::TrackBar:
        d.maximum = 10;
        d.verticalFlag = 2;
        break;
    case K::ProgressBar:
        d.maximum = 10;
        d.verticalFlag = 4;
        break;
    case K::ScrollBar:
        d.maximum = 10;
        d.verticalFlag = 1;
        break;
    case K::Splitter:
        d.needsTwoChildren = true;
        break;
    default:
        break;
    }
    return d;
}

}  // namespace fw
