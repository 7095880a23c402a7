/*
 * Shows the properties of the selected design object, or else of the current window, and writes
 * the user's edits back to the project. showSubject() picks the subject, sets labels and enabling,
 * fills in the values, and then locks the fields whose argument stands in the source as code.
 * Edits come back through applyProperties(), which gathers the fields into one structure, lets the
 * project apply it, and shows what the project made of it. m_filling is raised while code writes
 * into the widgets, so that such writes are not taken for the user's edits. Every widget on the
 * page is placed by hand in layoutPropertyFields(), and the width the texts need is reported
 * through neededWidthChanged().
 */
#include "gui/workbench/properties_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "core/design/properties.h"
#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/model/property_field.h"
#include "core/files/edit_text.h"
#include "core/files/picture_name.h"
#include "core/toolkit.h"
#include "gui/design/font_label.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"
#include "gui/ui_text.h"
#include "gui/workbench/art.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/main_window.h"

namespace fw::gui {

namespace {

namespace F = PropertyField;

// The six number fields' labels, in field order.
constexpr TextId kNumberLabels[] = {TextId::XLabel,     TextId::YLabel,   TextId::WidthLabel,
                                    TextId::HeightLabel, TextId::MinLabel, TextId::MaxLabel};

// Floors, not fixed heights: fieldHeight() takes the widget's own size hint when that is larger,
// as it is with a big font.
constexpr int kMinimumFieldHeight = 20;
constexpr int kMinimumButtonHeight = 24;
// The least width of a number column; numberColumnWidth() widens all six columns together when a
// label needs more.
constexpr int kNumberFieldWidth = 45;
constexpr int kNumberColumnGap = 5;
// The narrow arrangement's fields end this far inside the panel's width.
constexpr int kFieldMargins = 18;
// The least width of the label column when labels stand beside their fields; longer label texts
// widen it in layoutPropertyFields().
constexpr int kWideLabelWidth = 50;

// The number a field holds: the one its text starts with, 0 when none.
int numberIn(const QString& text) {
    // The bytes stay in a named string because strtol() reads through its pointer. Leading blanks
    // and a sign are accepted and reading stops at the first other character: "12px" gives 12,
    // "-3" gives -3.
    const std::string bytes = text.toStdString();
    return int(std::strtol(bytes.c_str(), nullptr, 10));
}

// The size hint follows font and style, so a row grows with them and does not cut its text.
int fieldHeight(const QWidget* w, int minimum) { return std::max(minimum, w->sizeHint().height()); }

// setText() moves the caret to the end and clears selection and undo history even when the text is
// the same. Skipping equal text lets showSubject() run while the user types without disturbing the
// field.
void setIfDifferent(QLineEdit* field, const QString& text) {
    if (field->text() != text) field->setText(text);
}

// Compares numbers, not texts: "007" stays as typed when the value is 7, and is replaced by "8"
// when the value is 8.
void setNumberIfDifferent(QLineEdit* field, int value) {
    // "" and "abc" hold 0 as well: the user may be typing a new number.
    if (numberIn(field->text()) != value) field->setText(QString::number(value));
}

// Undo or Redo when the key is one of theirs.
std::optional<Command> historyCommandOf(const QKeyEvent& event) {
    // The key is compared together with its modifiers, and with every key the command table lists
    // for the two commands, so a change of the table is followed here. Empty places in an entry's
    // key list are skipped.
    const QKeySequence typed(event.keyCombination());
    for (Command id : {Command::Undo, Command::Redo})
        if (const CommandEntry* entry = findCommand(id))
            for (const char* keys : entry->keys)
                if (keys && QKeySequence(QString::fromLatin1(keys)) == typed) return id;
    // No value tells eventFilter() to leave the key to the field.
    return std::nullopt;
}

// Takes out of a text field what cannot stand in the source, the caret
// staying behind what was typed. A caption is written between double
// quotes with nothing to escape them: a quote typed into it would end the
// caption early, and a line break pasted into it would end the line, so the
// file could not be read back. They are dropped like a rejected character.
void dropWhatTheSourceCannotHold(QLineEdit* field, const QString& typed) {
    // The test is made for each UTF-16 unit by itself, so a character made of two units is judged
    // by its halves.
    auto dropped = [](QChar c) { return isDroppedFromSource(char32_t(c.unicode())); };
    // Without this early return every keystroke would go through setText(), which clears the
    // selection and the field's undo history.
    if (std::none_of(typed.begin(), typed.end(), dropped)) return;
    // Read before setText() moves it. If a"b is typed with the caret at 2, the quote at index 1
    // lies before the caret, so the text becomes ab and the caret goes to 2 - 1 = 1.
    const int caret = field->cursorPosition();
    QString kept;
    int before = 0;
    for (int i = 0; i < typed.size(); ++i) {
        if (!dropped(typed[i]))
            kept += typed[i];
        else if (i < caret)
            ++before;
    }
    // setText() emits textChanged but not textEdited, so the handler that called this function is
    // not entered again.
    field->setText(kept);
    field->setCursorPosition(caret - before);
}

// None has no message of its own and falls to the last return; showNameRefusal() deals with None
// before it asks for a text.
EditText refusalText(NameRefusal refusal) {
    switch (refusal) {
    case NameRefusal::Empty: return EditText::NameEmpty;
    case NameRefusal::Keyword: return EditText::NameKeyword;
    case NameRefusal::Taken: return EditText::NameInUse;
    case NameRefusal::NotAName:
    case NameRefusal::None: break;
    }
    return EditText::NameNotAName;
}

}  // namespace

// The fields must exist before they are connected and reset, since both later steps go through the
// pointers in m_fields. The pages get their parent when they are added as tabs, and the scroller
// takes over the properties page.
PropertiesPanel::PropertiesPanel(Designer& designer, QWidget* parent) : QTabWidget(parent), m_designer(designer) {
    const LanguageText& texts = designer.state().texts();
    m_scroller = new QScrollArea;
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_propertiesPage = new QWidget;
    m_scroller->setWidget(m_propertiesPage);
    // The page keeps the size layoutPropertyFields() gives it. With a resizable widget the
    // scroller would set the size itself.
    m_scroller->setWidgetResizable(false);
    addTab(m_scroller, uiText(texts, TextId::PropertiesTab));
    m_objectsPage = new QWidget;
    addTab(m_objectsPage, uiText(texts, TextId::ObjectsTab));
    m_codeList = new QListWidget;
    m_codeList->setSelectionMode(QAbstractItemView::NoSelection);
    m_codeList->setFocusPolicy(Qt::NoFocus);
    addTab(m_codeList, uiText(texts, TextId::CodeTab));
    createFields();
    connectFields();
    // Needs the font list to hold its default entry already, because it selects the last entry.
    resetFields(true);
    // Set last: addTab() above calls tabInserted(), and through it tellNeededWidth(), at a time
    // when the fields it would measure did not exist yet.
    m_built = true;
}

// Creates the widgets as children of the page or of the balloon frame, which then own them. No
// layout object is used, so a new field also needs a place in layoutPropertyFields(), its
// connections in connectFields() and its text in retranslate().
void PropertiesPanel::createFields() {
    const LanguageText& texts = m_designer.state().texts();
    QWidget* page = m_propertiesPage;
    Fields& f = m_fields;
    auto label = [&](TextId text) { return new QLabel(uiText(texts, text), page); };
    auto field = [&] {
        auto* edit = new QLineEdit(page);
        return edit;
    };
    f.any = new QCheckBox(uiText(texts, TextId::AnyBox), page);
    f.lock = new QCheckBox(uiText(texts, TextId::LockBox), page);
    f.eventProcedure = new QCheckBox(uiText(texts, TextId::EventProcedureBox), page);
    f.nameLabel = label(TextId::ConstantLabel);
    f.name = field();
    f.textLabel = label(TextId::TextLabel);
    f.text = field();
    f.browse = new QPushButton(uiText(texts, TextId::BrowseButton), page);
    // Hidden until showObjectProperties() meets a kind for which showsPictureBrowse() holds.
    f.browse->hide();
    // Pointers to the members, in the order of kNumberLabels, so one loop can create each field
    // together with its label. The same order is repeated in layoutPropertyFields() and must stay
    // equal there.
    QLineEdit** numbers[] = {&f.x, &f.y, &f.width, &f.height, &f.minimum, &f.maximum};
    for (int i = 0; i < 6; ++i) {
        f.numberLabels[std::size_t(i)] = label(kNumberLabels[i]);
        *numbers[i] = field();
        (*numbers[i])->setText(QStringLiteral("0"));
    }
    f.innerWidthLabel = new QLabel(page);
    f.innerHeightLabel = new QLabel(page);
    f.innerWidth = field();
    f.innerHeight = field();
    // The inner size fields belong to scroll areas alone; showScrollAreaFields() shows and hides
    // the four together.
    for (QWidget* w : {static_cast<QWidget*>(f.innerWidthLabel), static_cast<QWidget*>(f.innerHeightLabel),
                       static_cast<QWidget*>(f.innerWidth), static_cast<QWidget*>(f.innerHeight)})
        w->hide();
    f.flags = new QTreeWidget(page);
    f.flags->setColumnCount(1);
    f.flags->setHeaderLabels({uiText(texts, TextId::FlagsTitle)});
    f.flags->setRootIsDecorated(false);
    f.fontLabel = label(TextId::FontLabel);
    f.font = new QComboBox(page);
    f.font->setEditable(true);
    // Return in the editable box would otherwise add the typed text as an entry that matches no
    // font of the project.
    f.font->setInsertPolicy(QComboBox::NoInsert);
    // The default font is the last entry of the list; resetFields() and retranslate() find it by
    // count() - 1.
    f.font->addItem(uiText(texts, TextId::DefaultFont));
    f.fontBrowse = new QPushButton(QStringLiteral("..."), page);
    f.toolTipLabel = label(TextId::ToolTipLabel);
    f.toolTip = field();
    f.balloon = new QGroupBox(uiText(texts, TextId::BalloonFrame), page);
    const qreal ratio = devicePixelRatioF();
    const char* pictures[] = {":/art/tips/info", ":/art/tips/warning", ":/art/tips/error"};
    for (int i = 0; i < 3; ++i) {
        // The four buttons share the balloon frame as parent, which makes them exclude each other.
        // Button i stands for balloonIcon i + 1, and the fourth, at index 3, stands for 0.
        auto* option = new QRadioButton(f.balloon);
        option->setIcon(QIcon(artPixmap(QString::fromLatin1(pictures[i]), ratio)));
        f.icons[std::size_t(i)] = option;
    }
    f.icons[3] = new QRadioButton(uiText(texts, TextId::NoIcon), f.balloon);
    f.icons[3]->setChecked(true);
    f.balloonTitleLabel = new QLabel(uiText(texts, TextId::BalloonTitleLabel), f.balloon);
    f.balloonTitle = new QLineEdit(f.balloon);

    // Each field is named by its label, for a screen reader (and the label
    // follows the language with it).
    f.nameLabel->setBuddy(f.name);
    f.textLabel->setBuddy(f.text);
    for (int i = 0; i < 6; ++i) f.numberLabels[std::size_t(i)]->setBuddy(*numbers[i]);
    f.innerWidthLabel->setBuddy(f.innerWidth);
    f.innerHeightLabel->setBuddy(f.innerHeight);
    f.fontLabel->setBuddy(f.font);
    f.toolTipLabel->setBuddy(f.toolTip);
    f.balloonTitleLabel->setBuddy(f.balloonTitle);
}

// The signals are chosen so that only the user's acts arrive: textEdited, clicked and activated
// are not emitted by setText(), setChecked() or setCurrentIndex(). itemChanged of the flag list is
// the exception and needs the m_filling test.
void PropertiesPanel::connectFields() {
    Fields& f = m_fields;
    for (QLineEdit* edit : {f.name, f.x, f.y, f.width, f.height, f.minimum, f.maximum, f.innerWidth, f.innerHeight})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { applyProperties(edit); });
    for (QLineEdit* edit : {f.text, f.toolTip, f.balloonTitle})
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& typed) {
            // Cleaned first, because applyProperties() reads the text from the field and not from
            // the signal.
            dropWhatTheSourceCannotHold(edit, typed);
            applyProperties(edit);
        });
    // The filter serves all twelve line edits: it counts focus changes, takes the undo keys, and
    // steps the number fields.
    for (QLineEdit* edit : {f.name, f.text, f.x, f.y, f.width, f.height, f.minimum, f.maximum, f.toolTip,
                            f.balloonTitle, f.innerWidth, f.innerHeight})
        edit->installEventFilter(this);
    // Leaving the Name field (or pressing Return) while it holds a refused
    // name: the field shows the name the object kept.
    connect(f.name, &QLineEdit::editingFinished, this, &PropertiesPanel::restoreRefusedName);
    // Called without a field: a click is not typing, so no merge key is set for it.
    connect(f.any, &QCheckBox::clicked, this, [this] { applyProperties(); });
    for (QRadioButton* icon : f.icons) connect(icon, &QRadioButton::clicked, this, [this] { applyProperties(); });
    // Emitted for changes made by code as well, including new check states and new item flags.
    // Without the test, filling the list would write half-set flags back to the project.
    connect(f.flags, &QTreeWidget::itemChanged, this, [this] {
        if (!m_filling) onFlagTicked();
    });
    connect(f.font, qOverload<int>(&QComboBox::activated), this, &PropertiesPanel::onFontChosen);
    connect(f.fontBrowse, &QPushButton::clicked, this, &PropertiesPanel::onFontBrowse);
    connect(f.browse, &QPushButton::clicked, this, &PropertiesPanel::onBrowse);
    connect(f.lock, &QCheckBox::clicked, this, &PropertiesPanel::onLock);
}

