// Typing into a field of the properties panel, under real key events, is one
// step of the history in both layouts: one Undo gives back what the field
// held before, and Edit > Undo names the step in the program's language. A
// drag with the mouse, of objects or of an MDI window's frame, is one step
// too. After every edit the file reads back as itself.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "core/model/kind_table.h"
#include "gui/design/design_surface.h"
#include "gui/text_convert.h"
#include "gui/ui_text.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/properties_panel.h"
#include "support/designer_fixture.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;
using K = GadgetKind;

namespace {

// The panel fields the tests type into, named by what they edit rather than by widget. Object and
// window rows share widgets, so a value also says which subject the panel must show: fieldOf turns
// it into the line edit, isWindowField into the selection the test has to set up first.
enum class Field { Caption, Name, X, Width, WindowTitle, WindowName, WindowWidth };

// Caption and WindowTitle give the same line edit, as the two names and the two widths do. What
// the typing changes depends on the panel's subject at that moment, so the subject has to be right
// before the field is used.
QLineEdit* fieldOf(const PropertiesPanel::Fields& f, Field field) {
    switch (field) {
    case Field::Caption:
    case Field::WindowTitle: return f.text;
    case Field::Name:
    case Field::WindowName: return f.name;
    case Field::X: return f.x;
    case Field::Width:
    case Field::WindowWidth: return f.width;
    }
    // Every enumerator returns above; this serves only a value outside the enum.
    return nullptr;
}

// True where nothing may be selected, since the panel turns to the window only then.
bool isWindowField(Field field) {
    return field == Field::WindowTitle || field == Field::WindowName || field == Field::WindowWidth;
}

// Types the keys one by one: "\b" is Backspace, any other character itself.
void typeInto(QLineEdit* edit, const QString& keys) {
    // Each character is a key event of its own, so the history gets the chance to make several
    // steps of them. "30\b55" leaves 3, 30, 3, 35 and then 355 in an emptied field.
    for (QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(c));
    }
}

// The texts Undo and Redo show in the Edit menu, which the mouse opens.
QString editMenuText(Designer& d, Command id) {
    // Works through the open menu, as the text is wanted as a user would see it. A menu that fails
    // to open or close is told in the returned string, because QVERIFY can't be used in a function
    // that returns a value; the caller's QCOMPARE then fails and shows the reason.
    QMenuBar* bar = d.mainWindow().menuBar();
    // By position: Edit has to stay the second entry of the menu bar.
    QAction* edit = bar->actions().at(1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
    QMenu* menu = edit->menu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return QStringLiteral("(the menu did not open)");
    // The text as the catalog and the step give it, without its Alt key.
    const QString text = withoutMnemonic(d.commands().mainMenuAction(id)->text());
    // An open popup takes the mouse, so it has to be gone before the caller clicks anywhere else.
    QTest::keyClick(menu, Qt::Key_Escape);
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); })) return QStringLiteral("(the menu did not close)");
    return text;
}

// A designer in the language given, laid out as asked.
bool startIn(test::DesignerFixture& f, bool mdi, const std::string& language) {
    // The settings go to the fixture's folder before the Designer is made on that same folder, so
    // the language is in force from the start instead of being changed later. False means that the
    // saving, the start or the showing of the main window failed.
    Settings settings;
    settings.useMDI = mdi ? 1 : 0;
    settings.mainWindow = {0, 0, 1100, 900};
    settings.currentLanguage = language;
    settings.useKXAny = 0;
    if (!saveSettings(f.folder.path().toStdString(), settings, Catalog::builtIn().entries, LiveWindows{}))
        return false;
    f.designer = std::make_unique<Designer>(f.folder.path().toStdString());
    return f.designer->start({}) && QTest::qWaitForWindowExposed(&f.designer->mainWindow());
}

}  // namespace

// Lets a Field travel through a test data column and QFETCH. It stands outside the unnamed
// namespace because the macro specializes a Qt template at global scope.
Q_DECLARE_METATYPE(Field)

