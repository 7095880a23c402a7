// The table of the program's own user-interface texts, addressed by index,
// and the layout of the language catalog that fills it: groups, keys and the
// built-in English text of every index that a catalog provides.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/files/catalog_code_page.h"

namespace fw {

constexpr int kLanguageTextCount = 601;

// The name of every text a catalog provides, by its place in LanguageText.
// A catalog file names its texts by group and key; the key table
// (language_text.cpp) ties each key to one of these names, and the program
// asks for a text by name only.
enum class TextId : int {
    // group "MenuTitle"
    FileMenu = 0,
    EditMenu = 9,
    ProjectMenu = 30,
    HelpMenu = 40,

    // group "MenuItem"
    NewWindowItem = 1,
    OpenProjectItem = 2,
    SaveProjectItem = 3,
    SaveAsItem = 4,
    NewProjectItem = 5,
    PreferencesItem = 6,
    RecentFilesMenu = 7,
    QuitItem = 8,
    UndoItem = 10,
    CutItem = 11,
    CopyItem = 12,
    PasteItem = 13,
    SelectAllItem = 14,
    GridMenu = 15,
    ShowGridItem = 16,
    SnapToGridItem = 17,
    Grid1Item = 18,
    Grid2Item = 19,
    Grid3Item = 20,
    Grid4Item = 21,
    DeleteItem = 22,
    LockGadgetItem = 23,
    UnlockGadgetItem = 24,
    PasteOffsetItem = 25,
    SelectionToolItem = 26,
    AddItemItem = 27,
    RunItem = 31,
    KorvexEditorItem = 32,
    ProjectOptionsItem = 33,
    HelpItem = 41,
    AboutItem = 42,
    ObjectsViewerItem = 45,

    // group "Gadgets"
    ColumnWord = 100,
    ButtonGadget = 101,
    StringGadget = 102,
    CheckBoxGadget = 103,
    PanelGadget = 104,
    Frame3DGadget = 105,
    TextGadget = 106,
    OptionGadget = 107,
    WebGadget = 108,
    ButtonImageGadget = 109,
    TreeGadget = 110,
    ListViewGadget = 111,
    ListIconGadget = 112,
    ComboBoxGadget = 113,
    SpinGadget = 114,
    TrackBarGadget = 115,
    ProgressBarGadget = 116,
    ImageGadget = 117,
    IPAddressGadget = 118,
    ScrollBarGadget = 119,
    HyperLinkGadget = 120,
    EditorGadget = 121,
    ContainerGadget = 122,
    ExplorerTreeGadget = 123,
    ExplorerListGadget = 124,
    SplitterGadget = 125,
    ScrollAreaGadget = 126,
    ExplorerComboGadget = 127,
    DateGadget = 128,
    CalendarGadget = 129,
    TestItem1 = 130,
    TestItem2 = 131,
    WindowLabel = 132,
    StatusBarFieldLabel = 133,
    ScintillaGadget = 134,

    // group "Messages"
    ProjectChangedMessage = 200,
    NewProjectMessage = 201,
    CantSaveFileMessage = 202,
    SourceFileType = 203,
    FileExistsMessage = 204,
    PrefsWrongMessage = 205,
    PrefsReplacedMessage = 206,

    // group "NewWindow"
    WindowWord = 240,

    // group "About"
    AboutTitle = 250,
    AboutOk = 251,

    // group "ProjectOptions"
    ProjectOptionsTitle = 260,
    MultiLanguageBox = 261,
    EventLoopBox = 262,
    XPSkinsBox = 263,
    BinaryBitmapsBox = 264,
    ProjectKXAnyBox = 265,
    BalloonTipsBox = 266,
    ProjectOptionsCancel = 267,
    ProjectOptionsOk = 268,

    // group "CodeViewer"
    CodeViewerTitle = 300,

