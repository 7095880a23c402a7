/*
 * Fills a set of controls from a PreferencesState and reads them back into it on every change.
 * While m_filling is true, edited() does nothing; after that it rereads all controls, notes which
 * one changed and updates Apply. press() reads them once more, lets pressPreferencesButton() work
 * on the settings and a copy of the project's catalog, and then carries out what the outcome asks
 * for. Positions are absolute and come from placeControls(), which needs every control to exist
 * and runs again when the texts of a chosen catalog may need other widths.
 */
#include "gui/workbench/preferences_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

#include "core/design/project.h"
#include "core/files/catalog.h"
#include "core/files/catalog_code_page.h"
#include "core/files/language_text.h"
#include "core/files/settings.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"
#include "gui/ui_text.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/main_window.h"

namespace fw::gui {

namespace {

// The width is a minimum that long texts can exceed. The height is final, so the rows must fit
// into it.
constexpr int kWidth = 590, kHeight = 403;
constexpr int kPageWidth = 380;
// The order is that of the page indices given to makePage(): the tree's handler shows the page
// whose index equals the chosen item's.
constexpr TextId kPageTitles[] = {TextId::GeneralPage, TextId::LanguagePage, TextId::ProjectDefaultsPage};

QString label(const LanguageText& texts, TextId text, const char* after) {
    return uiText(texts, text) + QString::fromLatin1(after);
}

}  // namespace

PreferencesDialog::PreferencesDialog(Designer& designer, CommandDispatch& commands, QWidget* parent)
    : QDialog(parent), m_designer(designer), m_commands(commands) {
    const LanguageText& texts = designer.state().texts();
    const Settings& settings = designer.state().settings();
    // This must come before the controls are made, as their first values are taken from m_state.
    m_state = preferencesState(settings, designer.project().model().catalog.entries);
    // The layout in use is what the box shows until it is changed.
    setWindowTitle(uiText(texts, TextId::PreferencesTitle));

    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    for (TextId title : kPageTitles) new QTreeWidgetItem(m_tree, QStringList(uiText(texts, title)));

    // Page "General".
    QWidget* general = makePage(0, uiText(texts, TextId::GeneralPage), 260);
    m_folderLabel = new QLabel(label(texts, TextId::ProjectsFolderLabel, " :"), general);
    m_sourceDirectory = new QLineEdit(pathToQString(m_state.sourceDirectory), general);
    m_browse = new QPushButton(uiText(texts, TextId::FolderBrowseButton), general);
    struct BoxRow {
        Box box;
        int y;
        TextId text;
        bool value;
        PreferencesControl control;
    };
    // Only x and y are settled here; placeControls() later sets the widths and leaves the
    // positions alone.
    const BoxRow rows[] = {
        {Box::MemorizeWindow, 50, TextId::SaveWindowPosBox, m_state.memorizeWindow, PreferencesControl::MemorizeWindow},
        {Box::ToolTipBalloon, 80, TextId::BalloonToolTipsBox, m_state.toolTipBalloon, PreferencesControl::ToolTipBalloon},
        {Box::UseOfficeMenu, 110, TextId::OfficeMenuBox, m_state.useOfficeMenu, PreferencesControl::UseOfficeMenu},
        {Box::UseMDI, 140, TextId::MdiBox, m_state.useMDI, PreferencesControl::UseMDI},
        {Box::UseKXAny, 200, TextId::NewProjectKXAnyBox, m_state.useKXAny, PreferencesControl::UseKXAny},
        {Box::UseEventProcNew, 230, TextId::NewProjectEventsBox, m_state.useEventProcNew, PreferencesControl::UseEventProcNew},
    };
    for (const BoxRow& row : rows) {
        auto* box = new QCheckBox(uiText(texts, row.text), general);
        box->move(15, row.y);
        box->setChecked(row.value);
        // The lambda outlives the local array of rows, so it captures a copy of the control and
        // not a reference to the row.
        const PreferencesControl control = row.control;
        connect(box, &QCheckBox::toggled, this, [this, control] { edited(control); });
        m_boxes[std::size_t(row.box)] = box;
    }
    m_gridLabel = new QLabel(label(texts, TextId::GridSizeLabel, " :"), general);
    for (int i = 0; i < 4; ++i) {
        auto* list = new QComboBox(general);
        for (int size = kSmallestGridSize; size <= kLargestGridSize; ++size) list->addItem(QString::number(size));
        // The list is not editable, so a size outside the offered range matches no item and the
        // list stays on its first one, kSmallestGridSize.
        list->setCurrentText(QString::number(m_state.gridSizes[std::size_t(i)]));
        connect(list, &QComboBox::currentIndexChanged, this, [this] { edited(PreferencesControl::GridSize); });
        m_gridLists[std::size_t(i)] = list;
    }
    // textEdited reports typing only, not setText(), which is why the browse handler below calls
    // edited() itself.
    connect(m_sourceDirectory, &QLineEdit::textEdited, this, [this] { edited(PreferencesControl::SourceDirectory); });
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const std::string folder = m_designer.toolkit().requestFolder(Question::ChooseFolder,
                                                                      pathFromQString(m_sourceDirectory->text()));
        // An empty answer leaves the field, m_state and the Apply button as they were.
        if (folder.empty()) return;
        m_sourceDirectory->setText(pathToQString(folder));
        edited(PreferencesControl::SourceDirectory);
    });

    // Page "Language".
    QWidget* language = makePage(1, uiText(texts, TextId::LanguagePage), 160);
    m_language = new QComboBox(language);
    for (std::string_view name : kOfferedLanguages)
        m_language->addItem(QString::fromLatin1(name.data(), int(name.size())));
    m_language->setCurrentText(toQString(m_state.language));
    for (int i = 0; i < 4; ++i) m_info[std::size_t(i)] = new QLabel(language);
    connect(m_language, &QComboBox::currentTextChanged, this, [this] { edited(PreferencesControl::Language); });
    // The first fill needs a direct call, because the language was set before the signal was
    // connected. m_ok is still null here, which keeps showCatalogInfo() from placing controls that
    // do not exist yet.
    showCatalogInfo();

    // Page "Project defaults".
    QWidget* defaults = makePage(2, uiText(texts, TextId::ProjectDefaultsPage), 178);
    m_masks = new QTableWidget(defaults);
    m_masks->setShowGrid(true);
    m_masks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_masks->setColumnCount(2);
    m_masks->setHorizontalHeaderLabels(
        {uiText(texts, TextId::ConstantMaskTitle), uiText(texts, TextId::MaskKindTitle)});
    m_masks->verticalHeader()->hide();
    const auto& entries = designer.project().model().catalog.entries;
    // Row i stands for catalog entry i, and readControls() writes it back to masks[i]. Sorting or
    // inserting rows would assign masks to the wrong entries.
    m_masks->setRowCount(int(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        m_masks->setItem(int(i), 0, new QTableWidgetItem(toQString(entries[i].mask)));
        auto* kind = new QTableWidgetItem(uiText(texts, entries[i].label));
        // Only the mask in column 0 can be edited; readControls() never reads this column.
        kind->setFlags(kind->flags() & ~Qt::ItemIsEditable);
        m_masks->setItem(int(i), 1, kind);
    }
    connect(m_masks, &QTableWidget::itemChanged, this, [this] { edited(PreferencesControl::Mask); });

    // The buttons.
    m_ok = new QPushButton(uiText(texts, TextId::PreferencesOk), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(uiText(texts, TextId::PreferencesCancel), this);
    m_apply = new QPushButton(uiText(texts, TextId::PreferencesApply), this);
    m_apply->setEnabled(false);
    // This is the first point at which all controls exist, the three buttons included, whose size
    // hints the layout needs.
    placeControls();
    connect(m_ok, &QPushButton::clicked, this, [this] { press(PreferencesButton::Ok); });
    connect(m_apply, &QPushButton::clicked, this, [this] { press(PreferencesButton::Apply); });
    // Cancel skips press(), so edits held in m_state are dropped together with the dialog.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Without a current item the index is -1, which matches no page and hides all three.
        const int chosen = item ? m_tree->indexOfTopLevelItem(item) : -1;
        for (int i = 0; i < 3; ++i) m_pages[std::size_t(i)]->setVisible(i == chosen);
    });
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    m_tree->setFocus();
    // This comes last: readControls() dereferences controls of every page, so an edit noted any
    // earlier could meet a null pointer.
    m_filling = false;
}