// ---------------------------------------------------------------- showing

Project::Line PropertiesPanel::currentObject() const {
    // end() of the line list stands for "no object", and callers must compare with it before use.
    // The model's current line alone is not enough: the panel must also be showing an object, or
    // an edit meant for the window would reach a line.
    const DesignModel& model = m_designer.project().model();
    if (m_subject != Subject::Object || !model.lines.hasCurrent()) return model.lines.end();
    Project::Line current = model.lines.current();
    return current->isObject ? current : model.lines.end();
}

// Looks the window up by its number at each call. The result points at the model's own entry, so
// fetch it again after a change and do not keep it.
const DesignWindow* PropertiesPanel::currentWindow() const {
    const DesignModel& model = m_designer.project().model();
    for (const DesignWindow& w : model.windows)
        if (w.number == model.currentWindowNumber) return &w;
    return nullptr;
}

// The order of calls matters. The first sets subject, labels and enabling, the second writes the
// model's values, and showWrittenAsCode() then replaces values that stand as code and disables
// Browse where needed. Run earlier, its work would be undone by the other two.
void PropertiesPanel::showSubject() {
    const DesignModel& model = m_designer.project().model();
    if (model.lines.hasCurrent()) {
        const DesignLine& current = *model.lines.current();
        // A current line that is not selected, or that lies in another window, does not count; the
        // panel then shows the window.
        if (current.isObject && current.selected && current.windowNumber == model.currentWindowNumber) {
            showObjectProperties(current);
            fillPropertyFields(current.x, current.y, current.width, current.height, current.caption,
                               current.constant, current.minimum, current.maximum, current.toolTip,
                               current.balloonTitle, current.balloonIcon);
            showWrittenAsCode();
            showScrollAreaFields(&current);
            return;
        }
    }
    if (const DesignWindow* window = currentWindow()) {
        showWindowProperties();
        // A window has no Min, Max, tooltip or balloon, so these are filled with 0 and empty
        // texts.
        fillPropertyFields(window->x, window->y, window->width, window->height, window->title, window->constant, 0,
                           0, {}, {}, 0);
        showWrittenAsCode();
        showScrollAreaFields(nullptr);
        return;
    }
    // With no subject the fields keep their last values, but applyProperties() ignores them. The
    // two calls make read-only fields writable again and hide the inner size row.
    m_subject = Subject::None;
    showWrittenAsCode();
    showScrollAreaFields(nullptr);
}

