/*
 * Holds the fixed layout of the language catalogs as constant tables and answers lookups over
 * them. Each group lists its keys, and each key carries the index of its text in LanguageText and
 * the built-in English. catalogIndex goes from group and key to an index, englishText from an
 * index to the English, and LanguageText::english fills a whole table from the same rows. The
 * layout is checked while compiling, so at run time every key's index lies inside the table and
 * belongs to that key alone. The lookups are plain linear scans over the groups.
 */
#include "core/files/language_text.h"

#include <array>

#include "core/text.h"

namespace fw {

namespace {

// clang-format off
constexpr CatalogKey kMenuTitleKeys[] = {
    {"File", TextId::FileMenu, "File"},
    {"Edit", TextId::EditMenu, "Edit"},
    {"Project", TextId::ProjectMenu, "Project"},
    {"Help", TextId::HelpMenu, "Help"},
};
// The shortcut after the tab is part of the text, so a text set in its place has to bring its own.
// The four grid keys share one English text that ends in a blank and differ only in their index:
// "Grid5" fills Grid1Item (18) and "Grid20" fills Grid4Item (21).
constexpr CatalogKey kMenuItemKeys[] = {
    {"NewWindow", TextId::NewWindowItem, "New window\tCtrl+N"},
    {"OpenProject", TextId::OpenProjectItem, "Open project...\tCtrl+O"},
    {"SaveProject", TextId::SaveProjectItem, "Save project\tCtrl+S"},
    {"SaveAs", TextId::SaveAsItem, "Save as..."},
    {"NewProject", TextId::NewProjectItem, "New project"},
    {"Preferences", TextId::PreferencesItem, "Preferences..."},
    {"RecentFiles", TextId::RecentFilesMenu, "Recent Files"},
    {"Quit", TextId::QuitItem, "Quit"},
    {"Undo", TextId::UndoItem, "Undo\tCtrl+Z"},
    {"Cut", TextId::CutItem, "Cut\tCtrl+X"},
    {"Copy", TextId::CopyItem, "Copy\tCtrl+C"},
    {"Paste", TextId::PasteItem, "Paste\tCtrl+V"},
    {"SelectAll", TextId::SelectAllItem, "Select all\tCtrl+A"},
    {"Grid", TextId::GridMenu, "Grid"},
    {"ShowGrid", TextId::ShowGridItem, "Show grid"},
    {"SnapToGrid", TextId::SnapToGridItem, "Snap to grid"},
    {"Grid5", TextId::Grid1Item, "Grid "},
    {"Grid10", TextId::Grid2Item, "Grid "},
    {"Grid15", TextId::Grid3Item, "Grid "},
    {"Grid20", TextId::Grid4Item, "Grid "},
    {"Delete", TextId::DeleteItem, "Delete\tDel"},
    {"LockGadget", TextId::LockGadgetItem, "Lock Gadgets"},
    {"UnlockGadget", TextId::UnlockGadgetItem, "Unlock Gadgets"},
    {"PasteOffset", TextId::PasteOffsetItem, "Paste with offset"},
    {"SelectionTool", TextId::SelectionToolItem, "Selection tool"},
    {"AddItem", TextId::AddItemItem, "Add item to Gadget"},
    {"Run", TextId::RunItem, "Run"},
    {"KorvexEditor", TextId::KorvexEditorItem, "Korvex Editor"},
    {"ProjectOptions", TextId::ProjectOptionsItem, "Project options..."},
    {"Help", TextId::HelpItem, "Help...\tF1"},
    {"About", TextId::AboutItem, "About..."},
    {"ObjectsViewer", TextId::ObjectsViewerItem, "ObjectsViewer Window"},
};
// The fourth value is a spelling for written catalogs only: "TrackBarGadget" is written as
// "Trackbargadget". It has to differ from the key in letter case alone, since catalogIndex
// compares just the key, ignoring case; with any other difference the written name would not be
// found again.
constexpr CatalogKey kGadgetsKeys[] = {
    {"Column", TextId::ColumnWord, "Column"},
    {"ButtonGadget", TextId::ButtonGadget, "ButtonGadget"},
    {"StringGadget", TextId::StringGadget, "StringGadget"},
    {"CheckBoxGadget", TextId::CheckBoxGadget, "CheckBoxGadget"},
    {"PanelGadget", TextId::PanelGadget, "PanelGadget"},
    {"Frame3DGadget", TextId::Frame3DGadget, "Frame3DGadget"},
    {"TextGadget", TextId::TextGadget, "TextGadget"},
    {"OptionGadget", TextId::OptionGadget, "OptionGadget"},
    {"WebGadget", TextId::WebGadget, "WebGadget"},
    {"ButtonImageGadget", TextId::ButtonImageGadget, "ButtonImageGadget"},
    {"TreeGadget", TextId::TreeGadget, "TreeGadget"},
    {"ListViewgadget", TextId::ListViewGadget, "ListViewgadget"},
    {"ListIconGadget", TextId::ListIconGadget, "ListIconGadget"},
    {"ComboBoxGadget", TextId::ComboBoxGadget, "ComboBoxGadget"},
    {"SpinGadget", TextId::SpinGadget, "SpinGadget"},
    {"TrackBarGadget", TextId::TrackBarGadget, "TrackBarGadget", "Trackbargadget"},
    {"ProgressBarGadget", TextId::ProgressBarGadget, "ProgressBarGadget"},
    {"ImageGadget", TextId::ImageGadget, "ImageGadget"},
    {"IPAddressGadget", TextId::IPAddressGadget, "IPAddressGadget"},
    {"ScrollBarGadget", TextId::ScrollBarGadget, "ScrollBarGadget"},
    {"HyperLinkGadget", TextId::HyperLinkGadget, "HyperLinkGadget"},
    {"EditorGadget", TextId::EditorGadget, "EditorGadget"},
    {"ContainerGadget", TextId::ContainerGadget, "ContainerGadget"},
    {"ExplorerTreeGadget", TextId::ExplorerTreeGadget, "ExplorerTreeGadget"},
    {"ExplorerListGadget", TextId::ExplorerListGadget, "ExplorerListGadget"},
    {"SplitterGadget", TextId::SplitterGadget, "SplitterGadget"},
    {"ScrollAreaGadget", TextId::ScrollAreaGadget, "ScrollAreaGadget"},
    {"ExplorerComboGadget", TextId::ExplorerComboGadget, "ExplorerComboGadget"},
    {"DateGadget", TextId::DateGadget, "DateGadget"},
    {"CalendarGadget", TextId::CalendarGadget, "CalendarGadget"},
    {"TestItem1", TextId::TestItem1, "TestItem 1"},
    {"TestItem2", TextId::TestItem2, "TestItem 2", "testItem2"},
    {"Window", TextId::WindowLabel, "Window"},
    {"StatusBarField", TextId::StatusBarFieldLabel, "Field"},
    {"ScintillaGadget", TextId::ScintillaGadget, "ScintillaGadget"},
};
// A key is unique only within its group: "NewProject" is index 201 here and index 5 among the menu
// items.
constexpr CatalogKey kMessagesKeys[] = {
    {"ProjectChanged", TextId::ProjectChangedMessage, "The project is changed... Save before Quit ?"},
    {"NewProject", TextId::NewProjectMessage, "New project destroy all gadgets... Are you sure ?"},
    {"CantSaveFile", TextId::CantSaveFileMessage, "Can't save the file..."},
    {"FWSource", TextId::SourceFileType, "Korvex Formwright Source"},
    {"FileExists", TextId::FileExistsMessage, "This file already exists. Do you want To overwrite it ?"},
    {"PrefsWrong", TextId::PrefsWrongMessage, "Wrong preferences file"},
    {"PrefsReplaced", TextId::PrefsReplacedMessage, "The preferences file is an old version, it is renamed to Formwright.OLDprefs"},
};
constexpr CatalogKey kNewWindowKeys[] = {
    {"Window", TextId::WindowWord, "Window"},
};
constexpr CatalogKey kAboutKeys[] = {
    {"About", TextId::AboutTitle, "About"},
    {"Ok", TextId::AboutOk, "Ok"},
};
constexpr CatalogKey kProjectOptionsKeys[] = {
    {"ProjectOptions", TextId::ProjectOptionsTitle, "Project Options"},
    {"MultiLanguage", TextId::MultiLanguageBox, "Multi language support"},
    {"IncludeEventLoop", TextId::EventLoopBox, "Include event loop and procedures"},
    {"IncludeXPskins", TextId::XPSkinsBox, "XP Skin support"},
    {"IncludeBinaryBitmaps", TextId::BinaryBitmapsBox, "IncludeBinary bitmaps"},
    {"UseKXAny", TextId::ProjectKXAnyBox, "Use #KX_Any"},
    {"UseBalloonTips", TextId::BalloonTipsBox, "Use BalloonTips"},
    {"Cancel", TextId::ProjectOptionsCancel, "Cancel"},
    {"Ok", TextId::ProjectOptionsOk, "Ok"},
};
constexpr CatalogKey kCodeViewerKeys[] = {
    {"CodeViewerTitle", TextId::CodeViewerTitle, "Code Viewer"},
};
constexpr CatalogKey kGadgetFontsKeys[] = {
    {"Bold", TextId::BoldStyle, "Bold"},
    {"Italic", TextId::ItalicStyle, "Italic"},
    {"Underline", TextId::UnderlineStyle, "Underline"},
    {"Default", TextId::DefaultFont, "Default gadget font"},
};
// Keys may hold blanks, as "Use MDI" does, so a name has to be compared whole. The longest,
// "EventProceduresForNew", has 21 characters and leaves one blank within the group's width of 22;
// a longer one would use up the padding.
constexpr CatalogKey kPreferencesKeys[] = {
    {"Preferences", TextId::PreferencesTitle, "Preferences"},
    {"General", TextId::GeneralPage, "General"},
    {"SourceDirectory", TextId::ProjectsFolderLabel, "Projects directory"},
    {"BrowseButton", TextId::FolderBrowseButton, "..."},
    {"Language", TextId::LanguagePage, "Language"},
    {"SaveWindowPos", TextId::SaveWindowPosBox, "Memorize window position at end"},
    {"Gridsize", TextId::GridSizeLabel, "Gridsize"},
    {"UseKXAny", TextId::NewProjectKXAnyBox, "#KX_Any mode for new project"},
    {"ProjectDefaults", TextId::ProjectDefaultsPage, "Project defaults"},
    {"ConstantMask", TextId::ConstantMaskTitle, "Constant mask"},
    {"Gadget", TextId::MaskKindTitle, "Gadget"},
    {"Cancel", TextId::PreferencesCancel, "Cancel"},
    {"Apply", TextId::PreferencesApply, "Apply"},
    {"Ok", TextId::PreferencesOk, "Ok"},
    {"FWToolTipBalloon", TextId::BalloonToolTipsBox, "Formwright uses BalloonTips"},
    {"LastUpdated", TextId::LastUpdatedLabel, "Last updated"},
    {"Author", TextId::AuthorLabel, "Author"},
    {"Email", TextId::EmailLabel, "E-Mail"},
    {"EventProceduresForNew", TextId::NewProjectEventsBox, "Event loop and procedures for new project"},
    {"Use OfficeMenu", TextId::OfficeMenuBox, "Use OfficeMenu"},
    {"Use MDI", TextId::MdiBox, "Use MDI (Formwright restart needed)"},
};
constexpr CatalogKey kPropertiesKeys[] = {
    {"PropertiesTab", TextId::PropertiesTab, "Properties"},
    {"Caption", TextId::CaptionLabel, "Caption"},
    {"Variable", TextId::VariableLabel, "Variable"},
    {"Constant", TextId::ConstantLabel, "Constant"},
    {"URL", TextId::UrlLabel, "URL"},
    {"#KX_Any", TextId::AnyBox, "#KX_Any"},
    {"Lock", TextId::LockBox, "Lock"},
    {"BrowseImage", TextId::BrowseButton, "..."},
    {"Xpos", TextId::XLabel, "X"},
    {"Ypos", TextId::YLabel, "Y"},
    {"Width", TextId::WidthLabel, "Width"},
    {"Height", TextId::HeightLabel, "Height"},
    {"Min", TextId::MinLabel, "Min"},
    {"Max", TextId::MaxLabel, "Max"},
    {"Flags", TextId::FlagsTitle, "Flags"},
    {"Gadgetfont", TextId::FontLabel, "GadgetFont"},
    {"Tooltip", TextId::ToolTipLabel, "ToolTip"},
    {"BalloonFrame3D", TextId::BalloonFrame, "BalloonTip Options"},
    {"BalloonIconNone", TextId::NoIcon, "None"},
    {"BalloonTipTitle", TextId::BalloonTitleLabel, "BalloonTip Title"},
    {"ObjectsTab", TextId::ObjectsTab, "Objects"},
    {"CodeTab", TextId::CodeTab, "Code"},
    {"Image", TextId::ImageLabel, "Image"},
    {"Text", TextId::TextLabel, "Text"},
    {"Drawing", TextId::DrawingText, "Drawing..."},
    {"EventProcedure", TextId::EventProcedureBox, "EventProcedure"},
};

// clang-format on

constexpr std::array<CatalogGroup, 11> kGroups{{
    {"MenuTitle", 15, kMenuTitleKeys},
    {"MenuItem", 16, kMenuItemKeys},
    {"Gadgets", 20, kGadgetsKeys},
    {"Messages", 18, kMessagesKeys},
    {"NewWindow", 18, kNewWindowKeys},
    {"About", 18, kAboutKeys},
    {"ProjectOptions", 22, kProjectOptionsKeys},
    {"CodeViewer", 22, kCodeViewerKeys},
    {"GadgetFonts", 22, kGadgetFontsKeys},
    {"Preferences", 22, kPreferencesKeys},
    {"Properties", 22, kPropertiesKeys},
}};

// Two keys naming one text would make a catalog's translation of one of
// them disappear.
constexpr bool eachTextNamedOnce() {
    std::array<int, kLanguageTextCount> uses{};
    for (const CatalogGroup& group : kGroups)
        for (const CatalogKey& key : group.keys) {
            if (key.index < 0 || key.index >= kLanguageTextCount) return false;
            // If the "Cancel" keys of two groups both named index 267, the first would raise the
            // counter to 1 and pass, the second to 2 and fail.
            if (++uses[std::size_t(key.index)] > 1) return false;
        }
    return true;
}
// Runs in the compiler, so a copied row whose TextId was not changed stops the build. The reverse
// is not checked: a TextId that no key names still compiles, and its text stays empty in
// LanguageText::english.
static_assert(eachTextNamedOnce(), "every catalog key names a text of its own");

// operator[] returns a reference, so its answer for a bad index needs a string that outlives the
// call; a "" returned there would be a temporary.
const std::string kNoText;

}  // namespace

const std::string& LanguageText::operator[](int index) const {
    if (index < 0 || index >= kLanguageTextCount) return kNoText;
    return m_texts[std::size_t(index)];
}

void LanguageText::set(int index, std::string text) {
    if (index < 0 || index >= kLanguageTextCount) return;
    m_texts[std::size_t(index)] = std::move(text);
}

// The table counts as blank when all its texts are empty, so setting a text to "" leaves it blank,
// and the code page plays no part.
bool LanguageText::isBlank() const {
    for (const std::string& t : m_texts)
        if (!t.empty()) return false;
    return true;
}

// Goes through the catalog keys, not the indexes, so an index that no key names, such as 28, stays
// "". The code page keeps its Windows1252 default, on which the ASCII texts do not depend.
LanguageText LanguageText::english() {
    LanguageText texts;
    for (const CatalogGroup& group : kGroups)
        for (const CatalogKey& key : group.keys) texts.set(key.index, std::string(key.english));
    return texts;
}

std::span<const CatalogGroup> catalogGroups() { return kGroups; }

// Searches from index back to key, which gives one answer at most, as no two keys share an index.
// The view points at a string literal and stays valid for the whole run. An index below 0 or above
// 600 needs no test of its own, because it matches no key.
std::string_view englishText(int index) {
    for (const CatalogGroup& group : kGroups)
        for (const CatalogKey& key : group.keys)
            if (key.index == index) return key.english;
    return {};
}

// The group decides between keys of the same name: "Window" gives 132 in "Gadgets" and 240 in
// "NewWindow". The English texts and written spellings take no part, so "Field" is not found in
// "Gadgets", while "statusbarfield" gives 133.
std::optional<int> catalogIndex(std::string_view group, std::string_view key) {
    for (const CatalogGroup& g : kGroups) {
        if (!equalsIgnoreCase(g.name, group)) continue;
        for (const CatalogKey& k : g.keys)
            if (equalsIgnoreCase(k.key, key)) return k.index;
    }
    return std::nullopt;
}

// The returned function holds a reference and reads the table at each call, so a text set later
// shows without asking for a new function.
std::function<std::string(std::string_view)> kindLabels(const LanguageText& texts) {
    return [&texts](std::string_view englishLabel) {
        std::optional<int> index = catalogIndex("Gadgets", englishLabel);
        // A known key gives the table's text even when that is empty, so a LanguageText not yet
        // filled gives "" and not the English label. The result is a copy in both cases, which the
        // caller may keep after the table changes.
        return index ? texts[*index] : std::string(englishLabel);
    };
}

}  // namespace fw