// The page's controls are siblings of the group box, not its children, so the box is lowered to
// stay behind them. The frame's height is final here (260 gives 270), while placeControls() sets
// its width later.
QWidget* PreferencesDialog::makePage(int index, const QString& title, int height) {
    auto* page = new QWidget(this);
    auto* frame = new QGroupBox(title, page);
    frame->setGeometry(0, 0, kPageWidth - 1, height + 10);
    frame->lower();
    page->setVisible(index == 0);
    m_pages[std::size_t(index)] = page;
    m_frames[std::size_t(index)] = frame;
    return page;
}

void PreferencesDialog::placeControls() {
    // Every place below is the least a control gets: a text that needs more
    // pushes what stands right of it further right, and the page and the
    // dialog grow with it.
    auto hint = [](const QWidget* w) { return w->sizeHint().width(); };
    auto placeLabel = [](QLabel* label, int x, int y) { label->setGeometry(QRect(QPoint(x, y), label->sizeHint())); };
    int right = 0;  // the rightmost pixel a page's content needs

    // Page "General".
    placeLabel(m_folderLabel, 15, 23);
    // A label ends at least 2 before what follows it.
    const int folderX = std::max(130, 15 + hint(m_folderLabel) + 2);
    // With a label 120 wide, folderX is 15 + 120 + 2 = 137, the browse button starts at 327 and
    // the content ends at 366. With a short label folderX stays 130 and the content ends at 359.
    m_sourceDirectory->setGeometry(folderX, 20, 180, 20);
    m_browse->setGeometry(folderX + 190, 20, 39, 20);
    right = std::max(right, folderX + 190 + 39);
    for (QCheckBox* box : m_boxes) {
        box->resize(std::max(330, hint(box)), 20);
        // QRect::right() is the last pixel inside the box, hence the 1 added: a box at 15 that is
        // 330 wide needs 345.
        right = std::max(right, box->geometry().right() + 1);
    }
    placeLabel(m_gridLabel, 15, 170);
    const int gridX = std::max(129, 15 + hint(m_gridLabel) + 2);
    // The lists are 50 wide at steps of 60, so from 129 the last one ends at 129 + 180 + 50 = 359,
    // level with the browse button's least place.
    for (int i = 0; i < 4; ++i) m_gridLists[std::size_t(i)]->setGeometry(gridX + 60 * i, 165, 50, 22);
    right = std::max(right, gridX + 60 * 3 + 50);

    // Page "Language": the list and the texts below it are the page's width - 20.
    int info = 0;
    for (const QLabel* text : m_info) info = std::max(info, hint(text));
    // The frames' titles, and 21 between the content and the page's edge,
    // as "..." of the general page stands in a page of the least width.
    int pageWidth = std::max({kPageWidth, right + 21, info + 20});
    // The 1 makes up for the frame being a pixel narrower than its page.
    for (const QGroupBox* frame : m_frames) pageWidth = std::max(pageWidth, frame->minimumSizeHint().width() + 1);
    const int pageHeight = kHeight - 46;
    m_language->setGeometry(10, 20, pageWidth - 20, 22);
    for (int i = 0; i < 4; ++i) m_info[std::size_t(i)]->setGeometry(10, 53 + 30 * i, pageWidth - 20, 20);
    // The mask column gets 50 more than the kind column. A page of 380 gives a list of 357 with
    // columns of 203 and 153, whose sum stays within the list.
    const int listWidth = pageWidth - 23;
    m_masks->setGeometry(10, 20, listWidth, 148);
    m_masks->setColumnWidth(0, (listWidth + 50) / 2);
    m_masks->setColumnWidth(1, (listWidth - 50) / 2);
    for (QGroupBox* frame : m_frames) frame->resize(pageWidth - 1, frame->height());

    // The page tree shows its titles whole.
    int titles = 0;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        titles = std::max(titles, m_tree->sizeHintForIndex(m_tree->model()->index(i, 0)).width());
    const int treeWidth = std::max(185, titles + 2 * m_tree->frameWidth() + 4);
    m_tree->setGeometry(10, 10, treeWidth, pageHeight);
    // At the least widths the tree ends at 195 and the page starts at 205; 205 + 380 + 5 is then
    // exactly kWidth.
    const int pageX = 10 + treeWidth + 10;
    for (QWidget* page : m_pages) page->setGeometry(pageX, 5, pageWidth, pageHeight);

    // Ok, Cancel and Apply from the right edge, 10 apart.
    QPushButton* buttons[] = {m_apply, m_cancel, m_ok};
    int buttonsWidth = 10;
    for (QPushButton* button : buttons) buttonsWidth += std::max(80, hint(button)) + 10;
    const int width = std::max({kWidth, pageX + pageWidth + 5, buttonsWidth});
    int x = width;
    for (QPushButton* button : buttons) {
        const int w = std::max(80, hint(button));
        // x moves left by each button and its gap. In a dialog 590 wide with buttons of 80, Apply
        // lands at 500, Cancel at 410 and Ok at 320.
        x -= 10 + w;
        button->setGeometry(x, kHeight - 35, w, 25);
    }
    // A later call can make the dialog narrower as well as wider, since every width is worked out
    // afresh from the current texts.
    setFixedSize(width, kHeight);
}