class TypingUndoTest : public QObject {
    Q_OBJECT

private slots:
    void fiveKeysTypedAreOneStepAndUndoNamesIt_data() {
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<Field>("field");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");  // what the field holds then, "" for what it held and the keys
        QTest::addColumn<QString>("step");
        struct Row {
            const char* name;
            Field field;
            bool overwrite;
            const char* keys;
            const char* typed;
            const char* step;
        };
        // Rows without overwrite add their keys to what the field holds. The overwrite rows
        // replace it, and those with a Backspace show that a correction in mid-typing doesn't
        // split the step: "12\b05" goes 1, 12, 1, 10, 105. Typing Hello over a whole name gives
        // "#Hello", so the expected text is spelled out there.
        const Row rows[] = {
            {"caption", Field::Caption, false, "Hello", "", "Typing the caption of #Button_0"},
            {"name", Field::Name, false, "Hello", "", "Typing the name of #Button_0"},
            {"name-over-the-field", Field::Name, true, "Hello", "#Hello", "Typing the name of #Button_0"},
            {"x", Field::X, true, "30\b55", "355", "Typing the X position of #Button_0"},
            {"width", Field::Width, true, "12\b05", "105", "Typing the width of #Button_0"},
            {"window-title", Field::WindowTitle, false, "Hello", "", "Typing the title of #Window_0"},
            {"window-name", Field::WindowName, false, "Hello", "", "Typing the name of #Window_0"},
            {"window-width", Field::WindowWidth, true, "30\b05", "305", "Typing the width of #Window_0"},
        };
        // Eight rows in two layouts make sixteen runs, tagged like "mdi-caption" and
        // "panel-caption".
        for (bool mdi : {false, true})
            for (const Row& r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(mdi ? "mdi" : "panel", r.name)))
                    << mdi << r.field << r.overwrite << QString::fromLatin1(r.keys) << QString::fromLatin1(r.typed)
                    << QString::fromLatin1(r.step);
    }
    void fiveKeysTypedAreOneStepAndUndoNamesIt() {
        QFETCH(bool, mdi);
        QFETCH(Field, field);
        QFETCH(bool, overwrite);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, step);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        Designer& d = *f.designer;
        Project& p = f.project();
        QVERIFY(f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24}) != f.model().lines.end());
        // The button just drawn is the panel's subject; with nothing selected the window takes its
        // place.
        if (isWindowField(field)) p.deselectAll();
        PropertiesPanel& panel = d.propertiesPanel();
        QCOMPARE(panel.subject(), isWindowField(field) ? PropertiesPanel::Subject::Window : PropertiesPanel::Subject::Object);
        QLineEdit* edit = fieldOf(panel.fields(), field);
        // Text, file and history position are all taken before the first click, so a step made by
        // merely entering the field would be counted too.
        const QString old = edit->text();
        const std::string before = p.fileBytes();
        const std::size_t steps = p.history().position();

        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QVERIFY(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        // The click in the middle may leave the caret inside the text; End makes the keys append,
        // which the comparison with old + keys relies on.
        QTest::keyClick(edit, Qt::Key_End);
        // With everything selected, the first key replaces the old content.
        if (overwrite) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typeInto(edit, keys);
        QCOMPARE(edit->text(), typed.isEmpty() ? old + keys : typed);
        // The field still has the focus here, so the typing has to reach the project as it
        // happens, not when the field is left.
        QVERIFY(p.fileBytes() != before);
        QVERIFY(f.readsBackAsItself());
        // Five keys, yet the position is only one further.
        QCOMPARE(p.history().position(), steps + 1);
        // The shortcut is part of the action's text, set off by a tab.
        QCOMPARE(editMenuText(d, Command::Undo), QStringLiteral("Undo: %1\tCtrl+Z").arg(step));

        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        // One Ctrl+Z in the field has to bring back the whole old text, not just the last
        // character, and the file byte for byte.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), old);
        QCOMPARE(p.fileBytes(), before);
        QVERIFY(f.readsBackAsItself());
        QCOMPARE(editMenuText(d, Command::Redo), QStringLiteral("Redo: %1\tCtrl+Y").arg(step));
    }

    // The step's name follows the program's language, decoded as its
    // catalog is.
    void undoNamesTheStepInTheProgramsLanguage_data() {
        // The expected texts are written as Unicode here, so a catalog read in the wrong encoding
        // fails the comparison. #Button_0 stays as it is in each language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("undo");
        QTest::newRow("Deutsch") << QStringLiteral("Deutsch")
                                 << QStringLiteral("Rückgängig: Eingabe des Titels von #Button_0\tCtrl+Z");
        QTest::newRow("Greek") << QStringLiteral("Greek")
                               << QStringLiteral("Αναίρεση: Πληκτρολόγηση του τίτλου του #Button_0\tCtrl+Z");
        // French sets a no-break space before the colon; an ordinary space would not compare
        // equal.
        QTest::newRow("Francais") << QStringLiteral("Francais")
                                  << QStringLiteral("Annuler\u00A0: Saisie du titre de #Button_0\tCtrl+Z");
    }
    void undoNamesTheStepInTheProgramsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, undo);
        test::DesignerFixture f;
        QVERIFY(startIn(f, false, language.toStdString()));
        // Makes sure the saved language was taken up, so that a wrong menu text can't be blamed on
        // the settings.
        QCOMPARE(f.designer->state().settings().currentLanguage, language.toStdString());
        QVERIFY(f.draw({.kind = K::Button, .x = 10, .y = 10, .width = 100, .height = 24}) != f.model().lines.end());
        QLineEdit* edit = f.designer->propertiesPanel().fields().text;
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClicks(edit, QStringLiteral("Hello"));
        QCOMPARE(editMenuText(*f.designer, Command::Undo), undo);
        QVERIFY(f.readsBackAsItself());
    }

    // Two objects dragged with the mouse, then one sized by a handle: each
    // drag is one step however far the pointer went, and Undo names it.
    void aDragOfObjectsIsOneStep_data() { test::bothLayouts(); }
    void aDragOfObjectsIsOneStep() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        Designer& d = *f.designer;
        Project& p = f.project();
        const Project::Line first = f.draw({.kind = K::Button, .x = 100, .y = 50, .width = 80, .height = 20});
        const Project::Line second = f.draw({.kind = K::Button, .x = 20, .y = 100, .width = 60, .height = 20});
        QVERIFY(first != f.model().lines.end() && second != f.model().lines.end());
        Canvas* canvas = d.mainWindow().designArea()->canvas(p.model().currentWindowNumber);
        QVERIFY(canvas);
        auto* surface = canvas->findChild<DesignSurface*>();
        QVERIFY(surface);
        // The point lies in the first button, which covers 100 to 180 across and 50 to 70 down.
        // Ctrl adds it to the second, still selected from being drawn.
        QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, {120, 60});
        QVERIFY(first->selected && second->selected);
        const std::string drawn = p.fileBytes();
        // Taken after the selecting, so only the drags count.
        const std::size_t steps = p.history().position();

        QTest::mousePress(surface, Qt::LeftButton, {}, {120, 60});
        // Three moves, 30 pixels each way in all. The checks below ask only that both objects
        // moved, not by how much.
        for (QPoint at : {QPoint(125, 62), QPoint(135, 70), QPoint(150, 90)}) QTest::mouseMove(surface, at);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, {150, 90});
        QVERIFY(first->x != 100 && second->x != 20);
        QCOMPARE(p.history().position(), steps + 1);
        QVERIFY(f.readsBackAsItself());
        QCOMPARE(editMenuText(d, Command::Undo), QStringLiteral("Undo: Moving 2 gadgets\tCtrl+Z"));
        const std::string moved = p.fileBytes();

        // A click on the empty surface drops the pair, so that the next click selects the second
        // button alone and the drag sizes just that one.
        QTest::mouseClick(surface, Qt::LeftButton, {}, {400, 300});
        QTest::mouseClick(surface, Qt::LeftButton, {}, {second->x + 5, second->y + 5});
        QVERIFY(second->selected && !first->selected);
        // The handle sits just outside the lower right corner. A button at 50,130 sized 60 by 20
        // gives 114,154.
        const QPoint corner(second->x + second->width + 4, second->y + second->height + 4);
        QTest::mouseMove(surface, corner);
        // The cursor proves that the pointer is on the sizing handle before the button goes down.
        QCOMPARE(surface->cursor().shape(), Qt::SizeFDiagCursor);
        QTest::mousePress(surface, Qt::LeftButton, {}, corner);
        for (int step = 1; step <= 3; ++step) QTest::mouseMove(surface, corner + QPoint(10 * step, 5 * step));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, corner + QPoint(30, 15));
        QVERIFY(second->width != 60);
        QCOMPARE(p.history().position(), steps + 2);
        QCOMPARE(editMenuText(d, Command::Undo), QStringLiteral("Undo: Resizing #Button_1\tCtrl+Z"));
        QVERIFY(f.readsBackAsItself());

        // Taken back in reverse: first the sizing, then the move of both. Each snapshot has to
        // match exactly, so neither drag may leave anything behind or reach into the other's step.
        QVERIFY(p.undo());
        QCOMPARE(p.fileBytes(), moved);
        QVERIFY(p.undo());
        QCOMPARE(p.fileBytes(), drawn);
        // Redo names the step undone last, which is the move.
        QCOMPARE(editMenuText(d, Command::Redo), QStringLiteral("Redo: Moving 2 gadgets\tCtrl+Y"));
    }

    // An MDI window dragged by its title bar reports every place it passes
    // through; the drag is still one step.
    void aDragOfAnMdiWindowsFrameIsOneStep() {
        test::DesignerFixture f;
        QVERIFY(f.start(true));
        Project& p = f.project();
        const DesignWindow& window = *f.model().windows.begin();
        QWidget* frame = f.designer->mainWindow().designArea()->windowFrame(window.number);
        QVERIFY(frame);
        const std::string before = p.fileBytes();
        const std::size_t steps = p.history().position();
        // Copied as numbers, because the reference follows the live record while the window is
        // dragged and can't be used once Undo has replaced it.
        const int x = window.x, y = window.y;
        // Half way along the frame and 8 pixels down, on the title bar. The path is kept in global
        // coordinates and mapped back for each event, since the frame moves under the pointer and
        // a fixed local point would drift with it.
        const QPoint start = frame->mapToGlobal(QPoint(frame->width() / 2, 8));
        QTest::mouseMove(frame, frame->mapFromGlobal(start));
        QTest::mousePress(frame, Qt::LeftButton, {}, frame->mapFromGlobal(start));
        // Four moves of 10,5 each end at 40,20, where the button is released.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(frame, frame->mapFromGlobal(start + QPoint(10 * step, 5 * step)));
        QTest::mouseRelease(frame, Qt::LeftButton, {}, frame->mapFromGlobal(start + QPoint(40, 20)));
        QVERIFY(window.x != x);
        QCOMPARE(p.history().position(), steps + 1);
        QVERIFY(f.readsBackAsItself());
        QCOMPARE(editMenuText(*f.designer, Command::Undo), QStringLiteral("Undo: Moving #Window_0\tCtrl+Z"));
        QVERIFY(p.undo());
        // Undo puts the window records back as they were: new records.
        const DesignWindow& undone = *f.model().windows.begin();
        QCOMPARE(undone.x, x);
        QCOMPARE(undone.y, y);
        QCOMPARE(p.fileBytes(), before);
    }
};

QTEST_MAIN(TypingUndoTest)
#include "typing_undo_test.moc"