// Pass null for a window or for no subject. The sixth number field has two uses: for a scroll area
// its label reads as the scroll step, for the rest as Max.
void PropertiesPanel::showScrollAreaFields(const DesignLine* object) {
    Fields& f = m_fields;
    const bool scrollArea = object && object->kind == GadgetKind::ScrollArea;
    const LanguageText& texts = m_designer.state().texts();
    const std::string& language = m_designer.state().settings().currentLanguage;
    f.numberLabels[5]->setText(scrollArea ? uiText(texts, editText(EditText::ScrollStep, language))
                                          : uiText(texts, kNumberLabels[5]));
    f.innerWidthLabel->setText(uiText(texts, editText(EditText::InnerWidth, language)));
    f.innerHeightLabel->setText(uiText(texts, editText(EditText::InnerHeight, language)));
    // The inner size row takes a place of its own in the page, so all that follows must move when
    // it comes or goes. Compared before m_scrollArea is overwritten, and laid out after, because
    // the layout reads m_scrollArea.
    const bool relayout = scrollArea != m_scrollArea;
    m_scrollArea = scrollArea;
    for (QWidget* w : {static_cast<QWidget*>(f.innerWidthLabel), static_cast<QWidget*>(f.innerHeightLabel),
                       static_cast<QWidget*>(f.innerWidth), static_cast<QWidget*>(f.innerHeight)})
        w->setVisible(scrollArea);
    if (relayout) layoutPropertyFields();
    if (!scrollArea) return;
    // The line holds the inner size as the text of its arguments: a plain
    // number is the field's to change, an expression stays as written.
    const QString why = uiText(texts, editText(EditText::WrittenAsCode, language));
    // The inner fields have no bit in setEnabledFields(), so the lock is applied to them here.
    const bool enabled = !object->locked;
    ++m_filling;
    for (const auto& [edit, held] : {std::pair{f.innerWidth, &object->splitFirst}, std::pair{f.innerHeight, &object->splitSecond}}) {
        const bool asCode = !isInnerSizeNumber(*held);
        // A field the user is typing in keeps its text. It is overwritten if the argument is code,
        // or if the field was read-only until now and so still shows the code of an earlier state.
        if (asCode || edit->isReadOnly() || !edit->hasFocus()) setIfDifferent(edit, toQString(*held));
        // Shows the start of a long expression; setText() leaves the caret, and so the visible
        // part, at its end.
        if (asCode) edit->setCursorPosition(0);
        edit->setReadOnly(asCode);
        edit->setToolTip(asCode ? why + QStringLiteral("\n") + toQString(*held) : QString());
        edit->setEnabled(enabled);
    }
    --m_filling;
}

// Returns the F bits of the arguments that stand as code, or 0 when there is no subject, which
// frees every field.
uint32_t PropertiesPanel::writtenAsCodeFields() const {
    const Project& project = m_designer.project();
    if (m_subject == Subject::Object) return project.fieldsWrittenAsCode(currentObject());
    if (m_subject == Subject::Window)
        if (const DesignWindow* window = currentWindow()) return project.windowFieldsWrittenAsCode(window->number);
    return 0;
}

