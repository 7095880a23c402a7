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

#include "core/design/project.h"
#include "core/project/catalog.h"
#include "core/project/catalog_code_page.h"
#include "core/project/language_text.h"
#include "core/project/settings.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"
#include "gui/ui_text.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/main_window.h"

namespace fw::gui {

namespace {

constexpr int kWidth = 590, kHeight = 403;
constexpr int kPageWidth = 380;
constexpr int kPageTitles[] = {381, 384, 388};

QString label(const LanguageText& texts, int index, const char* after) {
    return uiText(texts, index) + QString::fromLatin1(after);
}

}  // namespace

PreferencesDialog::PreferencesDialog(Designer& designer, CommandDispatch& commands, QWidget* parent)
    : QDialog(parent), m_designer(designer), m_commands(commands) {
    const LanguageText& texts = designer.state().texts();
    const Settings& settings = designer.state().settings();
    m_state = preferencesState(settings, designer.project().model().catalog.entries);
    // The layout in use is what the box shows until it is changed.
    setWindowTitle(uiText(texts, 380));
    setFixedSize(kWidth, kHeight);
    const int innerHeight = kHeight - 46;

    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setGeometry(10, 10, 185, innerHeight);
    for (int title : kPageTitles) new QTreeWidgetItem(m_tree, QStringList(uiText(texts, title)));

    // Page "General".
    QWidget* general = makePage(0, uiText(texts, 381), 260);
    auto* folderLabel = new QLabel(label(texts, 382, " :"), general);
    folderLabel->move(15, 23);
    m_sourceDirectory = new QLineEdit(toQString(m_state.sourceDirectory), general);
    m_sourceDirectory->setGeometry(130, 20, 180, 20);
    m_browse = new QPushButton(uiText(texts, 383), general);
    m_browse->setGeometry(320, 20, 39, 20);
    struct BoxRow {
        Box box;
        int y, text;
        bool value;
        PreferencesControl control;
    };
    const BoxRow rows[] = {
        {Box::MemorizeWindow, 50, 385, m_state.memorizeWindow, PreferencesControl::MemorizeWindow},
        {Box::ToolTipBalloon, 80, 394, m_state.toolTipBalloon, PreferencesControl::ToolTipBalloon},
        {Box::UseOfficeMenu, 110, 399, m_state.useOfficeMenu, PreferencesControl::UseOfficeMenu},
        {Box::UseMDI, 140, 400, m_state.useMDI, PreferencesControl::UseMDI},
        {Box::UseKXAny, 200, 387, m_state.useKXAny, PreferencesControl::UseKXAny},
        {Box::UseEventProcNew, 230, 398, m_state.useEventProcNew, PreferencesControl::UseEventProcNew},
    };
    for (const BoxRow& row : rows) {
        auto* box = new QCheckBox(uiText(texts, row.text), general);
        box->setGeometry(15, row.y, 330, 20);
        box->setChecked(row.value);
        const PreferencesControl control = row.control;
        connect(box, &QCheckBox::toggled, this, [this, control] { edited(control); });
        m_boxes[std::size_t(row.box)] = box;
    }
    auto* gridLabel = new QLabel(label(texts, 386, " :"), general);
    gridLabel->move(15, 170);
    for (int i = 0; i < 4; ++i) {
        auto* list = new QComboBox(general);
        list->setGeometry(129 + 60 * i, 165, 50, 22);
        for (int size = kSmallestGridSize; size <= kLargestGridSize; ++size) list->addItem(QString::number(size));
        list->setCurrentText(QString::number(m_state.gridSizes[std::size_t(i)]));
        connect(list, &QComboBox::currentIndexChanged, this, [this] { edited(PreferencesControl::GridSize); });
        m_gridLists[std::size_t(i)] = list;
    }
    connect(m_sourceDirectory, &QLineEdit::textEdited, this, [this] { edited(PreferencesControl::SourceDirectory); });
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const std::string folder = m_designer.toolkit().requestFolder(Question::ChooseFolder,
                                                                      fromQString(m_sourceDirectory->text()));
        if (folder.empty()) return;
        m_sourceDirectory->setText(toQString(folder));
        edited(PreferencesControl::SourceDirectory);
    });

    // Page "Language".
    QWidget* language = makePage(1, uiText(texts, 384), 160);
    m_language = new QComboBox(language);
    m_language->setGeometry(10, 20, kPageWidth - 20, 22);
    for (std::string_view name : kOfferedLanguages)
        m_language->addItem(QString::fromLatin1(name.data(), int(name.size())));
    m_language->setCurrentText(toQString(m_state.language));
    for (int i = 0; i < 4; ++i) {
        m_info[std::size_t(i)] = new QLabel(language);
        m_info[std::size_t(i)]->setGeometry(10, 53 + 30 * i, kPageWidth - 20, 20);
    }
    connect(m_language, &QComboBox::currentTextChanged, this, [this] { edited(PreferencesControl::Language); });
    showCatalogInfo();

    // Page "Project defaults".
    QWidget* defaults = makePage(2, uiText(texts, 388), 178);
    m_masks = new QTableWidget(defaults);
    const int listWidth = kPageWidth - 23;
    m_masks->setGeometry(10, 20, listWidth, 148);
    m_masks->setShowGrid(true);
    m_masks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_masks->setColumnCount(2);
    m_masks->setHorizontalHeaderLabels({uiText(texts, 389), uiText(texts, 390)});
    m_masks->verticalHeader()->hide();
    m_masks->setColumnWidth(0, (listWidth + 50) / 2);
    m_masks->setColumnWidth(1, (listWidth - 50) / 2);
    const auto& entries = designer.project().model().catalog.entries;
    m_masks->setRowCount(int(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        m_masks->setItem(int(i), 0, new QTableWidgetItem(toQString(entries[i].mask)));
        auto* kind = new QTableWidgetItem(uiText(texts, entries[i].label));
        kind->setFlags(kind->flags() & ~Qt::ItemIsEditable);
        m_masks->setItem(int(i), 1, kind);
    }
    connect(m_masks, &QTableWidget::itemChanged, this, [this] { edited(PreferencesControl::Mask); });

    // The buttons.
    m_ok = new QPushButton(uiText(texts, 393), this);
    m_ok->setGeometry(kWidth - 270, kHeight - 35, 80, 25);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(uiText(texts, 391), this);
    m_cancel->setGeometry(kWidth - 180, kHeight - 35, 80, 25);
    m_apply = new QPushButton(uiText(texts, 392), this);
    m_apply->setGeometry(kWidth - 90, kHeight - 35, 80, 25);
    m_apply->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, [this] { press(PreferencesButton::Ok); });
    connect(m_apply, &QPushButton::clicked, this, [this] { press(PreferencesButton::Apply); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const int chosen = item ? m_tree->indexOfTopLevelItem(item) : -1;
        for (int i = 0; i < 3; ++i) m_pages[std::size_t(i)]->setVisible(i == chosen);
    });
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    m_tree->setFocus();
    m_filling = false;
}

