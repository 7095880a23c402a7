// The running designer: a project opened from the command line shows every
// object as a live preview in its design window, in both layouts; a first
// start writes its files and the next one reads them back.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProgressBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "core/codegen/viewer/viewer_content.h"
#include "core/model/kind_table.h"
#include "core/files/settings.h"
#include "core/toolkit.h"
#include "gui/design/deferred_preview.h"
#include "gui/shell/designer.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/code_only_button.h"
#include "gui/workbench/code_viewer.h"
#include "gui/workbench/design_area.h"
#include "gui/workbench/main_window.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;

namespace {

// The path is joined from adjacent string literals at compile time, so FW_GOLDEN_DIR has to be
// defined by the build as a quoted string.
const std::string kEveryKind = FW_GOLDEN_DIR "/codegen/every_kind_constant.kx";

// WriteOnly empties a file that already exists, and the QFile destructor closes it, so the bytes
// are on disk when this returns. A failed QVERIFY leaves only this helper: the failure is
// recorded, but the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A settings file choosing the layout, so that the start is not a first one.
void writeLayoutSettings(const QString& folder, bool mdi) {
    writeFile(folder + "/Formwright.prefs", QByteArray("PreferenceVersion = 400\r\n[Global]\r\nUseMDI = ") +
                                                (mdi ? "1" : "0") + "\r\n");
}

// The pointer leads into model.lines, so it holds only while that list is unchanged. A kind the
// model lacks gives nullptr; callers that dereference the result at once rely on their file
// holding that kind.
const DesignLine* firstOfKind(const DesignModel& model, GadgetKind kind) {
    for (const DesignLine& line : model.lines)
        if (line.isObject && line.kind == kind) return &line;
    return nullptr;
}

// Whether `widget` lies inside `ancestor` (or is it).
bool isInside(const QWidget* widget, const QWidget* ancestor) {
    // The walk starts at the widget itself, so a widget counts as inside itself, and a null widget
    // gives false. Unlike QWidget::isAncestorOf, it does not stop at a window boundary.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == ancestor) return true;
    return false;
}

// What saving gives reads back as the same file.
void checkFileReadsBackAsItself(Designer& d) {
    // Two savings are compared, the designer's and that of a second project which has read the
    // first one's bytes. The second project has its own toolkit and listener, declared before it
    // so that they outlive it.
    const std::string bytes = d.project().fileBytes();
    QtToolkit toolkit;
    SilentListener silent;
    Project again(toolkit, silent);
    again.openBytes(bytes);
    QCOMPARE(QByteArray::fromStdString(again.fileBytes()), QByteArray::fromStdString(bytes));
}

}  // namespace

// Lets a GadgetKind travel through QVariant, which the test data column and QFETCH need. The macro
// has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(fw::GadgetKind)

class DesignerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Declared after the folder, so it is also destroyed before it.
    std::unique_ptr<Designer> m_designer;

    // Starts a designer on its own settings folder and hands it out by reference; the reference is
    // good until cleanup() or another call of open(). An empty or unreadable file is not reported
    // here, as the result of start() is not looked at.
    Designer& open(bool mdi, const std::string& file) {
        // Has to come before the designer is made and started, or it would meet an empty folder
        // and make a first start.
        writeLayoutSettings(m_folder->path(), mdi);
        m_designer = std::make_unique<Designer>(m_folder->path().toStdString() + "/");
        m_designer->start(file);
        // A settings file the program set aside would leave the default layout.
        [&] { QCOMPARE(m_designer->state().layout, mdi ? DesignLayout::Mdi : DesignLayout::Panel); }();
        // Reached even when the layout comparison fails: QCOMPARE leaves by a plain return, which
        // would not compile in a function returning a reference, so it sits in a lambda and ends
        // only that. The test is still marked as failed.
        return *m_designer;
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // settings or files of another.
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        // The designer goes first, while the folder it was started on still exists.
        m_designer.reset();
        m_folder.reset();
    }

    void everyKindShowsInItsWindow_data() {
        // Each kind on the toolbox gives two rows, one per layout; kinds not on the toolbox get
        // none. The column names must match the variable names in the QFETCH calls.
        QTest::addColumn<bool>("mdi");
        QTest::addColumn<GadgetKind>("kind");
        for (bool mdi : {false, true})
            for (const KindInfo& info : kindCatalog())
                if (info.onToolbox)
                    QTest::newRow((std::string(mdi ? "mdi " : "panel ") + std::string(info.label)).c_str())
                        << mdi << info.kind;
    }
    void everyKindShowsInItsWindow() {
        QFETCH(bool, mdi);
        QFETCH(GadgetKind, kind);
        Designer& d = open(mdi, kEveryKind);
        const DesignModel& model = d.project().model();
        const DesignLine* line = firstOfKind(model, kind);
        QVERIFY2(line, "the fixture has an object of every kind");
        QWidget* preview = d.previewOf(*line);
        QVERIFY(preview);
        Canvas* canvas = d.mainWindow().designArea()->canvas(line->windowNumber);
        QVERIFY(canvas);
        QVERIFY(isInside(preview, canvas));
        // A parentId of 0 means the object lies directly on the window. Otherwise hostOf turns the
        // parent's id into the one whose widget must contain the preview.
        if (line->parentId != 0) {
            QWidget* host = d.previews().widget(hostOf(model, line->parentId));
            QVERIFY2(host && isInside(preview, host), "inside its container or page");
        }
        // A splitter lays out its two children itself, so their geometry does not follow from
        // their lines, and the size and position checks bind only the other objects.
        if (!line->splitChild) QCOMPARE(preview->geometry(), previewGeometry(*line, *preview));
        QCOMPARE(preview->geometry().topLeft(), line->splitChild ? preview->geometry().topLeft()
                                                                : QPoint(line->relX, line->relY));
    }

    void contentsOfTheSampleKinds() {
        Designer& d = open(false, kEveryKind);
        const DesignModel& model = d.project().model();
        // The list is reached through previewContent, while the splitter and progress bar below
        // are cast straight from previewOf. A widget of another class makes the cast null, which
        // the check after it catches.
        auto* list = qobject_cast<QTreeWidget*>(previewContent(d.previewOf(*firstOfKind(model, GadgetKind::ListIcon))));
        QVERIFY(list);
        QCOMPARE(list->columnCount(), 3);
        QCOMPARE(list->topLevelItemCount(), 2);
        // Row and column count from zero: this is the last cell of the two rows by three columns.
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("TestItem 2"));
        auto* splitter = qobject_cast<QSplitter*>(d.previewOf(*firstOfKind(model, GadgetKind::Splitter)));
        QVERIFY(splitter);
        QCOMPARE(splitter->count(), 2);
        auto* bar = qobject_cast<QProgressBar*>(d.previewOf(*firstOfKind(model, GadgetKind::ProgressBar)));
        QVERIFY(bar);
        // The sample value is the middle of the range: 0 to 100 would give 50, and 20 to 100 would
        // give 60.
        QCOMPARE(bar->value(), (bar->maximum() - bar->minimum()) / 2 + bar->minimum());
        // The viewer shows the program up to the options block.
        QCOMPARE(d.codeViewer().itemCount(), viewerItemCount(model.lines));
        checkFileReadsBackAsItself(d);
    }

    // The preview shows a page; the file gains no line for it.
    void aPanelReadWithoutATabShowsAPageTheFileDoesNotHold() {
        const QString file = m_folder->path() + "/bare-panel.kx";
        // The panel is closed right after it is opened, with no AddGadgetItem in between, so the
        // source holds no page at all.
        writeFile(file, "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\nEnumeration\r\n  #Panel_0\r\nEndEnumeration\r\n"
                        "Procedure Open_Window_0()\r\n"
                        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\",  #KX_Window_SystemMenu)\r\n"
                        "    PanelGadget(#Panel_0, 10, 10, 200, 120)\r\n    CloseGadgetList()\r\n  EndIf\r\n"
                        "EndProcedure\r\n");
        Designer& d = open(true, file.toStdString());
        const DesignModel& model = d.project().model();
        // The model has no tab line, yet the widget below has one page: that page belongs to the
        // preview alone.
        QVERIFY(!firstOfKind(model, GadgetKind::PanelTab));
        auto* panel = qobject_cast<QTabWidget*>(d.previewOf(*firstOfKind(model, GadgetKind::Panel)));
        QVERIFY(panel);
        QCOMPARE(panel->count(), 1);
        QCOMPARE(panel->tabText(0), QStringLiteral("Tab 1"));
        QVERIFY(d.project().fileBytes().find("AddGadgetItem") == std::string::npos);
        // The added page must not count as an edit either, or merely opening the file would mark
        // it as changed.
        QVERIFY(!d.project().isChanged());
        checkFileReadsBackAsItself(d);
    }

    // Gadgets the design cannot show are not left out without a word: the
    // status bar says how many lines are kept as code only, and its menu
    // names them and shows the one chosen in the Code Viewer.
    void linesKeptAsCodeOnlyAreCountedAndShown_data() { fw::test::bothLayouts(); }
    void linesKeptAsCodeOnlyAreCountedAndShown() {
        QFETCH(bool, mdi);
        const QString file = m_folder->path() + "/code-only.kx";
        // The designer works on a copy, so the fixture stays as it is. QFile::copy refuses to
        // overwrite, which the fresh folder of each row makes no problem.
        QVERIFY(QFile::copy(QStringLiteral(FW_FIXTURES_DIR "/open_save/gadgets-the-design-cannot-show.kx"), file));
        Designer& d = open(mdi, file.toStdString());
        CodeOnlyButton& button = d.codeOnlyButton();
        QVERIFY(button.isVisible());
        QCOMPARE(button.text(), QStringLiteral("3 lines kept as code only"));
        QVERIFY(!button.toolTip().isEmpty());

        QStringList listed;
        // Queued before the click because the click may not return until the menu closes; the
        // timer then fires inside the menu's own event loop. The captured locals outlive it, since
        // the test waits for the menu to close.
        QTimer::singleShot(0, [&] {
            QMenu* menu = button.menu();
            QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
            for (const QAction* action : menu->actions()) listed << action->text();
            // Entry 1 is the second one, the #Placed line, which the selection check further down
            // expects. The action's rectangle is in the menu's own coordinates, as mouseClick
            // needs.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !button.menu()->isVisible(); }));
        // Each entry is a number, a colon and the code without its indent. The three entries match
        // the count in the button's text.
        const QStringList expected = {
            QStringLiteral("11: ButtonGadget(gadget, 10, 100, 80, 25, \"Ok\")"),
            QStringLiteral("17: ButtonGadget(#Placed, 10 + margin, 40, 100, 25, \"Placed by code\")"),
            QStringLiteral("18: dial = DialGadget(#KX_Any, 10, 70, 50, 50)"),
        };
        QCOMPARE(listed, expected);
        // The line chosen is selected in the Code Viewer, which is brought forward.
        QCOMPARE(d.codeViewer().textCursor().selectedText().trimmed(),
                 QStringLiteral("ButtonGadget(#Placed, 10 + margin, 40, 100, 25, \"Placed by code\")"));
        QVERIFY(d.codeViewer().isVisible());
        // Choosing an entry only moves the selection and must leave the project unmarked.
        QVERIFY(!d.project().isChanged());

        // A project without such lines says nothing.
        d.files().newProjectCommand(d.state().folder);
        // The same button is checked after the project was replaced, so both its visibility and
        // its count must follow the new project.
        QVERIFY(!button.isVisible());
        QCOMPARE(button.lineCount(), 0);
    }

    // Previews made in one go skip Qt's posted polish requests; showing a
    // window must still polish every preview in it, down to its insides.
    void theShownWindowsPreviewsArePolished() {
        // This project only serves to produce the file; the designer then opens that file with a
        // project of its own.
        QtToolkit toolkit;
        SilentListener silent;
        Project p(toolkit, silent);
        p.newFromBuiltInTemplate(false, false);
        const GadgetKind kinds[] = {GadgetKind::String, GadgetKind::ListIcon, GadgetKind::ComboBox,
                                    GadgetKind::Date, GadgetKind::Editor, GadgetKind::Spin};
        // The template brings the first window and addWindow the second. The objects form a grid
        // of 5 columns and 8 rows: number 39 lies at x 450, y 290. The casts are needed because
        // braces forbid narrowing from int.
        for (int window = 0; window < 2; ++window) {
            if (window > 0) p.addWindow("Second", 600, 500, 0xCC0000);
            for (int i = 0; i < 40; ++i)
                p.drawObject({.kind = kinds[i % 6], .x = int16_t(10 + (i % 5) * 110), .y = int16_t(10 + (i / 5) * 40),
                              .width = 100, .height = 30});
        }
        const QString file = m_folder->path() + "/two-windows.kx";
        writeFile(file, QByteArray::fromStdString(p.fileBytes()));
        Designer& d = open(false, file.toStdString());
        const DesignModel& model = d.project().model();
        QCOMPARE(int(model.windows.size()), 2);
        DesignArea* area = d.mainWindow().designArea();
        for (const DesignWindow& window : model.windows) {
            // Comes before the checks, since a window not yet shown may have previews that are
            // neither visible nor polished.
            area->showWindow(window.number);
            int previews = 0;
            for (const DesignLine& line : model.lines) {
                // Window lines and ListIcon columns have no widget of their own.
                if (!line.isObject || line.windowNumber != window.number || line.kind == GadgetKind::Window ||
                    line.kind == GadgetKind::ListIconColumn)
                    continue;
                QWidget* preview = d.previewOf(line);
                QVERIFY(preview);
                QVERIFY(preview->isVisible());
                ++previews;
                // findChildren searches all levels below the preview but leaves out the preview
                // itself, which is therefore appended.
                QList<QWidget*> parts = preview->findChildren<QWidget*>();
                parts.append(preview);
                for (QWidget* w : parts)
                    QVERIFY2(w->testAttribute(Qt::WA_WState_Polished), w->metaObject()->className());
            }
            // Keeps the loop from passing with objects missing: all 40 drawn on this window must
            // have been checked.
            QCOMPARE(previews, 40);
        }
    }

    // The dear widgets of a window's previews are built when the window is
    // first shown, filling their previews; until then a window out of sight
    // holds none of them.
    void previewsAreBuiltWhenTheirWindowFirstShows_data() { fw::test::bothLayouts(); }
    void previewsAreBuiltWhenTheirWindowFirstShows() {
        QFETCH(bool, mdi);
        QtToolkit toolkit;
        SilentListener silent;
        Project p(toolkit, silent);
        p.newFromBuiltInTemplate(false, false);
        // The first five kinds are expected to get a deferred preview and Button is not, which
        // gives the 5 counted below.
        const GadgetKind kinds[] = {GadgetKind::String, GadgetKind::ListIcon, GadgetKind::Tree,
                                    GadgetKind::Date, GadgetKind::Editor, GadgetKind::Button};
        for (int window = 0; window < 2; ++window) {
            if (window > 0) p.addWindow("Second", 600, 500, 0xCC0000);
            for (int i = 0; i < 6; ++i)
                p.drawObject({.kind = kinds[i], .x = int16_t(10 + i * 90), .y = 10, .width = 80, .height = 60});
        }
        const QString file = m_folder->path() + "/two-windows.kx";
        writeFile(file, QByteArray::fromStdString(p.fileBytes()));
        Designer& d = open(mdi, file.toStdString());
        const DesignModel& model = d.project().model();
        QCOMPARE(int(model.windows.size()), 2);
        // Collects the window's deferred previews with their lines. qobject_cast gives null for
        // other previews, so those drop out. It is called anew after the window is shown instead
        // of keeping the earlier list.
        auto deferredOn = [&](int32_t window) {
            std::vector<std::pair<const DesignLine*, DeferredPreview*>> found;
            for (const DesignLine& line : model.lines)
                if (line.isObject && line.windowNumber == window)
                    if (auto* deferred = qobject_cast<DeferredPreview*>(d.previewOf(line)))
                        found.emplace_back(&line, deferred);
            return found;
        };
        // Picks whichever of the two windows is not the current one, because the current window is
        // already shown when the file opens.
        const int32_t second = model.windows.front().number == model.currentWindowNumber
                                   ? model.windows.back().number
                                   : model.windows.front().number;
        QCOMPARE(int(deferredOn(second).size()), 5);
        for (const auto& [line, deferred] : deferredOn(second)) {
            // Nothing out of sight is built; in MDI a window lying wholly
            // under another may wait as well.
            QVERIFY(!deferred->isBuilt() || deferred->isVisible());
            if (!mdi) QVERIFY(!deferred->isBuilt());
        }

        d.mainWindow().designArea()->showWindow(second);
        for (const auto& [line, deferred] : deferredOn(second)) {
            QVERIFY(deferred->isVisible());
            QVERIFY(deferred->isBuilt());
            QWidget* content = deferred->content();
            QVERIFY(content->isVisible());
            // The content must start at the holder's own corner and have its full size; the holder
            // in turn must sit where the line places it.
            QCOMPARE(content->geometry(), QRect(QPoint(0, 0), deferred->size()));
            QCOMPARE(deferred->geometry(), previewGeometry(*line, *deferred));
            // With this attribute the mouse passes through the sample widget to what lies under
            // it, so a list or editor in a preview does not swallow clicks.
            QVERIFY(content->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        auto* list = qobject_cast<QTreeWidget*>(
            previewContent(d.previewOf(*firstOfKind(model, GadgetKind::ListIcon))));
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 2);
        checkFileReadsBackAsItself(d);
    }

    // A hostile file: panels nested 200 deep open, show and save as they were read.
    void panelsNested200DeepOpen() {
        QByteArray source = "Procedure Open_Window_0()\r\n"
                            "  If OpenWindow(#Window_0, 5, 5, 600, 400, \"W\",  #KX_Window_SystemMenu)\r\n";
        // Each round opens a panel and a page and leaves both open, so the next panel lands on
        // that page and the button on the innermost one. The 200 closing lines follow after the
        // button.
        for (int i = 0; i < 200; ++i)
            source += "PanelGadget(#Panel_" + QByteArray::number(i) + ", 2, 2, 500, 300)\r\nAddGadgetItem(#Panel_" +
                      QByteArray::number(i) + ", -1, \"Page\")\r\n";
        source += "ButtonGadget(#Button_0, 1, 1, 40, 20, \"Deep\")\r\n";
        for (int i = 0; i < 200; ++i) source += "CloseGadgetList()\r\n";
        source += "  EndIf\r\nEndProcedure\r\n";
        const QString file = m_folder->path() + "/deep.kx";
        writeFile(file, source);
        QElapsedTimer clock;
        clock.start();
        Designer& d = open(false, file.toStdString());
        const DesignLine* button = firstOfKind(d.project().model(), GadgetKind::Button);
        QVERIFY(button);
        // Up from the button: a page, its panel, the page around that, ...
        int depth = 0;
        // Each step finds the line whose containerId is the current parent and moves on to that
        // line's own parent, until 0 is reached at the window. The check on container comes before
        // its use, so a broken chain fails instead of crashing.
        for (int32_t parent = button->parentId; parent != 0; ++depth) {
            const DesignLine* container = nullptr;
            for (const DesignLine& l : d.project().model().lines)
                if (l.containerId == parent) container = &l;
            QVERIFY(container);
            parent = container->parentId;
        }
        // 200 levels of one page and one panel each.
        QCOMPARE(depth, 400);
        QVERIFY(d.previewOf(*button));
        // The time covers opening, the walk up the parents and the preview lookup, but not the
        // reading back that follows.
        QVERIFY2(clock.elapsed() < 20000, "opening took too long");
        checkFileReadsBackAsItself(d);
    }

    void aRightClickOnTheCanvasOpensThePopupMenu() {
        Designer& d = open(false, kEveryKind);
        QVERIFY(QTest::qWaitForWindowExposed(&d.mainWindow()));
        Canvas* canvas = d.mainWindow().designArea()->canvas(d.project().model().currentWindowNumber);
        QVERIFY(canvas);
        // QTest sends the event straight to the widget it is given, so the child that really lies
        // at that point of the canvas has to be looked up first.
        QWidget* surface = canvas->childAt(5, 5);
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        // An open popup holds the mouse and keyboard, so it is closed before the test ends.
        QApplication::activePopupWidget()->close();
    }

    void aFirstStartWritesItsFilesAndTheNextReadsThem() {
        const QString folder = m_folder->path();
        {
            // The inner block ends this designer before its settings file is read and rewritten
            // below.
            Designer first(folder.toStdString() + "/");
            QVERIFY(first.start(""));
            QVERIFY(first.mainWindow().isMaximized());
            QVERIFY(QFile::exists(folder + "/Formwright.prefs"));
            QVERIFY(QFile::exists(folder + "/Catalogs/English/Formwright Language.Catalog"));
            QVERIFY(QFile::exists(folder + "/NewFWFileKX_Any.kx"));
        }
        // The stored place of a window that is not maximized.
        Settings settings = defaultSettings(1280, 1024);
        std::vector<KindEntry> entries;
        // The kind entries are read only to be handed back to saveSettings, so that the rewritten
        // file differs just in the window's place and state.
        loadSettings(folder.toStdString() + "/", settings, entries);
        settings.mainWindow = {40, 30, 900, 700};
        // Must be cleared as well: the first start left the window maximized, and the stored size
        // would not show while it is.
        settings.windowMaximized = 0;
        LiveWindows live;
        QVERIFY(saveSettings(folder.toStdString() + "/", settings, entries, live));

        Designer second(folder.toStdString() + "/");
        QVERIFY(second.start(""));
        QVERIFY(!second.mainWindow().isMaximized());
        QCOMPARE(second.mainWindow().size(), QSize(900, 700));
    }
};

// Makes the QApplication that widgets need and runs the private slots. The moc file is included
// after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(DesignerTest)
#include "designer_test.moc"