// Works on top of values already filled in: it writes the source text of the arguments that are
// code and leaves the others' text alone. It must therefore follow fillPropertyFields().
void PropertiesPanel::showWrittenAsCode() {
    Fields& f = m_fields;
    const Project& project = m_designer.project();
    const uint32_t fixed = writtenAsCodeFields();
    const QString why = uiText(m_designer.state().texts(),
                               editText(EditText::WrittenAsCode, m_designer.state().settings().currentLanguage));
    // Asked only for bits that are set in fixed, so the subject is an object or a window by then.
    auto written = [&](uint32_t field) {
        if (m_subject == Subject::Object) return project.writtenAsCode(currentObject(), field);
        const DesignWindow* window = currentWindow();
        return window ? project.windowWrittenAsCode(window->number, field) : std::string();
    };
    const std::pair<uint32_t, QLineEdit*> edits[] = {{F::Name, f.name},   {F::Text, f.text},      {F::X, f.x},
                                                     {F::Y, f.y},         {F::Width, f.width},    {F::Height, f.height},
                                                     {F::Min, f.minimum}, {F::Max, f.maximum}};
    ++m_filling;
    for (const auto& [field, edit] : edits) {
        const bool asCode = (fixed & field) != 0;
        // Read-only and not disabled: the expression can still be selected and copied, while
        // applyObjectProperties() and applyWindowProperties() see the state and pass on the
        // model's value instead of the text.
        if (asCode) {
            const QString code = toQString(written(field));
            setIfDifferent(edit, code);
            edit->setCursorPosition(0);
            edit->setToolTip(why + QStringLiteral("\n") + code);
            edit->setStatusTip(why);
        } else if (edit->isReadOnly()) {
            edit->setToolTip({});
            edit->setStatusTip({});
        }
        // Comes after the branches because they ask isReadOnly() for the previous state. Only a
        // field that was code until now loses its tips, so a refusal's tooltip on an editable Name
        // field is not wiped here.
        edit->setReadOnly(asCode);
    }
    // Browse fills the Text field and applies it, which would put a file name in place of the
    // expression.
    if (fixed & F::Text) f.browse->setEnabled(false);
    // The flag list shows the flags the table knows; what the argument
    // holds besides them is why it cannot be ticked.
    const bool flagsAsCode = (fixed & F::Flags) != 0;
    const QString flagsCode = flagsAsCode ? toQString(written(F::Flags)) : QString();
    for (int i = 0; i < f.flags->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = f.flags->topLevelItem(i);
        // Without ItemIsUserCheckable the tick stays visible but cannot be clicked. The flags are
        // set for both cases, since the items are reused for the next object of the same kind.
        item->setFlags(flagsAsCode ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    f.flags->setToolTip(flagsAsCode ? why + QStringLiteral("\n") + flagsCode : QString());
    f.flags->setStatusTip(flagsAsCode ? why : QString());
    --m_filling;
}

// Items are made anew only when the kind differs from the one listed last, and just the ticks are
// renewed otherwise. Item i belongs to rows[i]; onFlagTicked() relies on the same order.
void PropertiesPanel::fillFlagList(GadgetKind kind, uint32_t flagBits) {
    ++m_filling;
    const std::vector<const FlagRow*> rows = m_designer.project().model().catalog.flags.rowsOf(kind);
    if (m_flagKind != int(code(kind))) {
        m_fields.flags->clear();
        QList<QTreeWidgetItem*> items;
        for (const FlagRow* row : rows) {
            auto* item = new QTreeWidgetItem({toQString(row->label)});
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            items.append(item);
        }
        m_fields.flags->addTopLevelItems(items);
        m_flagKind = int(code(kind));
    }
    // A row whose value is 0 is shown unticked whatever isFlagSet() answers, since it has no bit
    // of its own to show.
    for (int i = 0; i < int(rows.size()) && i < m_fields.flags->topLevelItemCount(); ++i)
        m_fields.flags->topLevelItem(i)->setCheckState(
            0, isFlagSet(flagBits, rows[std::size_t(i)]->value) && rows[std::size_t(i)]->value != 0 ? Qt::Checked
                                                                                                  : Qt::Unchecked);
    --m_filling;
}

// setChecked() does not emit clicked, so showing the form does not apply it.
void PropertiesPanel::setNameForm(bool useAny) {
    const LanguageText& texts = m_designer.state().texts();
    m_fields.nameLabel->setText(uiText(texts, useAny ? TextId::VariableLabel : TextId::ConstantLabel));
    m_fields.any->setChecked(useAny);
}

// Puts the boxes, font, Browse and icon back to their defaults before a subject is shown. The
// caller must set its own enabling afterwards, because this enables every field but the balloon
// ones.
void PropertiesPanel::resetFields(bool object) {
    Fields& f = m_fields;
    f.lock->setChecked(false);
    f.any->setChecked(false);
    f.eventProcedure->setChecked(false);
    // The balloon fields need both an object and the project's balloon option; a window gets them
    // disabled in either case.
    const bool balloons = object && m_designer.project().model().options.useBalloonTips != 0;
    uint32_t enabled = F::All;
    if (!balloons) enabled &= ~F::Balloon;
    setEnabledFields(enabled);
    ++m_filling;
    f.font->setCurrentIndex(f.font->count() - 1);
    f.font->setEditText(uiText(m_designer.state().texts(), TextId::DefaultFont));
    --m_filling;
    f.browse->hide();
    m_pictureKind = false;
    f.icons[3]->setChecked(true);
}

// Expects the full set of F bits: what is not in it gets disabled. Browse goes with Text and the
// font button with Font, and one bit serves the four icons.
void PropertiesPanel::setEnabledFields(uint32_t enabled) {
    Fields& f = m_fields;
    auto on = [&](uint32_t field) { return (enabled & field) != 0; };
    f.any->setEnabled(on(F::Any));
    f.lock->setEnabled(on(F::Lock));
    f.eventProcedure->setEnabled(on(F::EventProcedure));
    f.name->setEnabled(on(F::Name));
    f.text->setEnabled(on(F::Text));
    f.browse->setEnabled(on(F::Text));
    f.x->setEnabled(on(F::X));
    f.y->setEnabled(on(F::Y));
    f.width->setEnabled(on(F::Width));
    f.height->setEnabled(on(F::Height));
    f.minimum->setEnabled(on(F::Min));
    f.maximum->setEnabled(on(F::Max));
    f.flags->setEnabled(on(F::Flags));
    f.font->setEnabled(on(F::Font));
    f.fontBrowse->setEnabled(on(F::Font));
    f.toolTip->setEnabled(on(F::ToolTip));
    for (QRadioButton* icon : f.icons) icon->setEnabled(on(F::BalloonIcon));
    f.balloonTitle->setEnabled(on(F::BalloonTitle));
}

void PropertiesPanel::showWindowProperties() {
    const DesignWindow* window = currentWindow();
    if (!window) return;
    // Set before the filling, because showWrittenAsCode() and currentObject() go by m_subject.
    m_subject = Subject::Window;
    fillFlagList(GadgetKind::Window, window->flagBits);
    resetFields(false);
    // After resetFields(), which has just enabled more than a window has.
    setEnabledFields(enabledWindowFields());
    m_fields.textLabel->setText(uiText(m_designer.state().texts(), TextId::CaptionLabel));
    setNameForm(window->useAny != 0);
    layoutPropertyFields();
}

void PropertiesPanel::showObjectProperties(const DesignLine& object) {
    const LanguageText& texts = m_designer.state().texts();
    m_subject = Subject::Object;
    fillFlagList(object.kind, object.flagBits);
    TextId textLabel = TextId::TextLabel;
    if (object.kind == GadgetKind::Web) textLabel = TextId::UrlLabel;
    // Tested last, so it decides the label if both tests hold.
    if (showsPictureBrowse(object.kind)) textLabel = TextId::ImageLabel;
    m_fields.textLabel->setText(uiText(texts, textLabel));
    resetFields(true);
    setNameForm(object.useAny != 0);
    m_fields.lock->setChecked(object.locked != 0);
    ++m_filling;
    // An object without a font name keeps the default entry chosen by resetFields(). A font that
    // is not in the project's list is still shown, as edit text without an entry.
    if (!object.fontName.empty()) {
        const QString label = toQString(fontLabel(texts, object.fontName, object.fontSize, object.fontStyle));
        const int index = m_fields.font->findText(label);
        if (index >= 0) m_fields.font->setCurrentIndex(index);
        m_fields.font->setEditText(label);
    }
    --m_filling;
    setEnabledFields(enabledPropertyFields(object, m_designer.project().model().options.useBalloonTips != 0));
    // Must be known before the layout below, which leaves room for Browse and places it only when
    // this is set.
    m_pictureKind = showsPictureBrowse(object.kind);
    m_fields.browse->setVisible(m_pictureKind);
    layoutPropertyFields();
}

// Writes only what differs, so it may be called after each edit without moving a caret. Nothing is
// applied to the project here.
void PropertiesPanel::fillPropertyFields(int x, int y, int width, int height, const std::string& caption,
                                         const std::string& name, int minimum, int maximum,
                                         const std::string& toolTip, const std::string& balloonTitle,
                                         int balloonIcon) {
    Fields& f = m_fields;
    ++m_filling;
    setNumberIfDifferent(f.x, x);
    setNumberIfDifferent(f.y, y);
    setNumberIfDifferent(f.width, width);
    setNumberIfDifferent(f.height, height);
    setNumberIfDifferent(f.minimum, minimum);
    setNumberIfDifferent(f.maximum, maximum);
    setIfDifferent(f.text, toQString(caption));
    setIfDifferent(f.name, toQString(name));
    // The Name field now holds the name the model has, so an earlier refusal no longer fits it.
    showNameRefusal(NameRefusal::None, {});
    setIfDifferent(f.toolTip, toQString(toolTip));
    setIfDifferent(f.balloonTitle, toQString(balloonTitle));
    // 1 to 3 become the button indexes 0 to 2, and any other number selects "None" at 3: 2 gives
    // 1, 0 gives 3, 7 gives 3.
    const int icon = balloonIcon >= 1 && balloonIcon <= 3 ? balloonIcon - 1 : 3;
    if (!f.icons[std::size_t(icon)]->isChecked()) f.icons[std::size_t(icon)]->setChecked(true);
    --m_filling;
}

void PropertiesPanel::showDrawing(int x, int y, int width, int height) {
    // Shows a size that is not in the model, with a placeholder text as both name and caption. Min
    // and Max are handed their own present values, so these two fields stay as they are.
    const std::string drawing = m_designer.state().texts()[TextId::DrawingText];
    fillPropertyFields(x, y, width, height, drawing, drawing, numberIn(m_fields.minimum->text()),
                       numberIn(m_fields.maximum->text()), {}, {}, 0);
}

// ---------------------------------------------------------------- layout

void PropertiesPanel::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    // Three tabs side by side, never behind scroll arrows.
    setUsesScrollButtons(false);
    // The arrangement depends on the width, so each resize places all the fields again.
    layoutPropertyFields();
}

// All six columns share the width of the widest label. It is asked for anew each time, since the
// sixth label's text changes with the subject.
int PropertiesPanel::numberColumnWidth() const {
    int widest = kNumberFieldWidth;
    for (const QLabel* label : m_fields.numberLabels) widest = std::max(widest, label->sizeHint().width());
    return widest;
}

// At least 24, and otherwise as wide as it is high, so the button stays square.
int PropertiesPanel::fontBrowseWidth() const { return std::max(24, m_fields.fontBrowse->sizeHint().height()); }

int PropertiesPanel::fontListWidthFor(const QString& text) const {
    // As the list measures its items, plus what its line edit keeps free
    // around the text and for the caret: an editable list of just the
    // item's width scrolls its text by those pixels.
    const QComboBox* list = m_fields.font;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = true;
    option.frame = true;
    const QFontMetrics metrics = list->fontMetrics();
    const QSize contents(metrics.horizontalAdvance(text) + 2 * 2 + 2, std::max(metrics.height(), 14) + 2);
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, list).width();
}