// Takes over all controls at once, whichever one changed, so m_state matches the whole dialog
// afterwards. The mask loop stops at the shorter of table and masks, and a row without an item
// keeps its old mask.
void PreferencesDialog::readControls() {
    m_state.sourceDirectory = pathFromQString(m_sourceDirectory->text());
    m_state.memorizeWindow = box(Box::MemorizeWindow)->isChecked();
    m_state.toolTipBalloon = box(Box::ToolTipBalloon)->isChecked();
    m_state.useOfficeMenu = box(Box::UseOfficeMenu)->isChecked();
    m_state.useMDI = box(Box::UseMDI)->isChecked();
    m_state.useKXAny = box(Box::UseKXAny)->isChecked();
    m_state.useEventProcNew = box(Box::UseEventProcNew)->isChecked();
    for (int i = 0; i < 4; ++i) m_state.gridSizes[std::size_t(i)] = m_gridLists[std::size_t(i)]->currentText().toInt();
    m_state.language = fromQString(m_language->currentText());
    for (int row = 0; row < m_masks->rowCount() && std::size_t(row) < m_state.masks.size(); ++row)
        if (const QTableWidgetItem* item = m_masks->item(row, 0))
            m_state.masks[std::size_t(row)] = fromQString(item->text());
}

// The controls are read before noteEdited(), so it sees the new values and can set applyEnabled
// from them. A change of language also refreshes the catalog texts.
void PreferencesDialog::edited(PreferencesControl control) {
    if (m_filling) return;
    readControls();
    noteEdited(m_state, control);
    m_apply->setEnabled(m_state.applyEnabled);
    if (control == PreferencesControl::Language) showCatalogInfo();
}

