#include "core/files/language_text.h"

#include <array>

#include "core/text.h"

namespace fw {

namespace {

// clang-format off
constexpr CatalogKey kMenuTitleKeys[] = {
    {"File", 0, "File"},
    {"Edit", 9, "Edit"},
    {"Project", 30, "Project"},
    {"Help", 40, "Help"},
};
constexpr CatalogKey kMenuItemKeys[] = {
    {"NewWindow", 1, "New window\tCtrl+N"},
    {"OpenProject", 2, "Open project...\tCtrl+O"},
    {"SaveProject", 3, "Save project\tCtrl+S"},
    {"SaveAs", 4, "Save as..."},
    {"NewProject", 5, "New project"},
    {"Preferences", 6, "Preferences..."},
    {"RecentFiles", 7, "Recent Files"},
    {"Quit", 8, "Quit"},
    {"Undo", 10, "Undo\tCtrl+Z"},
    {"Cut", 11, "Cut\tCtrl+X"},
    {"Copy", 12, "Copy\tCtrl+C"},
    {"Paste", 13, "Paste\tCtrl+V"},
    {"SelectAll", 14, "Select all\tCtrl+A"},
    {"Grid", 15, "Grid"},
    {"ShowGrid", 16, "Show grid"},
    {"SnapToGrid", 17, "Snap to grid"},
    {"Grid5", 18, "Grid "},
    {"Grid10", 19, "Grid "},
    {"Grid15", 20, "Grid "},
    {"Grid20", 21, "Grid "},
    {"Delete", 22, "Delete\tDel"},
    {"LockGadget", 23, "Lock Gadgets"},
    {"UnlockGadget", 24, "Unlock Gadgets"},
    {"PasteOffset", 25, "Paste with offset"},
    {"SelectionTool", 26, "Selection tool"},
    {"AddItem", 27, "Add item to Gadget"},
    {"Run", 31, "Run"},
    {"KorvexEditor", 32, "Korvex Editor"},
    {"ProjectOptions", 33, "Project options..."},
    {"Help", 41, "Help...\tF1"},
    {"About", 42, "About..."},
    {"ObjectsViewer", 45, "ObjectsViewer Window"},
};
constexpr CatalogKey kGadgetsKeys[] = {
    {"Column", 100, "Column"},
    {"ButtonGadget", 101, "ButtonGadget"},
    {"StringGadget", 102, "StringGadget"},
    {"CheckBoxGadget", 103, "CheckBoxGadget"},
    {"PanelGadget", 104, "PanelGadget"},
    {"Frame3DGadget", 105, "Frame3DGadget"},
    {"TextGadget", 106, "TextGadget"},
    {"OptionGadget", 107, "OptionGadget"},
    {"WebGadget", 108, "WebGadget"},
    {"ButtonImageGadget", 109, "ButtonImageGadget"},
    {"TreeGadget", 110, "TreeGadget"},
    {"ListViewgadget", 111, "ListViewgadget"},
    {"ListIconGadget", 112, "ListIconGadget"},
    {"ComboBoxGadget", 113, "ComboBoxGadget"},
    {"SpinGadget", 114, "SpinGadget"},
    {"TrackBarGadget", 115, "TrackBarGadget", "Trackbargadget"},
    {"ProgressBarGadget", 116, "ProgressBarGadget"},
    {"ImageGadget", 117, "ImageGadget"},
    {"IPAddressGadget", 118, "IPAddressGadget"},
    {"ScrollBarGadget", 119, "ScrollBarGadget"},
    {"HyperLinkGadget", 120, "HyperLinkGadget"},
    {"EditorGadget", 121, "EditorGadget"},
    {"ContainerGadget", 122, "ContainerGadget"},
    {"ExplorerTreeGadget", 123, "ExplorerTreeGadget"},
    {"ExplorerListGadget", 124, "ExplorerListGadget"},
    {"SplitterGadget", 125, "SplitterGadget"},
    {"ScrollAreaGadget", 126, "ScrollAreaGadget"},
    {"ExplorerComboGadget", 127, "ExplorerComboGadget"},
    {"DateGadget", 128, "DateGadget"},
    {"CalendarGadget", 129, "CalendarGadget"},
    {"TestItem1", 130, "TestItem 1"},
    {"TestItem2", 131, "TestItem 2", "testItem2"},
    {"Window", 132, "Window"},
    {"StatusBarField", 133, "Field"},
    {"ScintillaGadget", 134, "ScintillaGadget"},
};
constexpr CatalogKey kMessagesKeys[] = {
    {"ProjectChanged", 200, "The project is changed... Save before Quit ?"},
    {"NewProject", 201, "New project destroy all gadgets... Are you sure ?"},
    {"CantSaveFile", 202, "Can't save the file..."},
    {"FWSource", 203, "Korvex Formwright Source"},
    {"FileExists", 204, "This file already exists. Do you want To overwrite it ?"},
    {"PrefsWrong", 205, "Wrong preferences file"},
    {"PrefsReplaced", 206, "The preferences file is an old version, it is renamed to Formwright.OLDprefs"},
};
constexpr CatalogKey kNewWindowKeys[] = {
    {"Window", 240, "Window"},
};
constexpr CatalogKey kAboutKeys[] = {
    {"About", 250, "About"},
    {"Ok", 251, "Ok"},
};
constexpr CatalogKey kProjectOptionsKeys[] = {
    {"ProjectOptions", 260, "Project Options"},
    {"MultiLanguage", 261, "Multi language support"},
    {"IncludeEventLoop", 262, "Include event loop and procedures"},
    {"IncludeXPskins", 263, "XP Skin support"},
    {"IncludeBinaryBitmaps", 264, "IncludeBinary bitmaps"},
    {"UseKXAny", 265, "Use #KX_Any"},
    {"UseBalloonTips", 266, "Use BalloonTips"},
    {"Cancel", 267, "Cancel"},
    {"Ok", 268, "Ok"},
};
constexpr CatalogKey kCodeViewerKeys[] = {
    {"CodeViewerTitle", 300, "Code Viewer"},
};
constexpr CatalogKey kGadgetFontsKeys[] = {
    {"Bold", 350, "Bold"},
    {"Italic", 351, "Italic"},
    {"Underline", 352, "Underline"},
    {"Default", 353, "Default gadget font"},
};
constexpr CatalogKey kPreferencesKeys[] = {
    {"Preferences", 380, "Preferences"},
    {"General", 381, "General"},
    {"SourceDirectory", 382, "Projects directory"},
    {"BrowseButton", 383, "..."},
    {"Language", 384, "Language"},
    {"SaveWindowPos", 385, "Memorize window position at end"},
    {"Gridsize", 386, "Gridsize"},
    {"UseKXAny", 387, "#KX_Any mode for new project"},
    {"ProjectDefaults", 388, "Project defaults"},
    {"ConstantMask", 389, "Constant mask"},
    {"Gadget", 390, "Gadget"},
    {"Cancel", 391, "Cancel"},
    {"Apply", 392, "Apply"},
    {"Ok", 393, "Ok"},
    {"FWToolTipBalloon", 394, "Formwright uses BalloonTips"},
    {"LastUpdated", 395, "Last updated"},
    {"Author", 396, "Author"},
    {"Email", 397, "E-Mail"},
    {"EventProceduresForNew", 398, "Event loop and procedures for new project"},
    {"Use OfficeMenu", 399, "Use OfficeMenu"},
    {"Use MDI", 400, "Use MDI (Formwright restart needed)"},
};
constexpr CatalogKey kPropertiesKeys[] = {
    {"PropertiesTab", 419, "Properties"},
    {"Caption", 420, "Caption"},
    {"Variable", 421, "Variable"},
    {"Constant", 422, "Constant"},
    {"URL", 423, "URL"},
    {"#KX_Any", 424, "#KX_Any"},
    {"Lock", 425, "Lock"},
    {"BrowseImage", 426, "..."},
    {"Xpos", 427, "X"},
    {"Ypos", 428, "Y"},
    {"Width", 429, "Width"},
    {"Height", 430, "Height"},
    {"Min", 431, "Min"},
    {"Max", 432, "Max"},
    {"Flags", 433, "Flags"},
    {"Gadgetfont", 434, "GadgetFont"},
    {"Tooltip", 435, "ToolTip"},
    {"BalloonFrame3D", 436, "BalloonTip Options"},
    {"BalloonIconNone", 437, "None"},
    {"BalloonTipTitle", 438, "BalloonTip Title"},
    {"ObjectsTab", 439, "Objects"},
    {"CodeTab", 440, "Code"},
    {"Image", 441, "Image"},
    {"Text", 442, "Text"},
    {"Drawing", 443, "Drawing..."},
    {"EventProcedure", 444, "EventProcedure"},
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

bool LanguageText::isBlank() const {
    for (const std::string& t : m_texts)
        if (!t.empty()) return false;
    return true;
}

LanguageText LanguageText::english() {
    LanguageText texts;
    for (const CatalogGroup& group : kGroups)
        for (const CatalogKey& key : group.keys) texts.set(key.index, std::string(key.english));
    return texts;
}

std::span<const CatalogGroup> catalogGroups() { return kGroups; }

std::string_view englishText(int index) {
    for (const CatalogGroup& group : kGroups)
        for (const CatalogKey& key : group.keys)
            if (key.index == index) return key.english;
    return {};
}

std::optional<int> catalogIndex(std::string_view group, std::string_view key) {
    for (const CatalogGroup& g : kGroups) {
        if (!equalsIgnoreCase(g.name, group)) continue;
        for (const CatalogKey& k : g.keys)
            if (equalsIgnoreCase(k.key, key)) return k.index;
    }
    return std::nullopt;
}

std::function<std::string(std::string_view)> kindLabels(const LanguageText& texts) {
    return [&texts](std::string_view englishLabel) {
        std::optional<int> index = catalogIndex("Gadgets", englishLabel);
        return index ? texts[*index] : std::string(englishLabel);
    };
}

}  // namespace fw