    // group "GadgetFonts"
    BoldStyle = 350,
    ItalicStyle = 351,
    UnderlineStyle = 352,
    DefaultFont = 353,

    // group "Preferences"
    PreferencesTitle = 380,
    GeneralPage = 381,
    ProjectsFolderLabel = 382,
    FolderBrowseButton = 383,
    LanguagePage = 384,
    SaveWindowPosBox = 385,
    GridSizeLabel = 386,
    NewProjectKXAnyBox = 387,
    ProjectDefaultsPage = 388,
    ConstantMaskTitle = 389,
    MaskKindTitle = 390,
    PreferencesCancel = 391,
    PreferencesApply = 392,
    PreferencesOk = 393,
    BalloonToolTipsBox = 394,
    LastUpdatedLabel = 395,
    AuthorLabel = 396,
    EmailLabel = 397,
    NewProjectEventsBox = 398,
    OfficeMenuBox = 399,
    MdiBox = 400,

    // group "Properties"
    PropertiesTab = 419,
    CaptionLabel = 420,
    VariableLabel = 421,
    ConstantLabel = 422,
    UrlLabel = 423,
    AnyBox = 424,
    LockBox = 425,
    BrowseButton = 426,
    XLabel = 427,
    YLabel = 428,
    WidthLabel = 429,
    HeightLabel = 430,
    MinLabel = 431,
    MaxLabel = 432,
    FlagsTitle = 433,
    FontLabel = 434,
    ToolTipLabel = 435,
    BalloonFrame = 436,
    NoIcon = 437,
    BalloonTitleLabel = 438,
    ObjectsTab = 439,
    CodeTab = 440,
    ImageLabel = 441,
    TextLabel = 442,
    DrawingText = 443,
    EventProcedureBox = 444,
};

// 601 texts, all empty until a catalog (or the English built-ins) fills them.
class LanguageText {
public:
    // "" for an index outside the table.
    const std::string& operator[](int index) const;
    const std::string& operator[](TextId id) const { return (*this)[int(id)]; }
    // Ignored for an index outside the table.
    void set(int index, std::string text);
    // True while no text has been filled in.
    bool isBlank() const;

    // The code page of the texts' bytes: that of the catalog they were read
    // from, so a widget can decode them (the built-in texts are plain ASCII).
    CodePage codePage() const { return m_codePage; }
    void setCodePage(CodePage codePage) { m_codePage = codePage; }

    // Every catalog index filled with its built-in English text.
    static LanguageText english();

private:
    std::array<std::string, kLanguageTextCount> m_texts;
    CodePage m_codePage = CodePage::Windows1252;
};

struct CatalogKey {
    constexpr CatalogKey(std::string_view name, TextId id, std::string_view text, std::string_view spelling = {})
        : key(name), index(int(id)), english(text), writtenAs(spelling) {}
    std::string_view key;        // looked up ignoring letter case
    int index;                   // into LanguageText
    std::string_view english;    // built-in text
    std::string_view writtenAs;  // spelling in written catalogs when it differs from key
    std::string_view written() const { return writtenAs.empty() ? key : writtenAs; }
};

struct CatalogGroup {
    std::string_view name;
    std::size_t keyWidth;  // keys are padded with blanks to this width when written
    std::span<const CatalogKey> keys;
};

// The text groups of a catalog in the order they are read and written.
std::span<const CatalogGroup> catalogGroups();

// The built-in English text of an index; "" for an index no catalog key uses.
std::string_view englishText(int index);
inline std::string_view englishText(TextId id) { return englishText(int(id)); }

// The index of a key of a group, both ignoring letter case.
std::optional<int> catalogIndex(std::string_view group, std::string_view key);

// A kind's label in the loaded language: the text of its key in the
// "Gadgets" group (the English labels are those keys). Unknown keys stay as
// they are. The function refers to `texts`, which must outlive it.
std::function<std::string(std::string_view)> kindLabels(const LanguageText& texts);

}  // namespace fw