void PreferencesDialog::showCatalogInfo() {
    AppState& state = m_designer.state();
    // The language is read here too, because the constructor calls this method without going
    // through readControls().
    m_state.language = fromQString(m_language->currentText());
    const CatalogInfo info =
        shownCatalogInfo(state.folder, m_state, state.settings(), state.start.catalogInfo, state.shippedCatalogsFolder);
    const LanguageText& texts = state.texts();
    const std::string values[] = {info.language, info.lastUpdated, info.creator, info.email};
    constexpr TextId names[] = {TextId::LanguagePage, TextId::LastUpdatedLabel, TextId::AuthorLabel,
                                 TextId::EmailLabel};
    // The names come from the texts in use, but the values belong to the chosen catalog and are
    // converted with that catalog's code page. Names, values and labels share one order.
    for (int i = 0; i < 4; ++i)
        m_info[std::size_t(i)]->setText(uiText(texts, names[i]) + QStringLiteral(" : ") +
                                        uiText(catalogCodePage(m_state.language), values[i]));
    // Another catalog's texts may need more room.
    if (m_ok) placeControls();
}

void PreferencesDialog::press(PreferencesButton button) {
    // A cell being edited ends, so that the list shows what it will give.
    // (Moving the focus away commits the cell's editor.)
    if (m_masks->isAncestorOf(QApplication::focusWidget())) m_tree->setFocus();
    readControls();
    AppState& state = m_designer.state();
    Project& project = m_designer.project();
    // The button's effect on the entries is worked out on a copy, which setCatalog() then hands
    // back to the project as a whole.
    Catalog catalog = project.model().catalog;
    const PreferencesOutcome outcome = pressPreferencesButton(m_state, button, state.settings(), catalog.entries);
    project.setCatalog(std::move(catalog));
    m_apply->setEnabled(m_state.applyEnabled);

    // currentLanguage is read from the settings after pressPreferencesButton() has had them. If
    // both flags are set, only the language branch runs.
    if (outcome.loadLanguage) {
        loadCatalog(state.folder, state.settings().currentLanguage, state.start.texts, state.start.catalogInfo,
                    CatalogMissing::Create, state.shippedCatalogsFolder);
        m_designer.applyLanguage();
    } else if (outcome.rebuildMainMenu) {
        m_commands.buildMainMenu();
    }
    // Writing has to follow the load above, so that the catalog info stored under currentLanguage
    // is that of the catalog just loaded.
    if (outcome.writeFiles) {
        m_commands.writeSettings();
        writeCatalog(state.folder, state.settings().currentLanguage, state.texts(), state.start.catalogInfo);
    }
    if (outcome.refreshGrid) m_commands.refreshGridItems();
    // Closing comes last, after all follow-up work; without the close flag the dialog stays open
    // for more edits.
    if (outcome.close) accept();
}

}  // namespace fw::gui
