// What the user waits for: each edit on the real main window, timed from
// the input event until the event loop is idle, every view up to date and
// the paint done. One design window holds all the objects (a Container of
// 100 among them), at 1,000, 5,000 and 20,000 objects, and 5,000 objects
// among 95,000 hand-written lines; both layouts. Each case is a few
// repetitions; the table shows their median.
//
//   edit_latency_bench [--benchmark_filter=...]
//
// FW_BENCH_REPETITIONS=n repeats every case n times instead (to profile one
// case long enough under perf).
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise (scripts/bench runs
// it under a virtual X server too when there is one).
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "core/model/design_model.h"
#include "core/files/settings.h"
#include "gui/design/design_surface.h"
#include "gui/shell/designer.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/panel_design_area.h"
#include "gui/workbench/properties_panel.h"
#include "qt_bench_main.h"

namespace {

using namespace fw;
using namespace fw::gui;
using Clock = std::chrono::steady_clock;

constexpr int kColumns = 50;
constexpr int kBand = 100;          // free rows at the top, for drawing
constexpr int kInside = 100;        // objects in the Container
constexpr int kContainerX = 10, kContainerY = kBand, kContainerW = 460, kContainerH = 260;
constexpr int kGridTop = kContainerY + kContainerH + 10;  // where the loose objects start

// The project: a Container of kInside buttons, then `objects - kInside - 1`
// simple objects in rows of kColumns, 45 x 25 pixels apart; `notes`
// hand-written lines in a procedure of their own after the window's.
std::string projectSource(int objects, int notes) {
    const char* calls[] = {"ButtonGadget(#Button_%d, %d, %d, 40, 20, \"OK\")",
                           "StringGadget(#String_%d, %d, %d, 40, 20, \"text\")",
                           "TextGadget(#Text_%d, %d, %d, 40, 20, \"Label\")",
                           "CheckBoxGadget(#CheckBox_%d, %d, %d, 40, 20, \"Check\")"};
    const char* names[] = {"#Button_%d", "#String_%d", "#Text_%d", "#CheckBox_%d"};
    const int loose = objects - kInside - 1;
    char buffer[256];
    std::string enumeration = "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\n\r\nEnumeration\r\n  #Container_0\r\n";
    for (int i = 0; i < kInside; ++i) enumeration += "  #Inside_" + std::to_string(i) + "\r\n";
    for (int i = 0; i < loose; ++i) {
        std::snprintf(buffer, sizeof buffer, names[i % 4], i);
        enumeration += "  " + std::string(buffer) + "\r\n";
    }
    enumeration += "EndEnumeration\r\n\r\n";
    const int rows = (loose + kColumns - 1) / kColumns;
    std::snprintf(buffer, sizeof buffer,
                  "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, %d, %d, "
                  "\"Window 0\", #KX_Window_SystemMenu | #KX_Window_TitleBar)\r\n",
                  kColumns * 45 + 20, kGridTop + rows * 25 + 20);
    std::string window = buffer;
    std::snprintf(buffer, sizeof buffer, "    ContainerGadget(#Container_0, %d, %d, %d, %d)\r\n", kContainerX,
                  kContainerY, kContainerW, kContainerH);
    window += buffer;
    for (int i = 0; i < kInside; ++i) {
        std::snprintf(buffer, sizeof buffer, "      ButtonGadget(#Inside_%d, %d, %d, 40, 20, \"In\")\r\n", i,
                      5 + (i % 10) * 45, 5 + (i / 10) * 25);
        window += buffer;
    }
    window += "    CloseGadgetList()\r\n";
    for (int i = 0; i < loose; ++i) {
        std::snprintf(buffer, sizeof buffer, calls[i % 4], i, 10 + (i % kColumns) * 45, kGridTop + (i / kColumns) * 25);
        window += "    " + std::string(buffer) + "\r\n";
    }
    window += "  EndIf\r\nEndProcedure\r\n\r\n";
    std::string handWritten;
    if (notes > 0) {
        handWritten = "Procedure Tally()\r\n";
        for (int i = 0; i < notes - 2; ++i)
            handWritten += "  Total = Total + " + std::to_string(i) + " ; running sum\r\n";
        handWritten += "EndProcedure\r\n\r\n";
    }
    return enumeration + window + handWritten +
           "Open_Window_0()\r\n\r\nRepeat\r\n  Event = WaitWindowEvent()\r\nUntil Event = "
           "#KX_Event_CloseWindow\r\n\r\nEnd\r\n";
}

// Counts every event the application delivers, to tell when nothing is
// left to do.
class EventCounter : public QObject {
public:
    long long delivered = 0;
    bool eventFilter(QObject*, QEvent*) override {
        ++delivered;
        return false;
    }
};

EventCounter& counter() {
    static EventCounter* made = [] {
        auto* c = new EventCounter;
        QCoreApplication::instance()->installEventFilter(c);
        return c;
    }();
    return *made;
}

// Until a whole turn of the event loop delivers nothing: posted events
// (the repaint manager's update requests among them, so the paint is done)
// and zero timers included.
void settle() {
    EventCounter& c = counter();
    for (int turns = 0; turns < 1000; ++turns) {
        const long long before = c.delivered;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (c.delivered == before) return;
    }
}

struct Config {
    int objects;
    int notes;
    bool mdi;
    std::string label() const {
        return "objects:" + std::to_string(objects) + (notes ? "/lines:100000" : "") + (mdi ? "/mdi" : "/panel");
    }
};

// One designer with the project open, made once per configuration and
// kept while that configuration's cases run.
class Session {
public:
    explicit Session(const Config& config) : m_config(config) {
        Settings settings = defaultSettings(1280, 1024);
        settings.useMDI = config.mdi ? 1 : 0;
        settings.mainWindow = {0, 0, 1200, 900};
        // The Code Viewer's window below the design window's title bar.
        settings.editorWindow = {500, 300, 500, 400};
        saveSettings(m_dir.path().toStdString(), settings, Catalog::builtIn().entries, {});
        m_path = m_dir.filePath(QStringLiteral("big.kx")).toStdString();
        QFile file(QString::fromStdString(m_path));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(projectSource(config.objects, config.notes)));
        file.close();
        open();
    }

    // Opens the project afresh in a new designer, out of the timing.
    void open() {
        m_designer.reset();
        settle();
        m_designer = std::make_unique<Designer>(m_dir.path().toStdString());
        m_designer->start(m_path);
        if (!QTest::qWaitForWindowExposed(&m_designer->mainWindow())) std::fprintf(stderr, "the main window never showed\n");
        // Without a window manager (a bare virtual X server) nothing makes
        // the window active, and an inactive window's child windows take no
        // focus, so a click would not bring one forward.
        m_designer->mainWindow().activateWindow();
        if (!QTest::qWaitForWindowActive(&m_designer->mainWindow()))
            std::fprintf(stderr, "the main window never became active\n");
        settle();
        const int number = m_designer->project().model().currentWindowNumber;
        m_surface = m_designer->mainWindow().designArea()->canvas(number)->findChild<DesignSurface*>();
    }

    Designer& designer() { return *m_designer; }
    Project& project() { return m_designer->project(); }
    DesignSurface* surface() { return m_surface; }
    const Config& config() const { return m_config; }

    // The centre of the loose object in that row and column.
    static QPoint objectAt(int row, int column) {
        return QPoint(10 + column * 45 + 20, kGridTop + row * 25 + 10);
    }
    Project::Line line(const std::string& constant) {
        const auto& lines = project().model().lines;
        for (auto it = lines.begin(); it != lines.end(); ++it)
            if (it->isObject && it->constant == constant) return it;
        return lines.end();
    }
    void click(QPoint at) {
        QTest::mouseClick(m_surface, Qt::LeftButton, {}, at);
        settle();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(m_surface, Qt::Key(key), modifiers);
    }

private:
    Config m_config;
    QTemporaryDir m_dir;
    std::string m_path;
    std::unique_ptr<Designer> m_designer;
    DesignSurface* m_surface = nullptr;
};

std::unique_ptr<Session>& currentSession() {
    static std::unique_ptr<Session> session;
    return session;
}

Session& session(const Config& config) {
    auto& s = currentSession();
    if (!s || s->config().objects != config.objects || s->config().notes != config.notes ||
        s->config().mdi != config.mdi) {
        s.reset();
        settle();
        s = std::make_unique<Session>(config);
    }
    return *s;
}

// The number of lines, to check that a timed edit did what it is named for.
std::size_t lineCount(Session& s) { return s.project().model().lines.size(); }
void expect(benchmark::State& state, bool done, const char* what) {
    if (!done) state.SkipWithError(what);
}

// Times what `input` posts, until everything it caused is done.
template <typename Input>
void timeInput(benchmark::State& state, Input input) {
    const auto start = Clock::now();
    input();
    settle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

using Case = std::function<void(Session&, benchmark::State&, int repetition)>;

void selectByClick(Session& s, benchmark::State& state, int rep) {
    timeInput(state, [&] { QTest::mouseClick(s.surface(), Qt::LeftButton, {}, Session::objectAt(2, 1 + rep % 2)); });
}

void hover(Session& s, benchmark::State& state, int rep) {
    timeInput(state, [&] { QTest::mouseMove(s.surface(), Session::objectAt(6, 3) + QPoint(rep % 2 ? 3 : -3, 0)); });
}

void dragMove(Session& s, benchmark::State& state, int rep) {
    const QPoint home = Session::objectAt(4, 4);
    const QPoint away = home + QPoint(0, 10);  // one grid step: the band below is free
    const QPoint from = rep % 2 ? away : home, to = rep % 2 ? home : away;
    s.click(from);
    timeInput(state, [&] {
        QTest::mousePress(s.surface(), Qt::LeftButton, {}, from);
        QTest::mouseMove(s.surface(), (from + to) / 2);
        QTest::mouseMove(s.surface(), to);
        QTest::mouseRelease(s.surface(), Qt::LeftButton, {}, to);
    });
}

void nudge(Session& s, benchmark::State& state, int rep) {
    if (rep == 0 || !s.project().model().lines.hasCurrent()) s.click(Session::objectAt(3, 3));
    timeInput(state, [&] { s.key(rep % 2 ? Qt::Key_Up : Qt::Key_Down); });
}

void drawObject(Session& s, benchmark::State& state, int) {
    const std::size_t before = lineCount(s);
    timeInput(state, [&] {
        QTest::mousePress(s.surface(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(s.surface(), QPoint(50, 35));
        QTest::mouseMove(s.surface(), QPoint(80, 50));
        QTest::mouseRelease(s.surface(), Qt::LeftButton, {}, QPoint(80, 50));
    });
    expect(state, lineCount(s) > before, "nothing was drawn");
    s.project().undo();
    settle();
}

void typeInto(Session& s, benchmark::State& state, int rep, QLineEdit* PropertiesPanel::Fields::*field) {
    const auto line = s.line("#Button_104");
    if (!line->selected || !s.project().model().lines.hasCurrent() || s.project().model().lines.current() != line)
        s.click(Session::objectAt(2, 4));
    QLineEdit* edit = s.designer().propertiesPanel().fields().*field;
    if (rep % 2 == 0) edit->end(false);
    const std::string before = s.project().fileBytes();
    timeInput(state, [&] {
        if (rep % 2 == 0)
            QTest::keyClick(edit, Qt::Key_Z);
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
    });
    expect(state, s.project().fileBytes() != before, "the typing changed nothing");
}

void typeCaption(Session& s, benchmark::State& state, int rep) { typeInto(s, state, rep, &PropertiesPanel::Fields::text); }
void typeName(Session& s, benchmark::State& state, int rep) { typeInto(s, state, rep, &PropertiesPanel::Fields::name); }

void deleteOne(Session& s, benchmark::State& state, int) {
    s.click(Session::objectAt(5, 7));
    const std::size_t before = lineCount(s);
    timeInput(state, [&] { s.key(Qt::Key_Delete); });
    expect(state, lineCount(s) < before, "nothing was deleted");
    s.project().undo();
    settle();
}

void deleteContainer(Session& s, benchmark::State& state, int) {
    s.project().deselectAll();
    s.project().select(s.line("#Container_0"), false);
    settle();
    const std::size_t before = lineCount(s);
    timeInput(state, [&] { s.key(Qt::Key_Delete); });
    expect(state, lineCount(s) + kInside < before, "the Container was not deleted");
    s.project().undo();
    settle();
}

void undo(Session& s, benchmark::State& state, int) {
    s.click(Session::objectAt(7, 7));
    s.key(Qt::Key_Down);
    settle();
    const std::string before = s.project().fileBytes();
    timeInput(state, [&] { s.key(Qt::Key_Z, Qt::ControlModifier); });
    expect(state, s.project().fileBytes() != before, "nothing was undone");
}

void redo(Session& s, benchmark::State& state, int) {
    s.click(Session::objectAt(8, 8));
    s.key(Qt::Key_Down);
    settle();
    s.project().undo();
    settle();
    const std::string before = s.project().fileBytes();
    timeInput(state, [&] { s.key(Qt::Key_Y, Qt::ControlModifier); });
    expect(state, s.project().fileBytes() != before, "nothing was redone");
    s.project().undo();
    settle();
}

void paste50(Session& s, benchmark::State& state, int) {
    s.project().deselectAll();
    for (int i = 0; i < 50; ++i) s.project().select(s.line("#Button_" + std::to_string(200 + 4 * i)), false);
    settle();
    s.key(Qt::Key_C, Qt::ControlModifier);
    settle();
    const std::size_t before = lineCount(s);
    timeInput(state, [&] { s.key(Qt::Key_V, Qt::ControlModifier); });
    expect(state, lineCount(s) >= before + 50, "nothing was pasted");
    s.project().undo();
    settle();
}

void save(Session& s, benchmark::State& state, int rep) {
    s.click(Session::objectAt(9, 9));
    s.key(rep % 2 ? Qt::Key_Up : Qt::Key_Down);
    settle();
    timeInput(state, [&] { s.key(Qt::Key_S, Qt::ControlModifier); });
}

void firstClick(Session& s, benchmark::State& state, int) {
    s.open();
    timeInput(state, [&] { QTest::mouseClick(s.surface(), Qt::LeftButton, {}, Session::objectAt(2, 2)); });
}

// Brings the Code Viewer forward (out of the timing) and times going back
// to the design window by a click on its tab or its title bar.
void switchBack(Session& s, benchmark::State& state, int) {
    DesignArea* area = s.designer().mainWindow().designArea();
    const int number = s.project().model().currentWindowNumber;
    if (area->layout() == DesignLayout::Panel) {
        QTabBar* bar = static_cast<PanelDesignArea*>(area)->tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        settle();
        timeInput(state, [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center()); });
    } else {
        auto* mdi = static_cast<MdiDesignArea*>(area);
        QWidget* viewer = mdi->windowFrame(kCodeViewerWindowNumber);
        QTest::mouseClick(viewer, Qt::LeftButton, {}, QPoint(viewer->width() / 2, 8));
        settle();
        if (area->currentWindowNumber() != 0) {
            // A figure for a click that switched nothing would be no figure.
            state.SkipWithError("the Code Viewer did not come forward");
            state.SetIterationTime(0);
            return;
        }
        QWidget* frame = mdi->windowFrame(number);
        timeInput(state, [&] { QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(60, 8)); });
    }
    if (area->currentWindowNumber() != number) state.SkipWithError("the design window did not come back");
}

// 500 loose objects selected (every other one), the last of them leading;
// Ctrl+Shift+L aligns their left edges, and undo puts them back untimed.
void arrange500(Session& s, benchmark::State& state, int) {
    s.project().deselectAll();
    const auto& lines = s.project().model().lines;
    int chosen = 0, seen = 0;
    for (auto it = lines.begin(); it != lines.end() && chosen < 500; ++it)
        if (it->isObject && it->parentId == 0 && it->kind != GadgetKind::Container && seen++ % 2 == 0) {
            s.project().select(it, false);
            ++chosen;
        }
    settle();
    const std::size_t steps = s.project().history().position();
    timeInput(state, [&] { s.key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier); });
    expect(state, s.project().history().position() > steps, "nothing was aligned");
    s.project().undo();
    settle();
}

// The same edit with the Objects tab in front, so that the tree is in
// sight and follows every step as it happens (brought forward and sent back
// out of the timing).
Case withObjectsInSight(Case run) {
    return [run](Session& s, benchmark::State& state, int rep) {
        PropertiesPanel& panel = s.designer().propertiesPanel();
        panel.setCurrentWidget(panel.objectsPage());
        settle();
        run(s, state, rep);
        panel.setCurrentIndex(0);
        settle();
    };
}

struct NamedCase {
    const char* name;
    Case run;
    int repetitions;
};

const std::vector<NamedCase>& cases() {
    static const std::vector<NamedCase> all = {
        {"SelectByClick", selectByClick, 5},  {"Hover", hover, 5},
        {"DragMove", dragMove, 5},            {"NudgeByKey", nudge, 5},
        {"DrawObject", drawObject, 5},        {"TypeCaptionCharacter", typeCaption, 6},
        {"TypeNameCharacter", typeName, 6},   {"DeleteOne", deleteOne, 5},
        {"DeleteContainerOf100", deleteContainer, 3}, {"Undo", undo, 5},
        {"Redo", redo, 5},                    {"Paste50", paste50, 3},
        {"Save", save, 5},                    {"FirstClickAfterOpening", firstClick, 3},
        {"SwitchBackFromCodeViewer", switchBack, 5},
        {"Arrange500", arrange500, 3},
        {"DrawObjectObjectsInSight", withObjectsInSight(drawObject), 5},
        {"DeleteOneObjectsInSight", withObjectsInSight(deleteOne), 5},
        {"DeleteContainerOf100ObjectsInSight", withObjectsInSight(deleteContainer), 3},
        {"Paste50ObjectsInSight", withObjectsInSight(paste50), 3},
        {"TypeNameCharacterObjectsInSight", withObjectsInSight(typeName), 6},
    };
    return all;
}

void registerAll() {
    const std::vector<Config> configs = {{1000, 0, false},  {5000, 0, false},  {20000, 0, false}, {5000, 95000, false},
                                         {1000, 0, true},   {5000, 0, true},   {20000, 0, true},  {5000, 95000, true}};
    const int wanted = qEnvironmentVariableIntValue("FW_BENCH_REPETITIONS");
    // Configuration outermost: one designer lives at a time.
    for (const Config& config : configs)
        for (const NamedCase& c : cases()) {
            const std::string name = std::string("BM_") + c.name + "/" + config.label();
            benchmark::RegisterBenchmark(name.c_str(),
                                         [config, run = c.run, repetition = std::make_shared<int>(0)](
                                             benchmark::State& state) {
                                             Session& s = session(config);
                                             // Cases alternate their direction by it, so that the
                                             // project ends as it began.
                                             for (auto _ : state) run(s, state, (*repetition)++);
                                         })
                ->UseManualTime()
                ->Iterations(1)
                ->Repetitions(wanted > 0 ? wanted : c.repetitions)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
        }
}

}  // namespace

int main(int argc, char** argv) {
    return fw::bench::runWidgetBenchmarks(argc, argv, registerAll, [] { currentSession().reset(); });
}