// The least panel width at which no label or button text is cut. The margins here repeat the
// positions used in layoutPropertyFields(), so a change of one needs a change of the other.
int PropertiesPanel::neededWidth() const {
    const Fields& f = m_fields;
    const LanguageText& texts = m_designer.state().texts();
    auto hint = [](const QWidget* w) { return w->sizeHint().width(); };
    // A label shows one of several texts by the subject: each must fit.
    auto widestText = [&](const QLabel* label, std::initializer_list<TextId> indexes) {
        int widest = 0;
        for (TextId index : indexes)
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(uiText(texts, index)) + 2);
        return widest;
    };
    // What the fields need of the width they are laid out for, in the
    // narrow arrangement: everything one below the other from x = 6.
    int fields = 0;
    for (const QWidget* w : {static_cast<const QWidget*>(f.any), static_cast<const QWidget*>(f.lock),
                             static_cast<const QWidget*>(f.eventProcedure), static_cast<const QWidget*>(f.fontLabel),
                             static_cast<const QWidget*>(f.toolTipLabel)})
        fields = std::max(fields, hint(w) + kFieldMargins);
    fields = std::max(fields, widestText(f.nameLabel, {TextId::VariableLabel, TextId::ConstantLabel}) + kFieldMargins);
    fields = std::max(fields,
                      widestText(f.textLabel, {TextId::CaptionLabel, TextId::UrlLabel, TextId::ImageLabel,
                                               TextId::TextLabel}) +
                          kFieldMargins);
    const int column = numberColumnWidth();
    // Three number columns with two gaps between them: with columns of 45 this is 2 * (45 + 5) +
    // 45 + 18 = 163.
    fields = std::max(fields, 2 * (column + kNumberColumnGap) + column + kFieldMargins);
    fields = std::max(fields, fontListWidthFor(uiText(texts, TextId::DefaultFont)) + fontBrowseWidth() + 4 + kFieldMargins);
    // The balloon frame is 8 narrower than the fields' width; "None" stands
    // at 126 in it, its title label at 6.
    fields = std::max(fields, f.balloon->minimumSizeHint().width() + 8);
    fields = std::max(fields, hint(f.icons[3]) + 126 + 4 + 8);
    fields = std::max(fields, hint(f.balloonTitleLabel) + kFieldMargins);

    // The fields stand in the scrolled page, whose scroll bar and the tab
    // frame around it take their part of the panel's width.
    const int frame = m_scroller->width() > 0 && m_scroller->width() < width() ? width() - m_scroller->width() : 4;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroller->verticalScrollBar());
    // The layout counts its width as the viewport's plus 8, so the viewport needs fields - 8, and
    // the frame and scroll bar come on top. With fields 163, frame 4 and a scroll bar of 16 that
    // is 175.
    const int panel = std::max(fields, fields - 8 + frame + scrollBar);
    // The tab strip shows its three titles whole.
    return std::max(panel, tabBar()->sizeHint().width() + 4);
}

void PropertiesPanel::retranslate() {
    const LanguageText& texts = m_designer.state().texts();
    Fields& f = m_fields;
    setTabText(indexOf(m_scroller), uiText(texts, TextId::PropertiesTab));
    // The Objects tab may have been taken out by removeObjectsTab(); its index is then -1.
    if (const int objects = indexOf(m_objectsPage); objects >= 0) setTabText(objects, uiText(texts, TextId::ObjectsTab));
    setTabText(indexOf(m_codeList), uiText(texts, TextId::CodeTab));
    f.any->setText(uiText(texts, TextId::AnyBox));
    f.lock->setText(uiText(texts, TextId::LockBox));
    f.eventProcedure->setText(uiText(texts, TextId::EventProcedureBox));
    f.browse->setText(uiText(texts, TextId::BrowseButton));
    // This also gives the sixth label its Max text; showSubject() below puts the scroll step back
    // if a scroll area is shown.
    for (int i = 0; i < 6; ++i) f.numberLabels[std::size_t(i)]->setText(uiText(texts, kNumberLabels[i]));
    f.flags->setHeaderLabels({uiText(texts, TextId::FlagsTitle)});
    f.fontLabel->setText(uiText(texts, TextId::FontLabel));
    f.toolTipLabel->setText(uiText(texts, TextId::ToolTipLabel));
    f.balloon->setTitle(uiText(texts, TextId::BalloonFrame));
    f.icons[3]->setText(uiText(texts, TextId::NoIcon));
    f.balloonTitleLabel->setText(uiText(texts, TextId::BalloonTitleLabel));
    // The font texts name their styles in the language too.
    rebuildFontList();
    // The labels that follow the subject (Name, Text) and its font are set
    // by showing it again.
    showSubject();
    // With a subject, resetFields() selects the default font and the show methods lay out. Without
    // one neither happens, and refilling the font list has left its first entry current, so both
    // are done here.
    if (m_subject == Subject::None) {
        ++m_filling;
        f.font->setCurrentIndex(f.font->count() - 1);
        --m_filling;
        layoutPropertyFields();
    }
}

// Adding or removing a tab changes the width of the tab strip, which is part of the needed width.
void PropertiesPanel::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    tellNeededWidth();
}

void PropertiesPanel::tabRemoved(int index) {
    QTabWidget::tabRemoved(index);
    tellNeededWidth();
}

void PropertiesPanel::tellNeededWidth() {
    if (!m_built) return;
    const int needed = neededWidth();
    // Only a new width is reported, and it is stored before the signal goes out. A receiver that
    // resizes the panel leads back here through resizeEvent(), and the equal value ends that
    // round.
    if (needed == m_neededWidth) return;
    m_neededWidth = needed;
    emit neededWidthChanged(needed);
}

