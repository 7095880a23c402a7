// The properties panel under real key and mouse events: the name filter and
// its caret, the form switch, the flag list's exclusions and the
// orientation swap, what each kind and a locked object may edit, the font
// list and requester, the picture requester, a window's fields in the MDI
// layout, and where the fields go for the panel's width. After every edit
// the file reads back as itself.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <tuple>

#include "core/design/object_clipboard.h"
#include "core/encoding.h"
#include "core/model/kind_table.h"
#include "gui/design/design_surface.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/properties_panel.h"
#include "gui/workbench/tool_button.h"
#include "support/designer_fixture.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;
using K = GadgetKind;

namespace {

// The flag item whose label ends in "_<part>".
QTreeWidgetItem* flagItem(QTreeWidget* flags, const QString& part) {
    // Only top-level items are looked at, and the first match wins. The underscore is part of the
    // suffix, so "Right" finds a label ending in "_Right" but not one ending in "BottomRight". A
    // part that no label has gives null.
    for (int i = 0; i < flags->topLevelItemCount(); ++i)
        if (flags->topLevelItem(i)->text(0).endsWith(QLatin1Char('_') + part)) return flags->topLevelItem(i);
    return nullptr;
}

// Ticks or unticks a flag item with the space bar, as a user does.
void toggle(QTreeWidget* flags, QTreeWidgetItem* item) {
    // The space key acts on the tree's current item, so the item has to be made current before the
    // key is sent. On an item that is not user checkable the key changes nothing, which
    // fieldsWrittenAsCodeAreReadOnly relies on.
    flags->setFocus();
    flags->setCurrentItem(item);
    QTest::keyClick(flags, Qt::Key_Space);
}

// The event goes straight to the widget, with the position in the widget's own coordinates. That
// is why the centre is taken from rect() and not from geometry(), which is relative to the parent.
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// Answers the next modal dialog of type T by running `answer` on it.
template <class T, class F>
void answerNextDialog(F answer) {
    // Call this before the click that opens the dialog: a modal dialog holds up the caller in its
    // own event loop, and the zero timer fires inside that loop. The lambda copies `answer`,
    // because this function has returned by the time the timer runs.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
    });
}