QWidget* PreferencesDialog::makePage(int index, const QString& title, int height) {
    auto* page = new QWidget(this);
    page->setGeometry(205, 5, kPageWidth, kHeight - 46);
    auto* frame = new QGroupBox(title, page);
    frame->setGeometry(0, 0, 379, height + 10);
    frame->lower();
    page->setVisible(index == 0);
    m_pages[std::size_t(index)] = page;
    return page;
}

void PreferencesDialog::readControls() {
    m_state.sourceDirectory = fromQString(m_sourceDirectory->text());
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

void PreferencesDialog::edited(PreferencesControl control) {
    if (m_filling) return;
    readControls();
    noteEdited(m_state, control);
    m_apply->setEnabled(m_state.applyEnabled);
    if (control == PreferencesControl::Language) showCatalogInfo();
}

void PreferencesDialog::showCatalogInfo() {
    const AppState& state = m_designer.state();
    m_state.language = fromQString(m_language->currentText());
    const CatalogInfo info =
        shownCatalogInfo(state.folder, m_state, m_designer.state().settings(), state.start.catalogInfo);
    const LanguageText& texts = state.texts();
    const std::string values[] = {info.language, info.lastUpdated, info.creator, info.email};
    const int names[] = {384, 395, 396, 397};
    for (int i = 0; i < 4; ++i)
        m_info[std::size_t(i)]->setText(uiText(texts, names[i]) + QStringLiteral(" : ") +
                                        uiText(catalogCodePage(m_state.language), values[i]));
}

void PreferencesDialog::press(PreferencesButton button) {
    // A cell being edited ends, so that the list shows what it will give.
    // (Moving the focus away commits the cell's editor.)
    if (m_masks->isAncestorOf(QApplication::focusWidget())) m_tree->setFocus();
    readControls();
    AppState& state = m_designer.state();
    Project& project = m_designer.project();
    Catalog catalog = project.model().catalog;
    const PreferencesOutcome outcome = pressPreferencesButton(m_state, button, state.settings(), catalog.entries);
    project.setCatalog(std::move(catalog));
    m_apply->setEnabled(m_state.applyEnabled);

    if (outcome.loadLanguage) {
        loadCatalog(state.folder, state.settings().currentLanguage, state.start.texts, state.start.catalogInfo,
                    CatalogMissing::Create, state.shippedCatalogsFolder);
        m_commands.applyTexts();
    } else if (outcome.rebuildMainMenu) {
        m_commands.buildMainMenu();
    }
    if (outcome.writeFiles) {
        m_commands.writeSettings();
        writeCatalog(state.folder, state.settings().currentLanguage, state.texts(), state.start.catalogInfo);
    }
    if (outcome.refreshGrid) m_commands.refreshGridItems();
    if (outcome.close) accept();
}

}  // namespace fw::gui