// Places everything from top to bottom, with y as the top of the next row. It reads m_pictureKind
// and m_scrollArea, which must be up to date before the call.
void PropertiesPanel::layoutPropertyFields() {
    Fields& f = m_fields;
    // The fields stand in the scrolled page: measured from the part of it
    // that shows, so that no field runs under the scroll bar.
    const int P = std::min(width(), m_scroller->viewport()->width() + 8);
    // The width of a full row: 6 are kept free on the left and 12 on the right. A panel of 200
    // with a viewport of 180 gives P = 188 and w = 170, which is the narrow arrangement.
    const int w = P - 18;
    int y = 6;
    const int boxHeight = fieldHeight(f.any, kMinimumFieldHeight);
    const int textHeight = fieldHeight(f.name, kMinimumFieldHeight);
    const int buttonHeight = fieldHeight(f.browse, kMinimumButtonHeight);
    auto boxWidth = [](QWidget* box) { return box->sizeHint().width(); };

    // 1. The check boxes.
    if (w <= 183) {
        for (QCheckBox* box : {f.any, f.lock, f.eventProcedure}) {
            box->setGeometry(6, y, boxWidth(box), boxHeight);
            y += boxHeight + 2;
        }
    } else {
        f.any->setGeometry(6, y, boxWidth(f.any), boxHeight);
        // QRect's right() is x + width - 1, hence the + 1 before the gap: a box at 6 with width 50
        // has right() 55, and the next one starts at 66.
        f.lock->setGeometry(f.any->geometry().right() + 1 + 10, y, boxWidth(f.lock), boxHeight);
        const int after = f.lock->geometry().right() + 1 + 15;
        // The third box moves to a row of its own when its text would pass the right edge.
        if (after + boxWidth(f.eventProcedure) <= w) {
            f.eventProcedure->setGeometry(after, y, boxWidth(f.eventProcedure), boxHeight);
        } else {
            y += boxHeight + 2;
            f.eventProcedure->setGeometry(6, y, boxWidth(f.eventProcedure), boxHeight);
        }
        y += boxHeight + 4;
    }

    // 2. Name and Text, with Browse beside the Text field for pictures.
    const int browseWidth = m_pictureKind ? f.browse->sizeHint().width() : 0;
    const int labelHeight = f.nameLabel->sizeHint().height();
    if (w <= 183) {
        f.nameLabel->setGeometry(6, y, w, labelHeight);
        y += labelHeight + 2;
        f.name->setGeometry(6, y, w, textHeight);
        y += textHeight + 2;
        f.textLabel->setGeometry(6, y, w, labelHeight);
        y += labelHeight + 2;
        // Text ends at P - 12 - browseWidth, just where Browse begins. y stays at this row's top,
        // because Browse is placed from it below.
        f.text->setGeometry(6, y, w - browseWidth, textHeight);
    } else {
        // The labels take what their texts need (a language may need more
        // than English), the fields the rest of the row.
        const int labelWidth =
            std::max({kWideLabelWidth, f.nameLabel->sizeHint().width() + 4, f.textLabel->sizeHint().width() + 4});
        // Both fields start behind the wider of the two labels, so they line up. With a label
        // width of 50 and P = 250 they run from 56 to 238, which leaves 12 free.
        const int fieldX = 6 + labelWidth;
        const int fieldWidth = std::min(P - 62, P - 12 - fieldX);
        f.nameLabel->setGeometry(6, y, labelWidth, textHeight);
        f.name->setGeometry(fieldX, y, fieldWidth, textHeight);
        y += textHeight + 2;
        f.textLabel->setGeometry(6, y, labelWidth, textHeight);
        f.text->setGeometry(fieldX, y, fieldWidth - (m_pictureKind ? browseWidth + 4 : 0), textHeight);
    }
    if (m_pictureKind) f.browse->setGeometry(P - browseWidth - 12, y, browseWidth, std::max(textHeight, buttonHeight) - 0);
    // The row is as high as its highest part; Browse counts only when it is shown.
    y += std::max(textHeight, m_pictureKind ? buttonHeight : 0) + 5;

    // 3. Geometry: two rows of three below 299, one row of six from there
    // when six columns fit. A column is as wide as its widest label needs.
    QLineEdit* numbers[] = {f.x, f.y, f.width, f.height, f.minimum, f.maximum};
    const int column = numberColumnWidth();
    const int step = column + kNumberColumnGap;
    auto place = [&](int index, int x, int top) {
        f.numberLabels[std::size_t(index)]->setGeometry(x, top, column, labelHeight);
        numbers[index]->setGeometry(x, top + labelHeight + 1, column, textHeight);
    };
    const int cell = labelHeight + 1 + textHeight + 4;
    // One row needs five steps and a last column. Columns of 45 need 5 * 50 + 45 = 295 and fit
    // from 299 on; columns of 60 need 5 * 65 + 60 = 385, so two rows stay until then.
    if (w < 299 || 5 * step + column > w) {
        const int first[] = {0, 1, 5};   // X, Y, Max
        const int second[] = {2, 3, 4};  // Width, Height, Min
        for (int c = 0; c < 3; ++c) place(first[c], 6 + step * c, y);
        for (int c = 0; c < 3; ++c) place(second[c], 6 + step * c, y + cell);
        y += 2 * cell;
    } else {
        const int order[] = {0, 1, 2, 3, 5, 4};  // X, Y, Width, Height, Max, Min
        for (int c = 0; c < 6; ++c) place(order[c], 6 + step * c, y);
        y += cell;
    }
    if (m_scrollArea) {
        // A row of their own, each label as wide as its text needs.
        int x = 6;
        for (const auto& [label, edit] : {std::pair{f.innerWidthLabel, f.innerWidth}, std::pair{f.innerHeightLabel, f.innerHeight}}) {
            // The label decides the distance to the next pair, while the field keeps its own
            // width; 50 is the least distance.
            const int width = std::max(kNumberFieldWidth + 5, label->sizeHint().width() + 6);
            label->setGeometry(x, y, width - 5, labelHeight);
            edit->setGeometry(x, y + labelHeight + 1, kNumberFieldWidth, textHeight);
            x += width;
        }
        y += cell;
    }

    // 4. The flag list takes what the main window's height leaves it.
    const QWidget* main = window();
    // The height of the top-level window, not of the page: the page's own height is the outcome of
    // this method. With fields 20 high, a window of 800 leaves 140 for the list, and one of 700
    // would leave 40, so the floor of 80 holds.
    const int inner = main ? main->height() : height();
    const int flagsHeight = std::max(80, inner - 33 * textHeight);
    f.flags->setGeometry(6, y, w, flagsHeight);
    y += flagsHeight + 5;

    // 5. Font, tooltip and the balloon frame.
    f.fontLabel->setGeometry(6, y, w, labelHeight);
    y += labelHeight + 2;
    // The local name hides the method of the same name, hence this->.
    const int fontBrowseWidth = this->fontBrowseWidth();
    const int fontHeight = fieldHeight(f.font, kMinimumFieldHeight);
    f.font->setGeometry(6, y, w - fontBrowseWidth - 4, fontHeight);
    f.fontBrowse->setGeometry(6 + w - fontBrowseWidth, y, fontBrowseWidth, fontHeight);
    y += fontHeight + 5;
    f.toolTipLabel->setGeometry(6, y, w, labelHeight);
    y += labelHeight + 2;
    f.toolTip->setGeometry(6, y, w, textHeight);
    y += textHeight + 5;
    const int frameWidth = P - 8;
    // The icons and the title are children of the frame, so they are placed from its top left
    // corner, beginning below the frame's title line.
    int inFrame = f.balloon->fontMetrics().height() + 4;
    const int optionHeight = fieldHeight(f.icons[0], kMinimumFieldHeight);
    for (int i = 0; i < 3; ++i)
        f.icons[std::size_t(i)]->setGeometry(6 + 40 * i, inFrame, 38, optionHeight);
    // Takes the rest of the row, but no less than its text needs.
    f.icons[3]->setGeometry(126, inFrame, std::max(f.icons[3]->sizeHint().width(), frameWidth - 130), optionHeight);
    inFrame += optionHeight + 4;
    f.balloonTitleLabel->setGeometry(6, inFrame, frameWidth - 10, labelHeight);
    inFrame += labelHeight + 2;
    f.balloonTitle->setGeometry(5, inFrame, frameWidth - 10, textHeight);
    inFrame += textHeight + 6;
    f.balloon->setGeometry(2, y, frameWidth, inFrame);
    y += inFrame + 6;

    // The height reached is the height of the page, and by it the scroller decides whether a
    // scroll bar is needed.
    m_propertiesPage->resize(std::max(0, m_scroller->viewport()->width()), y);
    emit fieldsLaidOut();
    // The texts just placed may need another width than the last ones (a
    // language, a subject's own labels), and the tab frame is measured now.
    tellNeededWidth();
}

// ---------------------------------------------------------------- applying

bool PropertiesPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // The count is part of typingKey(), so coming back to a field begins a new run of typing.
    case QEvent::FocusIn: ++m_focusCount; break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Up and Down in a number field step its number; the arrow keys'
        // commands, which move the selection, wait for the design surface.
        if (QLineEdit* number = numberField(watched);
            number && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Accepting ShortcutOverride makes Qt deliver the key to the field as a KeyPress and
            // not run a shortcut. Only that KeyPress steps the number, so one press counts once.
            // The keypad modifier is left out of the test above because some platforms set it for
            // arrow keys.
            event->accept();
            if (event->type() == QEvent::KeyPress) stepNumber(number, key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        // The field's own undo would give back its text while the model
        // keeps the change: the keys act on the project's history instead.
        const std::optional<Command> command = historyCommandOf(*key);
        if (!command) break;
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken as a key press of the field, which is handled below.
            event->accept();
        } else {
            m_designer.commands().dispatchCommand(*command);
        }
        // True keeps the key from the line edit, which would otherwise run its own undo as well.
        return true;
    }
    default: break;
    }
    return QTabWidget::eventFilter(watched, event);
}

// Null for Name, Text and the other text fields, where Up and Down keep their usual meaning.
QLineEdit* PropertiesPanel::numberField(QObject* watched) const {
    const Fields& f = m_fields;
    for (QLineEdit* number : {f.x, f.y, f.width, f.height, f.minimum, f.maximum, f.innerWidth, f.innerHeight})
        if (watched == number) return number;
    return nullptr;
}

void PropertiesPanel::stepNumber(QLineEdit* field, int step) {
    // A read-only field shows an expression, and a number must not take its place through the
    // arrow keys.
    if (field->isReadOnly() || !field->isEnabled()) return;
    // An empty field counts as 0, so Up gives 1. setText() does not emit textEdited, so the change
    // is applied by the call below.
    field->setText(QString::number(numberIn(field->text()) + step));
    // Applied as typing is: held down, the key makes one step of the history.
    applyProperties(field);
}

// The key is equal as long as field, subject and focus count stay the same. Typing 1, 2, 0 into X
// during one stay gives the same key three times; another field, another object or a return to the
// field gives a new one.
std::string PropertiesPanel::typingKey(const QLineEdit* field, const void* subject) const {
    const Fields& f = m_fields;
    const QLineEdit* const order[] = {f.name,    f.text,         f.x,          f.y,          f.width,
                                      f.height,  f.minimum,      f.maximum,    f.toolTip,    f.balloonTitle,
                                      f.innerWidth, f.innerHeight};
    // Ends at the size of the list for a field that is not in it, which is still a key of its own.
    int which = 0;
    while (which < int(std::size(order)) && order[which] != field) ++which;
    char key[96];
    std::snprintf(key, sizeof key, "field %d of %p, focus %u", which, subject, m_focusCount);
    return key;
}