// Gives 0 when the kind has no row whose label ends in "_" and the part. A caller therefore tests
// the result for non-zero before using it as a flag, or a missing row would pass as "no flags
// set".
uint32_t flagValue(K kind, const char* part) {
    // The rows point into the catalog, which must outlive the loop.
    const Catalog catalog = Catalog::builtIn();
    for (const FlagRow* row : catalog.flags.rowsOf(kind))
        if (row->label.size() > std::strlen(part) && row->label.ends_with(std::string("_") + part)) return row->value;
    return 0;
}

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. The tests build their own DesignerFixture, so no
// project, window or selection carries over from one test to the next.
class PropertiesPanelTest : public QObject {
    Q_OBJECT

private slots:
    void nameFilterDropsRejectedCharactersWhereTheyAreTyped() {
        test::DesignerFixture f;
        // The argument chooses the layout: true starts the designer with MDI child windows, false
        // with the tabbed panel layout.
        QVERIFY(f.start(false));
        // draw() returns an iterator to the new object's line and leaves that object selected, so
        // the panel's fields show it without a separate select. The iterator stays in use across
        // the edits below to read what they wrote into the record.
        auto button = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24});
        QVERIFY(button != f.model().lines.end());
        PropertiesPanel& panel = f.designer->propertiesPanel();
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Object);
        QLineEdit* name = panel.fields().name;
        QCOMPARE(name->text(), QStringLiteral("#Button_0"));

        name->setFocus();
        // Position 4 lies inside the name, after "#But". Putting the text back with a plain
        // setText would send the caret to the end, at 9, so checking for 4 shows that the rejected
        // space left the caret where it was.
        name->setCursorPosition(4);
        QTest::keyClick(name, Qt::Key_Space);
        QCOMPARE(name->text(), QStringLiteral("#Button_0"));
        QCOMPARE(name->cursorPosition(), 4);
        QVERIFY(f.readsBackAsItself());

        name->selectAll();
        // Typed one key at a time over the selection: the leading "2" is dropped, "nd" stays, the
        // space is dropped and "Button" stays, and with "#" in front that gives "#ndButton". A
        // digit is refused only at the start, as the 0 in "#Button_0" shows.
        QTest::keyClicks(name, QStringLiteral("2nd Button"));
        QCOMPARE(name->text(), QStringLiteral("#ndButton"));
        QCOMPARE(button->constant, std::string("#ndButton"));
        // A count of 0 covers the whole source, so the old name may survive neither in the
        // declaration nor in the gadget's call.
        QCOMPARE(f.linesWith("#Button_0"), 0);
        QVERIFY(f.linesWith("#ndButton") >= 2);  // the declaration and the object's line
        QVERIFY(f.readsBackAsItself());

        // Typed over the whole field, the name gets its "#" back and the
        // caret stays behind what was typed.
        name->selectAll();
        // The caret belongs at 6: one place for the "#" that was put in front and five for the
        // letters of "Inner". Were the "#" inserted without moving the caret, it would end up one
        // short and the next key would land before the "r".
        QTest::keyClicks(name, QStringLiteral("Inner"));
        QCOMPARE(name->text(), QStringLiteral("#Inner"));
        QCOMPARE(name->cursorPosition(), 6);
        QCOMPARE(button->constant, std::string("#Inner"));
        QVERIFY(f.readsBackAsItself());
    }

    void aRefusedNameIsToldAndLeavingTheFieldShowsTheNameKept_data() { test::bothLayouts(); }

    // Typing "Button_01" over a second button passes through "Button_0", the
    // first button's name: the field holds it, marked and told of in the
    // status bar, while the button keeps the name it had.
    void aRefusedNameIsToldAndLeavingTheFieldShowsTheNameKept() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24});
        // The second button gets the next free number, hence "#Button_1", and being drawn last it
        // is the one selected, so the name field shows it and not the first button.
        auto second = f.draw({.kind = K::Button, .x = 10, .y = 50, .width = 100, .height = 24});
        QCOMPARE(second->constant, std::string("#Button_1"));
        QLineEdit* name = f.designer->propertiesPanel().fields().name;
        QStatusBar* status = f.designer->mainWindow().statusBar();
        // The mark is a dynamic property on the line edit. If it was never set, property() returns
        // an invalid QVariant, which toBool() turns into false, so the lambda can be asked at any
        // time.
        auto refused = [&] { return name->property(PropertiesPanel::kRefusedProperty).toBool(); };
        QCOMPARE(name->text(), QStringLiteral("#Button_1"));

        name->setFocus();
        name->selectAll();
        // Each key is applied as it is typed. Up to "#Button_" every prefix is free and the button
        // takes it; the last key makes "#Button_0", which the first button has. The field then
        // reads "#Button_0" while the record stays one key behind at "#Button_".
        QTest::keyClicks(name, QStringLiteral("Button_0"));
        QCOMPARE(name->text(), QStringLiteral("#Button_0"));
        QCOMPARE(second->constant, std::string("#Button_"));
        QVERIFY(refused());
        QVERIFY(status->currentMessage().contains(QStringLiteral("#Button_0")));
        QCOMPARE(name->toolTip(), status->currentMessage());
        QVERIFY(f.readsBackAsItself());

        // One more character makes the name free again, so the button takes it and both the mark
        // and the message must go. A message left standing would describe a name that is no longer
        // in the field.
        QTest::keyClick(name, Qt::Key_1);
        QCOMPARE(second->constant, std::string("#Button_01"));
        QVERIFY(!refused());
        QVERIFY(status->currentMessage().isEmpty());

        // Now the taken name is reached by deleting instead of typing. The button keeps
        // "#Button_01", the last name accepted, and not the "#Button_" it held at the first
        // refusal.
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(name->text(), QStringLiteral("#Button_0"));
        QCOMPARE(second->constant, std::string("#Button_01"));
        QVERIFY(refused());

        // Leaving the field gives it the name the button kept.
        QTest::keyClick(name, Qt::Key_Tab);
        // The wait makes sure the field has lost the focus before its text is read, because
        // leaving it is what restores the name.
        QVERIFY(QTest::qWaitFor([&] { return !name->hasFocus(); }));
        QCOMPARE(name->text(), QStringLiteral("#Button_01"));
        QVERIFY(!refused());
        QVERIFY(status->currentMessage().isEmpty());
        // The comma ties the match to the name's use as an argument in the gadget call, so the
        // declaration does not count and exactly one line is expected.
        QCOMPARE(f.linesWith("#Button_01,"), 1);
        QVERIFY(f.readsBackAsItself());
    }

    // A window's name follows the same rules (its fields apply in the MDI
    // layout); Return gives the field its name back.
    void aWindowTakesNoNameTheProgramUses() {
        test::DesignerFixture f;
        QVERIFY(f.start(true));
        f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24});
        // With no object selected the panel turns to the window. The button has to stay in the
        // project, though, since its name is the one the window will be refused.
        f.project().deselectAll();
        PropertiesPanel& panel = f.designer->propertiesPanel();
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Window);
        // This is a reference to the live record, so the checks below read what the typing wrote
        // without fetching the window again.
        const DesignWindow& window = *f.model().windows.begin();
        QLineEdit* name = panel.fields().name;
        name->setFocus();
        name->selectAll();
        // As with two buttons, the window is renamed at every key and stops at "#Button_", the
        // last prefix not taken. Object and window names are therefore checked against each other
        // and not only within their own sort.
        QTest::keyClicks(name, QStringLiteral("Button_0"));
        QCOMPARE(window.constant, std::string("#Button_"));
        QVERIFY(name->property(PropertiesPanel::kRefusedProperty).toBool());
        QVERIFY(f.designer->mainWindow().statusBar()->currentMessage().contains(QStringLiteral("#Button_0")));
        // Return settles the field while it keeps the focus: the text falls back to the name the
        // window holds and the mark is cleared, the same outcome as leaving the field with Tab in
        // the test above.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(name->text(), QStringLiteral("#Button_"));
        QVERIFY(!name->property(PropertiesPanel::kRefusedProperty).toBool());
        QVERIFY(f.readsBackAsItself());
    }

    // Copy puts an object's line with its CR LF on the clipboard; pasted
    // into the caption, the line break and the quotes go, the rest stays.
    void aCopiedLinePastedIntoTheCaptionLosesItsLineBreak() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        auto button = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24, .caption = "Go"});
        // copySelection works on the selection that draw() left, so the text is the button's
        // single source line with its indentation and its line end.
        const std::string copied = copySelection(f.model()).text;
        QVERIFY(copied.ends_with("\r\n"));
        QGuiApplication::clipboard()->setText(QString::fromLatin1(copied.c_str()));
        QLineEdit* text = f.designer->propertiesPanel().fields().text;
        text->setFocus();
        text->selectAll();
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        // The four leading spaces, brackets and commas survive. Only the quotes around Go and the
        // line end are taken out, because inside a caption they would break the string literal and
        // the line it is written on.
        QCOMPARE(text->text(), QStringLiteral("    ButtonGadget(#Button_0, 10, 10, 100, 24, Go)"));
        QCOMPARE(button->caption, std::string("    ButtonGadget(#Button_0, 10, 10, 100, 24, Go)"));
        QVERIFY(f.readsBackAsItself());
    }

    void captionTakesEveryCharacterButADoubleQuote() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        auto button = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24});
        QLineEdit* text = f.designer->propertiesPanel().fields().text;
        text->selectAll();
        // Both quotes are dropped and the keys after them still arrive, so `Say "hi"; now` becomes
        // `Say hi; now`. The semicolon has to pass, and reading the file back shows that it stays
        // inside the string.
        QTest::keyClicks(text, QStringLiteral("Say \"hi\"; now"));
        QCOMPARE(text->text(), QStringLiteral("Say hi; now"));
        QCOMPARE(button->caption, std::string("Say hi; now"));
        // A Button is previewed by a real QPushButton. The cast guards the text check, and a
        // preview of another type fails here instead of being dereferenced as null.
        auto* preview = qobject_cast<QPushButton*>(f.designer->previewOf(*button));
        QVERIFY(preview);
        QCOMPARE(preview->text(), QStringLiteral("Say hi; now"));
        QVERIFY(f.readsBackAsItself());
    }

    void anySwitchesAPanelAndItsTabsBothWays() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        auto panelLine = f.draw({.kind = K::Panel, .x = 10, .y = 10, .width = 200, .height = 150});
        QCOMPARE(panelLine->constant, std::string("#Panel_0"));
        // A drawn Panel already comes with one tab, so this makes two, which is the count
        // tabsNamed checks for. Selecting the panel again afterwards points the fields at the
        // panel's own line and not at a tab.
        QVERIFY(f.project().addTab(panelLine, "Two"));
        f.project().select(panelLine);
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        // A tab's line carries its panel's name in `constant`. Changing the form of the panel's
        // name therefore has to change its tabs too, or they would refer to a panel that no longer
        // exists under that name.
        auto tabsNamed = [&](const std::string& name) {
            int n = 0;
            for (const DesignLine& l : f.model().lines)
                if (l.kind == K::PanelTab && l.constant == name) ++n;
            return n;
        };

        // The first click goes from the constant form to the variable form: the "#" goes from the
        // record, the name field, both tabs and every source line, and the label beside the field
        // changes to match.
        click(fields.any);
        QCOMPARE(panelLine->constant, std::string("Panel_0"));
        QCOMPARE(fields.name->text(), QStringLiteral("Panel_0"));
        QCOMPARE(tabsNamed("Panel_0"), 2);
        QCOMPARE(f.linesWith("#Panel_0"), 0);
        QCOMPARE(fields.nameLabel->text(), QStringLiteral("Variable"));
        QVERIFY(f.readsBackAsItself());

        // The way back must also remove what the variable form needed. The loop below makes sure
        // that no line with a Global declaration still mentions Panel_0 once it is a constant
        // again.
        click(fields.any);
        QCOMPARE(panelLine->constant, std::string("#Panel_0"));
        QCOMPARE(tabsNamed("#Panel_0"), 2);
        QCOMPARE(fields.nameLabel->text(), QStringLiteral("Constant"));
        for (const DesignLine& l : f.model().lines)
            if (l.text.find("Global") != std::string::npos) QVERIFY(l.text.find("Panel_0") == std::string::npos);
        QVERIFY(f.readsBackAsItself());
    }

    void exclusiveFlagsAndTheOrientationSwap() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        // Both values must be non-zero before they are used. A 0 would mean the catalog has no
        // such row, and the comparison with `left` further down would then prove nothing.
        const uint32_t right = flagValue(K::Button, "Right"), left = flagValue(K::Button, "Left");
        QVERIFY(right && left);
        auto button = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24, .flags = right});
        QTreeWidget* flags = f.designer->propertiesPanel().fields().flags;
        QCOMPARE(flagItem(flags, "Right")->checkState(0), Qt::Checked);
        // Left is ticked while Right is on. The record must hold exactly `left` and not left |
        // right, and the tick on Right must go from the list as well, so that list and record
        // agree.
        toggle(flags, flagItem(flags, "Left"));
        QCOMPARE(button->flagBits, left);
        QCOMPARE(flagItem(flags, "Right")->checkState(0), Qt::Unchecked);
        QCOMPARE(flagItem(flags, "Left")->checkState(0), Qt::Checked);
        QVERIFY(f.readsBackAsItself());

        // Drawing the bar moves the panel on to it, and the same tree now lists the flags of a
        // ScrollBar. Items are therefore looked up again through flagItem for each use and never
        // kept across a change of object.
        auto bar = f.draw({.kind = K::ScrollBar, .x = 10, .y = 60, .width = 200, .height = 20});
        QCOMPARE(bar->flagBits, 0u);
        // Turning the bar on its side swaps its two measures: 200 by 20 becomes 20 by 200. The
        // record, the fields and the preview are checked one by one because each could keep the
        // old size on its own.
        toggle(flags, flagItem(flags, "Vertical"));
        QCOMPARE(bar->width, 20);
        QCOMPARE(bar->height, 200);
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        QCOMPARE(fields.width->text(), QStringLiteral("20"));
        QCOMPARE(fields.height->text(), QStringLiteral("200"));
        QCOMPARE(f.designer->previewOf(*bar)->size(), QSize(20, 200));
        QVERIFY(f.readsBackAsItself());
    }

    void aTabItemEditsItsTextAloneAndALockedObjectItsLock() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        auto panelLine = f.draw({.kind = K::Panel, .x = 10, .y = 10, .width = 200, .height = 150});
        // A panel's first tab is the line right after the panel's own, which is how the test gets
        // at it without searching. The kind check confirms that order.
        auto tab = std::next(panelLine);
        QCOMPARE(tab->kind, K::PanelTab);
        f.project().select(tab);
        PropertiesPanel& panel = f.designer->propertiesPanel();
        const PropertiesPanel::Fields& fields = panel.fields();
        // These are the fields that a tab has no use for. The same list serves for the locked
        // button further down, less the lock itself.
        QList<QWidget*> others = {fields.any, fields.lock, fields.name, fields.x, fields.y, fields.width,
                                  fields.height, fields.minimum, fields.maximum, fields.flags, fields.font,
                                  fields.fontBrowse, fields.toolTip, fields.balloonTitle};
        QVERIFY(fields.text->isEnabled());
        QVERIFY(fields.eventProcedure->isEnabled());
        // The widget's class name goes into the failure message, since a bare QVERIFY in a loop
        // would not tell which field was still enabled.
        for (QWidget* w : others) QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
        fields.text->selectAll();
        QTest::keyClicks(fields.text, QStringLiteral("Front"));
        auto* tabs = qobject_cast<QTabWidget*>(f.designer->previewOf(*panelLine));
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Front"));
        QVERIFY(f.readsBackAsItself());

        // Drawing a button moves the selection off the tab, and the lock field becomes available
        // again. The fields therefore follow the selected object and do not stay disabled after
        // the tab.
        auto button = f.draw({.kind = K::Button, .x = 250, .y = 10, .width = 100, .height = 24});
        QVERIFY(fields.lock->isEnabled());
        click(fields.lock);
        QCOMPARE(button->locked, 1);
        // The lock is kept in the source line itself, which is how it survives saving and reading
        // back. Unlocking has to take the marker out again, as checked below.
        QVERIFY(button->text.find("=FW_Locked") != std::string::npos);
        QVERIFY(fields.lock->isEnabled());
        QVERIFY(fields.lock->isChecked());
        // The lock field must stay usable on a locked object, or there would be no way to unlock
        // it from the panel. It leaves the list, and the text and event procedure, which a tab may
        // edit, join the disabled ones.
        others.removeOne(fields.lock);
        for (QWidget* w : others + QList<QWidget*>{fields.text, fields.eventProcedure})
            QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
        QVERIFY(f.readsBackAsItself());
        click(fields.lock);
        QCOMPARE(button->locked, 0);
        QVERIFY(button->text.find("=FW_Locked") == std::string::npos);
        QVERIFY(fields.name->isEnabled());
        QVERIFY(f.readsBackAsItself());
    }

    void aFontForTwoButtonsAndBackToTheDefault() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        auto first = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24});
        auto second = f.draw({.kind = K::Button, .x = 10, .y = 50, .width = 100, .height = 24});
        // With false as the second argument a selection adds to what is already selected, so both
        // buttons end up selected and the font chosen below goes to both.
        f.project().select(first, false);
        f.project().select(second, false);
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        // A family the machine has in bold.
        QString family;
        // The first family with a bold style is kept, and once `family` is filled the remaining
        // candidates fall through. Machines differ in their fonts, so without such a family the
        // test is skipped and does not fail.
        for (const QString& candidate : QFontDatabase::families())
            if (family.isEmpty() && QFontDatabase::bold(candidate, QStringLiteral("Bold"))) family = candidate;
        if (family.isEmpty()) QSKIP("no font family with a bold style is installed");
        // The answer has to be queued before the click, because the click does not return until
        // the dialog is closed. `family` is captured by value so that the lambda does not depend
        // on this scope.
        answerNextDialog<QFontDialog>([family](QFontDialog* dialog) {
            dialog->setCurrentFont(QFont(family, 12, QFont::Bold));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        click(fields.fontBrowse);
        QCOMPARE(first->fontStyle & 0x100u, 0x100u);
        QCOMPARE(second->fontStyle & 0x100u, 0x100u);
        // Two buttons with the same font share one LoadFont line, while each needs its own
        // SetGadgetFont line. The list then has two entries: the loaded font and the default.
        QCOMPARE(f.linesWith("LoadFont("), 1);
        QCOMPARE(f.linesWith("SetGadgetFont("), 2);
        QCOMPARE(fields.font->count(), 2);
        QVERIFY(fields.font->itemText(0).contains(QStringLiteral("Bold")));
        QVERIFY(f.readsBackAsItself());

        // The default is below the project's fonts.
        fields.font->setFocus();
        // setCurrentIndex only puts the list on the loaded font. The Down key makes the actual
        // choice, because a combo box reports a choice as the user's when it comes from a key or
        // the mouse, and moving from 0 to 1 lands on the default.
        fields.font->setCurrentIndex(0);
        QTest::keyClick(fields.font, Qt::Key_Down);
        // An empty font name is how a record says "default font", so the SetGadgetFont lines of
        // both buttons must disappear with it.
        QVERIFY(first->fontName.empty());
        QVERIFY(second->fontName.empty());
        QCOMPARE(f.linesWith("SetGadgetFont("), 0);
        QCOMPARE(fields.font->currentText(), QStringLiteral("Default gadget font"));
        QVERIFY(f.readsBackAsItself());
    }

    void aChosenPictureWritesItsDecoderAndEmbedding() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        const QString file = f.folder.filePath(QStringLiteral("logo.png"));
        QImage picture(16, 12, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        // The picture has to exist on disk before it is chosen, both for the file dialog to accept
        // the name and for the preview to load it.
        QVERIFY(picture.save(file));
        // This option is on in a new project, and the test depends on it: the IncludeBinary and
        // CatchImage lines expected at the end belong to a picture that is embedded in the
        // program.
        QCOMPARE(f.model().options.includeBinaryBitmaps, 1);
        auto image = f.draw({.kind = K::Image, .x = 10, .y = 10, .width = 40, .height = 40});
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        QVERIFY(fields.browse->isVisible());
        QCOMPARE(fields.textLabel->text(), QStringLiteral("Image"));
        // QFileDialog's accept() is protected, so it is called by name through the meta-object
        // system. This takes the same path as the dialog's own button.
        answerNextDialog<QFileDialog>([file](QFileDialog* dialog) {
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        click(fields.browse);
        QCOMPARE(QString::fromStdString(image->caption), file);
        QCOMPARE(fields.text->text(), file);
        // Three lines have to work together: the decoder for the file's format, the file's bytes
        // included in the program, and the call that makes an image of them. Each may appear only
        // once.
        QCOMPARE(f.linesWith("UsePNGImageDecoder()"), 1);
        QCOMPARE(f.linesWith("IncludeBinary \"" + file.toStdString() + "\""), 1);
        QCOMPARE(f.linesWith("CatchImage("), 1);
        QVERIFY(f.readsBackAsItself());
    }

    // The "..." button gives the file system's name; the project's line
    // takes it in the source's code page when that can spell it, and a
    // name it cannot is refused with a word, changing nothing.
    void aChosenPictureNameIsSpelledInTheSourcesCodePageOrRefused() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        auto image = f.draw({.kind = K::Image, .x = 10, .y = 10, .width = 40, .height = 40});
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        QtToolkit& toolkit = f.designer->toolkit();
        std::vector<Question> asked;
        // The answerer stands in for message boxes: it notes which question was asked and answers
        // at once, so nothing waits for a user. It refers to `asked`, which must live as long as
        // the toolkit may still ask.
        toolkit.setAnswerer([&asked](Question q, const std::string&) {
            asked.push_back(q);
            return Answer::Ok;
        });

        // The two names differ in one point: the u with umlaut has a place in code page 1252, the
        // Greek capital omega has none. The first can therefore be written into the source and the
        // second cannot.
        const QString umlaut = f.folder.filePath(QString::fromUtf8("\u00FC" "bung.png"));
        const QString omega = f.folder.filePath(QString::fromUtf8("\u03A9mega.png"));
        // Both files really exist and hold the same picture, so the refusal below can only come
        // from the spelling of the name and not from a file that cannot be opened.
        for (const QString& file : {umlaut, omega}) {
            QImage picture(16, 12, QImage::Format_ARGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(file));
        }

        toolkit.setFileChooser([umlaut](Question, const std::string&) { return umlaut.toStdString(); });
        click(fields.browse);
        QVERIFY(asked.empty());
        // The record holds the name in the source's code page while the field shows it as Unicode.
        // The umlaut is two bytes in UTF-8 but one in code page 1252, so comparing the caption
        // with the UTF-8 path would fail.
        QCOMPARE(image->caption, utf8ToCp1252(umlaut.toStdString()));
        QCOMPARE(fields.text->text(), umlaut);
        // The preview showing the picture at 16 by 12 proves that the stored bytes are turned back
        // into the real file name when the picture is loaded.
        auto* label = qobject_cast<QLabel*>(f.designer->previewOf(*image));
        QVERIFY(label && label->pixmap().size() == QSize(16, 12));
        QVERIFY(f.readsBackAsItself());

        // The whole source is kept before the refused choice. Comparing it afterwards catches
        // changes that the caption alone would not show, such as an added decoder or include line.
        const std::string before = f.project().fileBytes();
        toolkit.setFileChooser([omega](Question, const std::string&) { return omega.toStdString(); });
        click(fields.browse);
        QCOMPARE(asked, std::vector<Question>{Question::PictureNameRefused});
        QCOMPARE(image->caption, utf8ToCp1252(umlaut.toStdString()));
        QCOMPARE(f.project().fileBytes(), before);
        QVERIFY(f.readsBackAsItself());
    }

    void aPictureChosenOrTypedShowsOnThePreviewAtOnce_data() { test::bothLayouts(); }
    void aPictureChosenOrTypedShowsOnThePreviewAtOnce() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        const QString red = f.folder.filePath(QStringLiteral("red.png"));
        const QString blue = f.folder.filePath(QStringLiteral("blue.png"));
        // The pictures differ in both colour and size, so a preview that takes the new picture but
        // keeps the old size, or the other way round, is caught.
        for (const auto& [file, colour, size] : {std::tuple{red, QColor(Qt::red), QSize(16, 12)},
                                                 std::tuple{blue, QColor(Qt::blue), QSize(10, 14)}}) {
            QImage picture(size, QImage::Format_ARGB32);
            picture.fill(colour);
            QVERIFY(picture.save(file));
        }
        auto image = f.draw({.kind = K::Image, .x = 10, .y = 10, .width = 40, .height = 40});
        QtToolkit& toolkit = f.designer->toolkit();
        // The preview is fetched anew at each call, because an edit may replace the widget and a
        // kept pointer would then dangle. A preview that is not a label gives a null image.
        auto shown = [&]() -> QImage {
            auto* label = qobject_cast<QLabel*>(f.designer->previewOf(*image));
            return label ? label->pixmap().toImage() : QImage();
        };
        // The size is compared first, and && stops there for a null image, whose size is 0 by 0,
        // so pixelColor is not asked for a pixel that does not exist.
        auto shows = [&](const QColor& colour, QSize size) {
            const QImage now = shown();
            return now.size() == size && now.pixelColor(0, 0) == colour;
        };
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();

        // The "..." button.
        toolkit.setFileChooser([red](Question, const std::string&) { return red.toStdString(); });
        // The Image was drawn 40 by 40 and takes the picture's own 16 by 12 when the picture is
        // chosen, in the record, the preview and the width field alike.
        click(fields.browse);
        QCOMPARE(QString::fromStdString(image->caption), red);
        QVERIFY(shows(Qt::red, QSize(16, 12)));
        QCOMPARE(f.designer->previewOf(*image)->size(), QSize(16, 12));
        // The fields show what choosing did: the size the picture gave the
        // Image, and the picture itself in Min.
        QCOMPARE(fields.width->text(), QStringLiteral("16"));
        QCOMPARE(fields.minimum->text(), QString::number(image->minimum));
        // For an Image, `minimum` holds the number under which the toolkit keeps the loaded
        // picture. The number is remembered here to check later that this very picture was let go.
        const int32_t first = image->minimum;
        QVERIFY(toolkit.picture(first));
        QVERIFY(f.readsBackAsItself());

        // A name typed into the field shows its picture once it names the file.
        fields.text->setFocus();
        fields.text->selectAll();
        // The path goes in key by key, and the shorter texts on the way name no picture. Only with
        // the last character does the file exist, and the preview, its size and the number in
        // `minimum` then change together.
        QTest::keyClicks(fields.text, blue);
        QVERIFY(shows(Qt::blue, QSize(10, 14)));
        QVERIFY(!toolkit.picture(first));  // let go of: no object shows it
        const int32_t second = image->minimum;
        QVERIFY(f.readsBackAsItself());

        // A keystroke in another field writes nothing old back.
        fields.x->setFocus();
        // Editing X applies the panel's other fields along with it. Had they not been refreshed
        // after the picture changed, this edit would bring back the red picture's width of 16 or
        // its released number.
        fields.x->selectAll();
        QTest::keyClicks(fields.x, QStringLiteral("30"));
        QCOMPARE(image->x, 30);
        QCOMPARE(image->width, 10);
        QCOMPARE(image->minimum, second);
        QVERIFY(shows(Qt::blue, QSize(10, 14)));
        QVERIFY(f.readsBackAsItself());

        // Undo and redo bring each picture back (every keystroke was a step).
        while (image->caption != red.toStdString()) QVERIFY(f.project().undo());
        // The red picture was released when the blue one took its place, so undo cannot rely on
        // the old number alone: the picture has to be there again for the preview to show it.
        QVERIFY(shows(Qt::red, QSize(16, 12)));
        QVERIFY(f.readsBackAsItself());
        while (image->caption != blue.toStdString()) QVERIFY(f.project().redo());
        QVERIFY(shows(Qt::blue, QSize(10, 14)));
        QVERIFY(f.readsBackAsItself());
    }

    void aWindowsNameTitleAndSizeInTheMdiLayout() {
        test::DesignerFixture f;
        QVERIFY(f.start(true));
        PropertiesPanel& panel = f.designer->propertiesPanel();
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Window);
        const DesignWindow& window = *f.model().windows.begin();
        // The name is copied, not referenced, since `window` is the live record and its name
        // changes with the typing below.
        const std::string oldName = window.constant;
        auto button = f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24});
        f.project().deselectAll();
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Window);
        const PropertiesPanel::Fields& fields = panel.fields();

        fields.name->selectAll();
        // The "#" is typed here along with the name and must not be doubled by the one the field
        // would otherwise supply.
        QTest::keyClicks(fields.name, QStringLiteral("#Main"));
        QCOMPARE(window.constant, std::string("#Main"));
        QCOMPARE(f.linesWith(oldName), 0);
        // At least two lines are expected to carry the new name, such as its declaration and the
        // call that opens the window, so a rename that reaches only one of them fails.
        QVERIFY(f.linesWith("#Main") >= 2);
        QVERIFY(f.readsBackAsItself());

        fields.text->selectAll();
        QTest::keyClicks(fields.text, QStringLiteral("Hello"));
        QCOMPARE(window.title, std::string("Hello"));
        // In this layout the title shows on the child window's frame, while the width set below is
        // that of the canvas inside it, without the frame's borders.
        QWidget* frame = f.designer->mainWindow().designArea()->windowFrame(window.number);
        QCOMPARE(frame->windowTitle(), QStringLiteral("Hello"));
        QVERIFY(f.readsBackAsItself());

        fields.width->selectAll();
        // The field passes through 3 and 33 before it reads 333. The final width must be exact, so
        // no smaller value on the way may leave a trace in the record or the canvas.
        QTest::keyClicks(fields.width, QStringLiteral("333"));
        QCOMPARE(window.width, 333);
        QCOMPARE(f.designer->mainWindow().designArea()->canvas(window.number)->width(), 333);
        QVERIFY(f.readsBackAsItself());
        (void)button;
    }

    // The panel layout applies a window's fields as the MDI layout does: the
    // page's tab takes the title, the canvas the size and place.
    void aWindowsNameTitleAndSizeInThePanelLayout() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        PropertiesPanel& panel = f.designer->propertiesPanel();
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Window);
        const DesignWindow& window = *f.model().windows.begin();
        const std::string oldName = window.constant;
        const PropertiesPanel::Fields& fields = panel.fields();
        DesignArea* area = f.designer->mainWindow().designArea();

        fields.name->selectAll();
        QTest::keyClicks(fields.name, QStringLiteral("#Main"));
        QCOMPARE(window.constant, std::string("#Main"));
        QCOMPARE(f.linesWith(oldName), 0);
        QVERIFY(f.readsBackAsItself());

        fields.text->selectAll();
        QTest::keyClicks(fields.text, QStringLiteral("Hello"));
        QCOMPARE(window.title, std::string("Hello"));
        // Only direct children are searched, because a Panel drawn on a window is previewed by a
        // QTabWidget too, and a deep search could return that one instead of the tabs that hold
        // the pages.
        auto* tabs = area->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(tabs);
        // The page is found by its frame and not by a fixed index. If the frame were not a page,
        // indexOf would give -1 and the text would be empty, which fails the comparison.
        QCOMPARE(tabs->tabText(tabs->indexOf(area->windowFrame(window.number))), QStringLiteral("Hello"));
        QVERIFY(f.readsBackAsItself());

        fields.width->selectAll();
        QTest::keyClicks(fields.width, QStringLiteral("333"));
        fields.x->selectAll();
        QTest::keyClicks(fields.x, QStringLiteral("40"));
        QCOMPARE(window.width, 333);
        QCOMPARE(window.x, 40);
        Canvas* canvas = area->canvas(window.number);
        QCOMPARE(canvas->width(), 333);
        // The canvas itself does not move within its parent; the window's X shows in the position
        // of the widget around it.
        QCOMPARE(canvas->parentWidget()->x(), 40);
        QCOMPARE(f.linesWith("OpenWindow(#Main, 40, "), 1);
        QVERIFY(f.readsBackAsItself());
    }

    // The fields follow the record whatever moved the window: a child
    // window dragged by its title bar shows its new place, and the next edit
    // of a window field keeps it there.
    void aWindowDraggedByItsTitleBarKeepsItsPlaceThroughTheNextFieldEdit() {
        test::DesignerFixture f;
        QVERIFY(f.start(true));
        PropertiesPanel& panel = f.designer->propertiesPanel();
        const PropertiesPanel::Fields& fields = panel.fields();
        const DesignWindow& window = *f.model().windows.begin();
        const QPoint was(window.x, window.y);
        QWidget* frame = f.designer->mainWindow().designArea()->windowFrame(window.number);
        // The grip is halfway along the title bar and halfway down its height. The height comes
        // from the frame's style, so the press lands on the bar whatever style the test runs
        // under.
        const QPoint grip(frame->width() / 2, frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame) / 2);
        QTest::mouseMove(frame, grip);
        QTest::mousePress(frame, Qt::LeftButton, {}, grip);
        // The drag goes in two steps, so that the window is seen to follow a series of moves and
        // not one jump. The release below is at the last point, 100 right and 50 down from the
        // grip.
        for (const QPoint step : {QPoint(30, 20), QPoint(100, 50)}) {
            // QTest's moves carry no buttons; a drag's do.
            const QPoint at = grip + step;
            QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(frame, &move);
        }
        QTest::mouseRelease(frame, Qt::LeftButton, {}, grip + QPoint(100, 50));
        // Where the frame went is the record's place.
        const QPoint moved = frame->pos();
        // Only a little over half of the drag is demanded, so a few pixels lost at the start do
        // not fail the test. The exact claim comes next: wherever the frame ended up, the record
        // says the same.
        QVERIFY(moved.x() > was.x() + 50 && moved.y() > was.y() + 25);
        QCOMPARE(QPoint(window.x, window.y), moved);
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Window);
        QCOMPARE(fields.x->text(), QString::number(window.x));
        QCOMPARE(fields.y->text(), QString::number(window.y));

        // Typing a title leaves the window where the mouse put it.
        fields.text->setFocus();
        fields.text->selectAll();
        QTest::keyClicks(fields.text, QStringLiteral("Moved"));
        QCOMPARE(window.title, std::string("Moved"));
        QCOMPARE(QPoint(window.x, window.y), moved);
        QCOMPARE(frame->pos(), moved);
        // The expected text ends in ", " after Y, so a number that merely begins with the right
        // digits does not match. The position is taken from the record, as it depends on the
        // style.
        const std::string place = "OpenWindow(#Window_0, " + std::to_string(window.x) + ", " + std::to_string(window.y) + ", ";
        QCOMPARE(f.linesWith(place), 1);
        QVERIFY(f.readsBackAsItself());
    }

    // The tabbed layout: the corner grip sizes the window, the fields show
    // the new size, and an edit of another field keeps it.
    void aWindowSizedByItsCornerShowsItsSizeInTheTabbedLayout() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        PropertiesPanel& panel = f.designer->propertiesPanel();
        const PropertiesPanel::Fields& fields = panel.fields();
        const DesignWindow& window = *f.model().windows.begin();
        Canvas* canvas = f.designer->mainWindow().designArea()->canvas(window.number);
        auto* surface = canvas->findChild<DesignSurface*>();
        QVERIFY(surface);
        // The mouse events below are meant for a surface that is on screen and laid out, so the
        // test waits for that before it presses the grip.
        QVERIFY(QTest::qWaitFor([&] { return surface->isVisible(); }));
        // Three pixels in from the right and bottom edges is within the grip that sizes the
        // window.
        const QPoint corner(window.width - 3, window.height - 3);
        QTest::mousePress(surface, Qt::LeftButton, {}, corner);
        // The new size is the pointer's own position, not the old size less the distance moved.
        // For a width of 300 the press is at 297 and this move goes to 257; the width becomes 257,
        // where subtracting 40 from 300 would give 260.
        QTest::mouseMove(surface, corner - QPoint(40, 30));
        // While the grip is dragged the fields follow it.
        QCOMPARE(fields.width->text(), QString::number(corner.x() - 40));
        QCOMPARE(fields.height->text(), QString::number(corner.y() - 30));
        QTest::mouseMove(surface, corner - QPoint(80, 50));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, corner - QPoint(80, 50));
        QCOMPARE(int(window.width), corner.x() - 80);
        QCOMPARE(int(window.height), corner.y() - 50);
        QCOMPARE(fields.width->text(), QString::number(window.width));
        QCOMPARE(fields.height->text(), QString::number(window.height));

        // The size is copied before the title is typed, since an edit that wrote stale values from
        // the width and height fields would change it.
        const QSize sized(window.width, window.height);
        fields.text->setFocus();
        fields.text->selectAll();
        QTest::keyClicks(fields.text, QStringLiteral("Sized"));
        QCOMPARE(window.title, std::string("Sized"));
        QCOMPARE(QSize(window.width, window.height), sized);
        QCOMPARE(canvas->size(), sized);
        QVERIFY(f.readsBackAsItself());
    }

    // Each row runs the test once, and QFETCH reads the value by the column name "mdi", so that
    // name must stay the same as the variable's.
    static void layouts() {
        QTest::addColumn<bool>("mdi");
        QTest::newRow("panel") << false;
        QTest::newRow("mdi") << true;
    }

    // The pointer going back over the canvas takes the keyboard from the
    // field typed in: Right and Del then act on the selection.
    void thePointerOverTheCanvasGivesTheSurfaceTheKeys_data() { layouts(); }
    void thePointerOverTheCanvasGivesTheSurfaceTheKeys() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        MainWindow& main = f.designer->mainWindow();
        // Keys are sent to the top-level window in this test and reach whichever widget has the
        // focus. That needs an active window, so the test waits for the activation before it goes
        // on.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto button = f.draw({.kind = K::Button, .x = 20, .y = 20, .width = 100, .height = 24});
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        auto* surface = main.designArea()->canvas(f.model().currentWindowNumber)->findChild<DesignSurface*>();
        QVERIFY(surface);
        QTest::mouseClick(fields.text, Qt::LeftButton, {}, fields.text->rect().center());
        QVERIFY(QTest::qWaitFor([&] { return fields.text->hasFocus(); }));
        // Sending to the window handle and not to the field is the point of the test: the keys go
        // where the focus is, whereas QTest keys sent to a widget would reach it in any case.
        for (char c : {'H', 'i'}) QTest::keyClick(main.windowHandle(), c);
        QCOMPARE(button->caption, std::string("Hi"));

        // The pointer only moves here, with no button pressed, to a spot away from the button
        // drawn at 20, 20. Taking the focus must not depend on a click, which would also change
        // the selection.
        QTest::mouseMove(surface, {250, 150});
        QVERIFY(QTest::qWaitFor([&] { return surface->hasFocus(); }));
        // One press of Right moves the selected button by 10, from 20 to 30. The caption staying
        // "Hi" shows that the key did not reach the text field as well.
        QTest::keyClick(main.windowHandle(), Qt::Key_Right);
        QCOMPARE(int(button->x), 30);
        QCOMPARE(button->caption, std::string("Hi"));
        QCOMPARE(fields.text->text(), QStringLiteral("Hi"));
        QVERIFY(f.readsBackAsItself());
        // Had the field kept the keyboard, Del would have edited the caption and left the gadget's
        // line in place, so a count of 0 shows that the surface took the key.
        QTest::keyClick(main.windowHandle(), Qt::Key_Delete);
        QCOMPARE(f.linesWith("ButtonGadget("), 0);
        QVERIFY(f.readsBackAsItself());
    }

    // Up and Down in a number field step the number, and the object
    // follows the field; the selection is not moved by the arrow keys'
    // commands meanwhile.
    void upAndDownStepTheNumberOfAField_data() { layouts(); }
    void upAndDownStepTheNumberOfAField() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        MainWindow& main = f.designer->mainWindow();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto button = f.draw({.kind = K::Button, .x = 20, .y = 20, .width = 100, .height = 24});
        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        struct Case {
            QLineEdit* field;
            Qt::Key key;
            int presses;
            QPoint place;
            QSize size;
        };
        // The cases build on each other and their order matters. X goes 20 + 3 = 23, then 23 - 1 =
        // 22; the height goes 24 + 2 = 26; Y goes 20 - 5 = 15. Down lowers Y, which moves the
        // button up, so an arrow command that moved the selection would show at once.
        const Case cases[] = {
            {fields.x, Qt::Key_Up, 3, {23, 20}, {100, 24}},
            {fields.x, Qt::Key_Down, 1, {22, 20}, {100, 24}},
            {fields.height, Qt::Key_Up, 2, {22, 20}, {100, 26}},
            {fields.y, Qt::Key_Down, 5, {22, 15}, {100, 26}},
        };
        for (const Case& c : cases) {
            QTest::mouseClick(c.field, Qt::LeftButton, {}, c.field->rect().center());
            QVERIFY(QTest::qWaitFor([&] { return c.field->hasFocus(); }));
            // The presses go through the window, so a shortcut for the arrow keys would get its
            // chance at them. Place and size are both compared afterwards, to catch a button that
            // was moved as well as stepped.
            for (int i = 0; i < c.presses; ++i) QTest::keyClick(main.windowHandle(), c.key);
            QCOMPARE(QPoint(button->x, button->y), c.place);
            QCOMPARE(QSize(button->width, button->height), c.size);
            QCOMPARE(fields.x->text(), QString::number(c.place.x()));
            QCOMPARE(fields.y->text(), QString::number(c.place.y()));
            QCOMPARE(fields.height->text(), QString::number(c.size.height()));
            QVERIFY(f.readsBackAsItself());
        }
        QCOMPARE(f.linesWith("ButtonGadget(#Button_0, 22, 15, 100, 26,"), 1);
    }

    // A ScrollArea drawn with the mouse writes a line that compiles and
    // reads back; its inner size and step have fields, each typing one step
    // of the history.
    void aDrawnScrollAreaAndItsInnerSizeAndStepFields_data() { layouts(); }
    void aDrawnScrollAreaAndItsInnerSizeAndStepFields() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        MainWindow& main = f.designer->mainWindow();
        const ToolButton* tool = main.toolButtons().find(int(K::ScrollArea));
        QVERIFY(tool && tool->widget);
        // A click on the tool picks the kind to draw; the drag on the surface that follows then
        // creates the object instead of selecting.
        QTest::mouseClick(tool->widget, Qt::LeftButton, {}, QPoint(5, 5));
        auto* surface = main.designArea()->canvas(f.model().currentWindowNumber)->findChild<DesignSurface*>();
        QVERIFY(surface && QTest::qWaitFor([&] { return surface->isVisible(); }));
        QTest::mousePress(surface, Qt::LeftButton, {}, {40, 40});
        QTest::mouseMove(surface, {120, 100});
        QTest::mouseMove(surface, {200, 140});
        QTest::mouseRelease(surface, Qt::LeftButton, {}, {200, 140});
        // The object just drawn is the current line. Its place and size are read from the record
        // and not from the mouse points, so the checks hold even if drawing rounds them.
        const Project::Line area = f.model().lines.current();
        QCOMPARE(area->kind, K::ScrollArea);
        // A new ScrollArea gets an inner size of twice its outer one and a step of 10. One drawn
        // 160 by 100, for instance, would be written with 320, 200, 10 at the end.
        const QString drawn = QStringLiteral("ScrollAreaGadget(#ScrollArea_0, %1, %2, %3, %4, %5, %6, 10)")
                                  .arg(area->x).arg(area->y).arg(area->width).arg(area->height)
                                  .arg(2 * area->width).arg(2 * area->height);
        QCOMPARE(f.linesWith(drawn.toStdString()), 1);
        QVERIFY(f.readsBackAsItself());

        const PropertiesPanel::Fields& fields = f.designer->propertiesPanel().fields();
        QVERIFY(fields.innerWidth->isVisible() && fields.innerHeight->isVisible());
        QCOMPARE(fields.innerWidth->text(), QString::number(2 * area->width));
        QCOMPARE(fields.innerHeight->text(), QString::number(2 * area->height));
        // For this kind the step is edited in the field that is otherwise Max, while Min has no
        // meaning and is disabled.
        QCOMPARE(fields.maximum->text(), QStringLiteral("10"));
        QVERIFY(fields.maximum->isEnabled());
        QVERIFY(!fields.minimum->isEnabled());
        const std::string prefix = "ScrollAreaGadget(#ScrollArea_0, " + std::to_string(area->x) + ", " +
                                   std::to_string(area->y) + ", " + std::to_string(area->width) + ", " +
                                   std::to_string(area->height) + ", ";
        struct Typing {
            QLineEdit* field;
            const char* typed;
            std::string arguments;  // the line's last three afterwards
        };
        // Each row expects the arguments left by the rows before it, because every round ends with
        // its edit redone: 640 first, then 640, 480, then the step of 25. Changing the order means
        // changing the expected text too.
        const Typing typings[] = {
            {fields.innerWidth, "640", "640, " + std::to_string(2 * area->height) + ", 10)"},
            {fields.innerHeight, "480", "640, 480, 10)"},
            {fields.maximum, "25", "640, 480, 25)"},
        };
        for (const Typing& t : typings) {
            // The bytes are taken before the field is even clicked, so the single undo must bring
            // back the file as it was with none of the typed digits in it. "640" is three keys but
            // must count as one step.
            const std::string before = f.project().fileBytes();
            QTest::mouseClick(t.field, Qt::LeftButton, {}, t.field->rect().center());
            t.field->selectAll();
            QTest::keyClicks(t.field, QString::fromLatin1(t.typed));
            QCOMPARE(f.linesWith(prefix + t.arguments), 1);
            QVERIFY(f.readsBackAsItself());
            // The typing is one step: one undo gives the file before it.
            QVERIFY(f.project().undo());
            QCOMPARE(QByteArray::fromStdString(f.project().fileBytes()), QByteArray::fromStdString(before));
            QVERIFY(f.project().redo());
            QCOMPARE(f.linesWith(prefix + t.arguments), 1);
        }
        // The preview scrolls over the inner size set.
        auto* preview = qobject_cast<QScrollArea*>(f.designer->previewOf(*area));
        QVERIFY(preview && preview->widget());
        QCOMPARE(preview->widget()->size(), QSize(640, 480));

        // Another kind hides the inner fields and names Max again.
        f.draw({.kind = K::Spin, .x = 300, .y = 20, .width = 60, .height = 20});
        QVERIFY(!fields.innerWidth->isVisible());
        QCOMPARE(fields.numberLabels[5]->text(), QStringLiteral("Max"));
    }

    void fieldsStackOrLineUpByWidth() {
        test::DesignerFixture f;
        QVERIFY(f.start(false));
        f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24});
        PropertiesPanel& panel = f.designer->propertiesPanel();
        const PropertiesPanel::Fields& fields = panel.fields();
        // Tall enough that the fields' page needs no scroll bar, which would
        // take its width from the fields.
        const int tall = 2000;
        // 201 is the last width at which the fields are stacked, with labels above them and
        // everything at the left margin of 6. One pixel more, at 202, puts labels and fields side
        // by side, so the two calls pin the limit from both sides.
        panel.resize(201, tall);
        QCOMPARE(fields.lock->x(), 6);
        QVERIFY(fields.lock->y() > fields.any->y());
        QVERIFY(fields.name->y() > fields.nameLabel->y());
        panel.resize(202, tall);
        QCOMPARE(fields.lock->y(), fields.any->y());
        QVERIFY(fields.lock->x() > fields.any->x() + fields.any->width());
        QCOMPARE(fields.name->y(), fields.nameLabel->y());
        QVERIFY(fields.width->y() > fields.x->y());  // two geometry rows
        // The second limit is pinned in the same way: at 316 the geometry fields still take two
        // rows, at 317 they fit in one. Min then stands at 6 + 5 * 50 = 256, counted from the same
        // margin of 6.
        panel.resize(316, tall);
        QVERIFY(fields.width->y() > fields.x->y());
        panel.resize(317, tall);
        QCOMPARE(fields.width->y(), fields.x->y());
        QCOMPARE(fields.minimum->x(), 6 + 5 * 50);
    }

    // A field whose argument the file writes as code shows that argument,
    // read-only, and says why; typing into it, or into the flag list, writes
    // nothing. In both layouts: in the MDI one the window's own fields too.
    void fieldsWrittenAsCodeAreReadOnly_data() {
        QTest::addColumn<bool>("mdi");
        QTest::newRow("panel layout") << false;
        QTest::newRow("mdi layout") << true;
    }
    void fieldsWrittenAsCodeAreReadOnly() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        const QString file = f.folder.path() + "/hand_written.kx";
        // The test works on a copy in its own folder, so the fixture file stays as it is. The copy
        // must be there before start(), which opens it as the project.
        QVERIFY(QFile::copy(QStringLiteral(FW_FIXTURES_DIR "/in_place/hand_written.kx"), file));
        QVERIFY(f.start(mdi, false, false, file.toStdString()));
        // These are the bytes right after opening. The refused edits below are compared with them,
        // which also shows that opening and selecting alone rewrite nothing.
        const std::string opened = f.project().fileBytes();
        PropertiesPanel& panel = f.designer->propertiesPanel();
        const PropertiesPanel::Fields& fields = panel.fields();

        // A click on the text whose caption is an expression.
        auto total = f.named("#Total");
        QVERIFY(total != f.model().lines.end());
        // The object's window has to be the current one before its canvas is clicked, since the
        // object need not be on the window shown at the start.
        f.project().setCurrentWindow(total->windowNumber);
        auto* surface = f.designer->mainWindow().designArea()->canvas(total->windowNumber)->findChild<DesignSurface*>();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(total->x + 5, total->y + 5));
        QVERIFY(QTest::qWaitFor([&] { return total->selected != 0; }));
        QCOMPARE(panel.subject(), PropertiesPanel::Subject::Object);
        QVERIFY(fields.text->isReadOnly());
        // The field shows the argument as the source has it, quotes included, and not the value of
        // a caption. Name and X are plain arguments of the same call and remain editable, so the
        // lock is per argument and not per object.
        QCOMPARE(fields.text->text(), QStringLiteral("\"Total: \" + Str(total)"));
        QVERIFY(fields.text->toolTip().contains(QStringLiteral("Str(total)")));
        QVERIFY(!fields.name->isReadOnly());
        QVERIFY(!fields.x->isReadOnly());
        fields.text->setFocus();
        QTest::keyClicks(fields.text, QStringLiteral("Sum"));
        // The record's caption holds only the literal part of the expression, "Total: ". It must
        // stay that way after the typing, and the source must not be rewritten from it, or the
        // Str(total) part would be lost.
        QCOMPARE(total->caption, std::string("Total: "));
        QCOMPARE(f.project().fileBytes(), opened);

        // A check box whose flag argument holds a constant of the user's.
        auto keep = f.named("#Keep");
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(keep->x + 5, keep->y + 5));
        QVERIFY(QTest::qWaitFor([&] { return keep->selected != 0; }));
        QVERIFY(!fields.text->isReadOnly());
        QCOMPARE(fields.text->text(), QStringLiteral("Keep"));
        QVERIFY(fields.flags->toolTip().contains(QStringLiteral("#MyCheck")));
        QTreeWidgetItem* right = flagItem(fields.flags, QStringLiteral("Right"));
        QVERIFY(right);
        // The item can still be made current and sent a space, which toggle() does next, but
        // without the checkable flag there is no tick to change. Neither the flag bits nor the
        // file may move, so the user's constant stays in the argument.
        QVERIFY(!(right->flags() & Qt::ItemIsUserCheckable));
        toggle(fields.flags, right);
        QCOMPARE(keep->flagBits, 0u);
        QCOMPARE(f.project().fileBytes(), opened);

        // The window, once nothing is selected: its width is a sum.
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(290, 390));
        QVERIFY(QTest::qWaitFor([&] { return panel.subject() == PropertiesPanel::Subject::Window; }));
        QVERIFY(fields.width->isReadOnly());
        QCOMPARE(fields.width->text(), QStringLiteral("300 + 20"));
        QVERIFY(fields.text->isReadOnly());
        QVERIFY(!fields.height->isReadOnly());
        if (mdi) {
            // The height is plain: typing it writes that argument alone.
            fields.height->selectAll();
            QTest::keyClicks(fields.height, QStringLiteral("410"));
            // The line must contain the width and the title as the user wrote them, with 410
            // between them. Rewriting the whole call from the record would replace both
            // expressions with plain values.
            QVERIFY(QTest::qWaitFor([&] { return f.linesWith("300 + 20, 410, \"Edit \" + name$") == 1; }));
            // A child window made wider goes back to the width the file
            // gives, and the status bar says why.
            const std::string resized = f.project().fileBytes();
            const DesignWindow& window = *f.model().windows.begin();
            QWidget* frame = f.designer->mainWindow().designArea()->windowFrame(window.number);
            const QWidget* canvas = f.designer->mainWindow().designArea()->canvas(window.number);
            // The frame is widened by 40 as if dragged. The width is an expression that the panel
            // does not overwrite, so the canvas has to return to 300 and the source must stay byte
            // for byte the same.
            frame->resize(frame->width() + 40, frame->height());
            QVERIFY(QTest::qWaitFor([&] { return canvas->width() == 300; }));
            QVERIFY(f.designer->mainWindow().statusBar()->currentMessage().contains(QStringLiteral("300 + 20")));
            QCOMPARE(f.project().fileBytes(), resized);
        } else {
            // No field was typed into in this layout after the clicks, so the file must still
            // equal the bytes taken on opening.
            QCOMPARE(f.project().fileBytes(), opened);
        }
        QVERIFY(f.readsBackAsItself());
    }
};

// Expands to a main() that creates the QApplication and runs the tests. The .moc include below is
// needed because the class with Q_OBJECT is defined in this source file and not in a header, so
// its meta-object code has to be compiled in here.
QTEST_MAIN(PropertiesPanelTest)
#include "properties_panel_test.moc"