// typedInto is the field being typed in, or null for clicks and Browse, which set no merge key.
// The key is handed over before the change, so that the project has it when the change arrives.
void PropertiesPanel::applyProperties(const QLineEdit* typedInto) {
    if (m_filling) return;
    Project& project = m_designer.project();
    if (m_subject == Subject::Object) {
        Project::Line object = currentObject();
        if (object == project.model().lines.end()) return;
        if (typedInto) project.setMergeKey(typingKey(typedInto, &*object));
        applyObjectProperties(*object);
    } else if (m_subject == Subject::Window) {
        if (typedInto)
            if (const DesignWindow* window = currentWindow()) project.setMergeKey(typingKey(typedInto, window));
        applyWindowProperties();
    }
}

void PropertiesPanel::rewriteName(const std::string& name, int caretWas) {
    // The caret keeps its place among what was typed: back by what the
    // filter dropped (a rejected character simply does not appear), on by
    // the "#" put back in front of a name typed over the whole field.
    const QString rewritten = toQString(name);
    // If #a-b with the caret at 4 comes back as #ab, grew is -1 and the caret goes to 3. If a with
    // the caret at 1 comes back as #a, grew is 1 and the caret goes to 2.
    const int grew = int(rewritten.size()) - int(m_fields.name->text().size());
    ++m_filling;
    setIfDifferent(m_fields.name, rewritten);
    // At least 1, so that the caret stays behind a leading "#", and at most the end of the new
    // text.
    m_fields.name->setCursorPosition(std::max(1, std::min(caretWas + grew, int(rewritten.size()))));
    --m_filling;
}

// Collects all the fields, not just the edited one, so each of them must hold the model's value or
// the user's input at this moment. showAppliedNumbers() keeps that true after each edit.
void PropertiesPanel::applyObjectProperties(const DesignLine& object) {
    Fields& f = m_fields;
    Project::ObjectFields fields;
    fields.useAny = f.any->isChecked();
    // A field that shows its argument as written has nothing to apply.
    fields.name = f.name->isReadOnly() ? object.constant : fromQString(f.name->text());
    fields.text = f.text->isReadOnly() ? object.caption : fromQString(f.text->text());
    fields.toolTip = fromQString(f.toolTip->text());
    fields.balloonTitle = fromQString(f.balloonTitle->text());
    auto number = [](const QLineEdit* field, int value) {
        return field->isReadOnly() ? value : numberIn(field->text());
    };
    fields.x = number(f.x, object.x);
    fields.y = number(f.y, object.y);
    fields.width = number(f.width, object.width);
    fields.height = number(f.height, object.height);
    fields.minimum = number(f.minimum, object.minimum);
    fields.maximum = number(f.maximum, object.maximum);
    // The inner sizes are filled in only for a scroll area and only when the field is editable;
    // otherwise they stay as ObjectFields creates them.
    if (m_scrollArea && object.kind == GadgetKind::ScrollArea) {
        if (!f.innerWidth->isReadOnly()) fields.innerWidth = numberIn(f.innerWidth->text());
        if (!f.innerHeight->isReadOnly()) fields.innerHeight = numberIn(f.innerHeight->text());
    }
    // Stays 0 when the fourth button, "None", is the checked one.
    fields.balloonIcon = 0;
    for (int i = 0; i < 3; ++i)
        if (f.icons[std::size_t(i)]->isChecked()) fields.balloonIcon = i + 1;
    // Found before applying, because object refers to the line in the model that the call changes.
    const bool formSwitch = fields.useAny != bool(object.useAny);
    const int caret = f.name->cursorPosition();
    Project& project = m_designer.project();
    // The caller has checked through currentObject() that there is a current line and that it is
    // an object.
    const Project::Line line = project.model().lines.current();
    const Project::Applied applied = project.applyObjectProperties(line, fields);
    if (applied.rewriteName) {
        // A switch of form changes the whole name, so there is no typing whose caret must be kept.
        if (formSwitch) {
            ++m_filling;
            setIfDifferent(f.name, toQString(applied.name));
            --m_filling;
        } else {
            rewriteName(applied.name, caret);
        }
    }
    // After a switch the label, the box and the name must all follow what the project accepted.
    // showSubject() also clears a shown refusal, so the new message is set after it, below.
    if (formSwitch) {
        showSubject();
    } else if (Project::Line now = currentObject(); now != project.model().lines.end()) {
        showAppliedNumbers(*now);
    }
    // A refused switch of the form leaves the field as it was: only the
    // message says why the box went back.
    showNameRefusal(applied.refusal, applied.refusedName, !formSwitch);
}

void PropertiesPanel::showAppliedNumbers(const DesignLine& object) {
    // Applying may change more than was typed: a picture sizes its Image,
    // and Min holds the picture shown. The fields show that at once, or the
    // next keystroke in any field would hand the old values back. The field
    // being typed in keeps its text: the user is not done with it.
    Fields& f = m_fields;
    const std::pair<QLineEdit*, int> numbers[] = {{f.x, object.x},           {f.y, object.y},
                                                  {f.width, object.width},   {f.height, object.height},
                                                  {f.minimum, object.minimum}, {f.maximum, object.maximum}};
    ++m_filling;
    // Compared by number, so an unfinished text in a field without focus also stays if its value
    // is right.
    for (const auto& [field, value] : numbers)
        if (!field->hasFocus()) setNumberIfDifferent(field, value);
    --m_filling;
    if (m_scrollArea) showScrollAreaFields(&object);
}

void PropertiesPanel::applyWindowProperties() {
    // Both layouts apply a window's name, title and geometry: the panel
    // layout moves and sizes the canvas in its page as the MDI layout does
    // the child window. An MDI child minimized or maximized keeps its
    // normal geometry for later.
    Designer& d = m_designer;
    const DesignWindow* window = currentWindow();
    if (!window) return;
    // The area may have no frame for the window; the fields are applied then too.
    const QWidget* frame = d.mainWindow().designArea()->windowFrame(window->number);
    // The fields do not describe the size on screen now, and applying them would act on a window
    // that is not in its normal state.
    if (frame && (frame->isMinimized() || frame->isMaximized())) return;
    Fields& f = m_fields;
    Project::WindowFields fields;
    auto number = [](const QLineEdit* field, int value) {
        return field->isReadOnly() ? value : numberIn(field->text());
    };
    fields.name = f.name->isReadOnly() ? window->constant : fromQString(f.name->text());
    fields.title = f.text->isReadOnly() ? window->title : fromQString(f.text->text());
    fields.x = number(f.x, window->x);
    fields.y = number(f.y, window->y);
    fields.width = number(f.width, window->width);
    fields.height = number(f.height, window->height);
    // Read before applying, since rewriteName() needs the place the caret had while the user
    // typed.
    const int caret = f.name->cursorPosition();
    const Project::Applied applied = d.project().applyWindowProperties(window->number, fields);
    if (applied.rewriteName) rewriteName(applied.name, caret);
    showNameRefusal(applied.refusal, applied.refusedName);
}

// Two things are remembered: the property on the field says that it is coloured, and
// m_refusalShown holds the message in the status bar. With markField false only the message
// appears.
void PropertiesPanel::showNameRefusal(NameRefusal refusal, const std::string& name, bool markField) {
    QLineEdit* field = m_fields.name;
    if (refusal == NameRefusal::None) {
        // Only a marked field is reset; otherwise this call, made at each fill, would also remove
        // the tooltip that explains a name written as code.
        if (field->property(kRefusedProperty).toBool()) {
            field->setProperty(kRefusedProperty, false);
            // An empty palette sets no colours of its own, so the field takes its colours from its
            // surroundings again.
            field->setPalette(QPalette());
            field->setToolTip({});
        }
        // Another message shown since stays.
        if (!m_refusalShown.isEmpty()) {
            QStatusBar* status = m_designer.mainWindow().statusBar();
            if (status->currentMessage() == m_refusalShown) status->clearMessage();
            m_refusalShown.clear();
        }
        return;
    }
    QStatusBar* status = m_designer.mainWindow().statusBar();
    const std::string& language = m_designer.state().settings().currentLanguage;
    QString message = uiText(m_designer.state().texts(), editText(refusalText(refusal), language));
    message.replace(QStringLiteral("{name}"), toQString(name));
    status->showMessage(message);
    // Kept for comparison, so that clearing the refusal removes this message and no other.
    m_refusalShown = message;
    if (!markField) return;
    // Marked while it holds the refused text: the object has kept its name.
    field->setProperty(kRefusedProperty, true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(255, 214, 214));
    field->setPalette(palette);
    field->setToolTip(message);
}

// Runs each time editing of the name ends, refused or not. An accepted name equals the one in the
// model, so the text is left alone then.
void PropertiesPanel::restoreRefusedName() {
    std::string name;
    if (Project::Line object = currentObject(); object != m_designer.project().model().lines.end())
        name = object->constant;
    else if (const DesignWindow* window = m_subject == Subject::Window ? currentWindow() : nullptr)
        name = window->constant;
    else
        return;
    ++m_filling;
    setIfDifferent(m_fields.name, toQString(name));
    --m_filling;
    showNameRefusal(NameRefusal::None, {});
}

// Reads the ticks of the whole list, because one click may affect other flags. The ticks are in
// the order of the catalogue's rows, as fillFlagList() placed them.
void PropertiesPanel::onFlagTicked() {
    Project& project = m_designer.project();
    const DesignModel& model = project.model();
    std::vector<bool> ticks;
    for (int i = 0; i < m_fields.flags->topLevelItemCount(); ++i)
        ticks.push_back(m_fields.flags->topLevelItem(i)->checkState(0) == Qt::Checked);
    if (m_subject == Subject::Window) {
        const DesignWindow* window = currentWindow();
        if (!window) return;
        const std::vector<const FlagRow*> rows = model.catalog.flags.rowsOf(GadgetKind::Window);
        // The window's flags are built from the ticks alone: rows with the values 1, 4 and 8, of
        // which the first and last are ticked, give 9.
        uint32_t bits = 0;
        for (std::size_t i = 0; i < rows.size() && i < ticks.size(); ++i)
            if (ticks[i]) bits |= rows[i]->value;
        if (project.setWindowFlags(window->number, bits)) showSubject();
        return;
    }
    Project::Line object = currentObject();
    if (object == model.lines.end()) return;
    const uint32_t bits = flagsFromTicks(model.catalog.flags, object->kind, object->flagBits, ticks);
    // The exclusions unticked partners: the list shows what was applied.
    ++m_filling;
    // Setting the states emits itemChanged, which would call this method again for each item
    // without m_filling.
    for (int i = 0; i < m_fields.flags->topLevelItemCount() && i < int(ticks.size()); ++i)
        m_fields.flags->topLevelItem(i)->setCheckState(0, ticks[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    --m_filling;
    // The subject is shown again only when the project reports a change.
    if (project.setFlags(object, bits)) showSubject();
}

// The entries carry only their label, so the font is found by building the labels of the project's
// fonts again. The label must be made here just as in rebuildFontList() and fontAdded(), or
// nothing matches and nothing is applied.
void PropertiesPanel::onFontChosen(int index) {
    Project& project = m_designer.project();
    const LanguageText& texts = m_designer.state().texts();
    const QString chosen = m_fields.font->itemText(index);
    if (chosen == uiText(texts, TextId::DefaultFont)) {
        // An empty choice stands for the default font.
        project.applyFont({});
        return;
    }
    for (const FontEntry& font : project.model().fonts)
        if (toQString(fontLabel(texts, font.name, font.size, font.style)) == chosen) {
            project.applyFont({font.name, font.size, font.style, 0});
            return;
        }
}

void PropertiesPanel::onFontBrowse() {
    Project& project = m_designer.project();
    FontChoice current;
    // The dialog starts from the object's font; for a window or no subject it starts from an empty
    // choice.
    if (Project::Line object = currentObject(); object != project.model().lines.end())
        current = {object->fontName, object->fontSize, object->fontStyle, object->fontColor};
    const std::optional<FontChoice> chosen = m_designer.toolkit().requestFont(current);
    // Leaving the dialog without a choice changes no font, but it deselects the objects.
    if (!chosen) {
        project.deselectAll();
        return;
    }
    project.applyFont(*chosen);
}

void PropertiesPanel::onBrowse() {
    Project& project = m_designer.project();
    Project::Line object = currentObject();
    // Asked again although the button is hidden for other kinds, as the steps below need a valid
    // line.
    if (object == project.model().lines.end() || !showsPictureBrowse(object->kind)) return;
    const std::string path = m_designer.toolkit().requestFile(Question::ChooseImage, {});
    // An empty path means that no file was chosen.
    if (path.empty()) return;
    const std::optional<std::string> file =
        chosenPictureName(path, m_designer.state().settings().currentLanguage, m_designer.toolkit());
    if (!file) return;
    // All values but the caption are the object's own, so only the Text field changes. Applying
    // from the field takes the same way as typing, with the same follow-up for an Image that takes
    // its picture's size.
    fillPropertyFields(object->x, object->y, object->width, object->height, *file, object->constant, object->minimum,
                       object->maximum, object->toolTip, object->balloonTitle, object->balloonIcon);
    applyProperties();
}

// The lock goes its own way to the project, as applyObjectProperties() does not pass it on.
// Showing the subject again enables or disables the fields to match.
void PropertiesPanel::onLock(bool locked) {
    Project& project = m_designer.project();
    Project::Line object = currentObject();
    if (object == project.model().lines.end()) return;
    project.setLock(object, locked);
    showSubject();
}

// ---------------------------------------------------------------- lists

void PropertiesPanel::rebuildFontList() {
    const LanguageText& texts = m_designer.state().texts();
    ++m_filling;
    m_fields.font->clear();
    // fontAdded() keeps this order by inserting at 0, and resetFields() counts on the default
    // being last.
    const auto& fonts = m_designer.project().model().fonts;
    // The most recently added first, the default last.
    for (auto it = fonts.rbegin(); it != fonts.rend(); ++it)
        m_fields.font->addItem(toQString(fontLabel(texts, it->name, it->size, it->style)));
    m_fields.font->addItem(uiText(texts, TextId::DefaultFont));
    --m_filling;
}

void PropertiesPanel::projectReplaced() {
    // Matches no kind, so the next fillFlagList() builds its items anew from the new project's
    // catalogue and does not reuse the old ones.
    m_flagKind = -1;
    // Edits are ignored until showSubject() finds a subject in the new project.
    m_subject = Subject::None;
    m_codeList->clear();
    rebuildFontList();
}

void PropertiesPanel::fontAdded(int fontNumber) {
    const auto& fonts = m_designer.project().model().fonts;
    // Font numbers start at 1: number 1 is fonts[0], and with three fonts 0 and 4 are turned away.
    if (fontNumber < 1 || std::size_t(fontNumber) > fonts.size()) return;
    const FontEntry& font = fonts[std::size_t(fontNumber - 1)];
    const QString label = toQString(fontLabel(m_designer.state().texts(), font.name, font.size, font.style));
    ++m_filling;
    m_fields.font->insertItem(0, label);
    // Only shows the new font. setCurrentIndex() does not emit activated, so it is not applied to
    // an object here.
    m_fields.font->setCurrentIndex(0);
    --m_filling;
}

void PropertiesPanel::eventProcedureAdded(const std::string& name) { m_codeList->addItem(toQString(name)); }

void PropertiesPanel::removeObjectsTab() {
    const int index = indexOf(m_objectsPage);
    // removeTab() does not delete the page, so insertObjectsTab() can put the same widget back
    // with its contents.
    if (index >= 0) removeTab(index);
}

void PropertiesPanel::insertObjectsTab() {
    // Adding the page twice is ruled out, so the call may be repeated. Position 1 is between the
    // properties and the code list.
    if (indexOf(m_objectsPage) >= 0) return;
    insertTab(1, m_objectsPage, uiText(m_designer.state().texts(), TextId::ObjectsTab));
}

}  // namespace fw::gui
