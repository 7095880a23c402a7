#include "gui/shell/designer.h"

#include "core/design/change_record.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>

#include "core/design/change_record.h"
#include "core/model/kind_table.h"
#include "core/model/line_index.h"
#include "core/files/edit_text.h"
#include "core/files/language_text.h"
#include "core/files/save_names.h"
#include "core/files/settings.h"
#include "gui/shell/shipped_catalogs.h"
#include "gui/shell/geometry_report.h"
#include "gui/shell/instance_link.h"
#include "gui/design/design_surface.h"
#include "gui/design/surface_commands.h"
#include "gui/text_convert.h"
#include "gui/ui_text.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/code_only_button.h"
#include "gui/workbench/code_viewer.h"
#include "gui/shell/recovery_keeper.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/properties_panel.h"

namespace fw::gui {

namespace {

// The available geometry leaves out taskbars and docks. The fixed size stands in when there is no
// screen at all.
QSize desktopSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1280, 1024);
}

}  // namespace

// Only stores what it is given; windows and project are made in start().
Designer::Designer(std::string folder, DesignerOptions options) : m_options(std::move(options)) {
    m_state.folder = std::move(folder);
}

Designer::~Designer() {
    // A clean end removes the recovery copy before the window goes.
    m_recovery.reset();
    // The previews live inside the main window; the registry only points at them.
    m_commands.reset();
    m_mainWindow.reset();
}

namespace {

// The shipped translation of the language the user's environment asks for
// messages in, the way the C library chooses it (LC_ALL, then LC_MESSAGES,
// then LANG); "" when it is none of them.
std::string usersLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) return languageOfLocale(value.toStdString());
    }
    return {};
}

}  // namespace

bool Designer::start(const std::string& projectFile) {
    const QSize desktop = desktopSize();
    m_state.shippedCatalogsFolder = shippedCatalogsFolder();
    m_state.start = startUp(m_state.folder, StartUpWrites::Allowed, desktop.width(), desktop.height(),
                            m_state.shippedCatalogsFolder, usersLanguage());
    Settings& settings = m_state.settings();
    m_toolkit.setTexts(&m_state.start.texts);
    m_qtTranslations.apply(settings.currentLanguage);
    m_state.layout = settings.useMDI ? DesignLayout::Mdi : DesignLayout::Panel;
    m_state.surface.grid = settings.defaultGridSize > 0 ? settings.defaultGridSize : 10;
    m_state.surface.snap = settings.snapToGrid != 0;
    m_state.surface.panelLayout = m_state.layout == DesignLayout::Panel;
    m_state.surface.tabStripHeight = m_toolkit.panelTabStripHeight();
    m_state.surface.comboClosedHeight = QComboBox().sizeHint().height();

    m_project = std::make_unique<Project>(m_toolkit, *this);
    m_project->applyStartUp(m_state.start, m_state.layout == DesignLayout::Mdi);
    m_project->setColumnWord(m_state.texts()[TextId::ColumnWord]);
    m_files = std::make_unique<FileCommands>(*m_project, settings, this);
    m_files->setWindowWord(m_state.texts()[TextId::WindowWord]);
    // Instances in one working folder see each other's recovery copies.
    m_files->setInstances(m_state.folder, currentInstanceId());
    m_instanceLink = new InstanceLink(currentInstanceId(), this);
    connect(m_instanceLink, &InstanceLink::showRequested, this, &Designer::comeForward);
    m_surfaceCommands = std::make_unique<SurfaceCommands>(*m_project, m_state);

    // The main window at its stored place, or maximized on a first start.
    m_mainWindow = std::make_unique<MainWindow>(MainWindowSetup::fromSettings(settings, m_state.layout),
                                                m_state.texts());
    const WindowRect& stored = settings.mainWindow;
    if (stored.x != kUnsetPosition && stored.y != kUnsetPosition) m_mainWindow->move(stored.x, stored.y);
    if (stored.width > 0 && stored.height > 0) m_mainWindow->resize(stored.width, stored.height);
    const bool maximized = m_state.start.settingsLoad.openMaximized;
    if (maximized)
        m_mainWindow->showMaximized();
    else
        m_mainWindow->show();
    if (maximized) {
        // A first start keeps what it found at once.
        const QRect frame = m_mainWindow->geometry();
        settings.mainWindow = {frame.x(), frame.y(), frame.width(), frame.height()};
        writeSettingsNow();
    }

    m_factory = std::make_unique<PreviewFactory>(m_registry, m_toolkit, m_state.texts());
    m_factory->setGrid(&m_mainWindow->designArea()->grid());
    m_toolkit.setPreviews(&m_registry);

    m_viewer = new CodeViewer(m_state.start.ideColours);
    const WindowRect& viewerRect = settings.editorWindow;
    m_mainWindow->designArea()->setCodeViewer(m_viewer,
                                              QRect(viewerRect.x, viewerRect.y, viewerRect.width, viewerRect.height));
    connectFurniture();
    connectPropertiesPanel();
    m_codeOnly = new CodeOnlyButton(m_mainWindow.get());
    m_mainWindow->statusBar()->addPermanentWidget(m_codeOnly);
    connect(m_codeOnly, &CodeOnlyButton::lineChosen, this, &Designer::showCodeLine);
    connect(this, &Designer::selectionNeedsShowing, this, &Designer::refreshHandles);
    armTool(code(GadgetKind::Button));
    m_commands = std::make_unique<CommandDispatch>(*this);
    // The Objects viewer's own window, from the menu, and its popup.
    connect(m_commands.get(), &CommandDispatch::objectsViewerDetachRequested, m_objects, [this](bool detached) {
        if (detached && m_state.layout == DesignLayout::Mdi)
            m_objects->detach();
        else
            m_objects->dock();
    });
    connect(m_objects, &ObjectsViewer::detachedChanged, m_commands.get(), &CommandDispatch::objectsViewerMoved);
    connect(m_mainWindow->designArea(), &DesignArea::windowCloseRequested, m_objects, &ObjectsViewer::windowClosed);
    connect(m_objects, &ObjectsViewer::popupRequested, this, [this](const QPoint& at) { m_commands->showPopupMenu(at); });
    reportGeometryWhenAsked(*m_mainWindow);

    if (!projectFile.empty()) m_files->openStartFile(projectFile);
    if (m_files->handedToOtherInstance()) return false;
    if (projectFile.empty() || m_files->declinedLastOpen()) m_project->newProject(m_state.folder, settings);
    titleChanged(m_files->title());
    // A Code Viewer without a place of its own would start small, under the
    // first design window.
    if (viewerRect.x == kUnsetPosition || viewerRect.y == kUnsetPosition)
        if (auto* mdi = qobject_cast<MdiDesignArea*>(m_mainWindow->designArea())) mdi->placeCodeViewerBesideWindows();

    // Start-up set an outdated settings file aside: the user is told why
    // the settings are the defaults again, once, over the main window.
    if (m_state.start.settingsVersion == SettingsVersion::MovedAside) m_toolkit.ask(Question::SettingsSetAside, {});

    m_recovery = std::make_unique<RecoveryKeeper>(*this, m_options.recoveryQuietTime, m_options.recoveryLongestWait);
    if (m_options.recoveryChooser) m_recovery->setChooser(m_options.recoveryChooser);
    m_recovery->offerCopies();
    return true;
}

// Ends the recovery keeper as the destructor does. When both run, the second reset finds nothing
// left to do.
void Designer::endBeforeExit() { m_recovery.reset(); }

void Designer::connectFurniture() {
    connect(m_mainWindow.get(), &MainWindow::toolCommand, this, &Designer::onToolCommand);
    // Another program may have written the file meanwhile; asked once the
    // activation is over, as the question's box activates windows too.
    connect(
        m_mainWindow.get(), &MainWindow::activated, this, [this] { m_files->checkFileOnDisk(); },
        Qt::QueuedConnection);
    // Opened as Open would, with the question about unsaved changes first;
    // queued, so that the file manager's drag ends before any question.
    connect(
        m_mainWindow.get(), &MainWindow::projectFileDropped, this,
        [this](const QString& path) { m_files->openProjectCommand(pathFromQString(path)); },
        Qt::QueuedConnection);
    DesignArea* area = m_mainWindow->designArea();
    connect(area, &DesignArea::windowActivated, this, &Designer::onWindowActivated);
    connect(area, &DesignArea::windowGeometryChanged, this, &Designer::onWindowGeometryChanged);
    connect(m_mainWindow.get(), &MainWindow::mainWindowMoved, this, [this](const QPoint& at) {
        if (m_mainWindow->isMaximized() || m_mainWindow->isMinimized()) return;
        m_state.settings().mainWindow.x = at.x();
        m_state.settings().mainWindow.y = at.y();
    });
    connect(m_mainWindow.get(), &MainWindow::mainWindowSized, this, [this](const QSize& size) {
        if (m_mainWindow->isMaximized() || m_mainWindow->isMinimized()) return;
        m_state.settings().mainWindow.width = size.width();
        m_state.settings().mainWindow.height = size.height();
    });
    connect(m_mainWindow.get(), &MainWindow::leftColumnResized, this,
            [this](int width) { m_state.settings().propertiesMenuWidth = width; });
    connect(m_mainWindow.get(), &MainWindow::toolboxResized, this,
            [this](int width) { m_state.settings().gadgetButtonFrame3DWidth = width; });
}

// The properties panel fills the left column under the toolbox; the
// Objects viewer starts in its own window when the settings ask for it.
void Designer::connectPropertiesPanel() {
    QWidget* host = m_mainWindow->propertiesPanelHost();
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    m_properties = new PropertiesPanel(*this, host);
    layout->addWidget(m_properties);
    // The left column is never narrower than the panel's texts need.
    m_properties->ensurePolished();
    m_mainWindow->setMinimumLeftColumnWidth(m_properties->neededWidth());
    connect(m_properties, &PropertiesPanel::neededWidthChanged, m_mainWindow.get(),
            &MainWindow::setMinimumLeftColumnWidth);
    m_objects = new ObjectsViewer(*this, *m_properties);
    m_toolkit.setObjectsViewer(m_objects);
    connect(this, &Designer::selectionNeedsShowing, m_properties, [this] {
        m_properties->showSubject();
        m_objects->followSelection();
    });
    if (m_state.layout == DesignLayout::Mdi && m_state.settings().objectWindow) m_objects->detach();
}

// Works without a main window, which then counts as not maximized, but not without a project.
void Designer::writeSettingsNow() {
    LiveWindows live;
    live.mainMaximized = m_mainWindow && m_mainWindow->isMaximized();
    saveSettings(m_state.folder, m_state.settings(), m_project->model().catalog.entries, live);
}

void Designer::applyLanguage() {
    m_qtTranslations.apply(m_state.settings().currentLanguage);
    if (m_commands) m_commands->applyTexts();
    if (m_properties) m_properties->retranslate();
    refreshCodeOnlyLines();
}

// Releases the old button only when the tool really changes: with 74 armed, arming 80 releases 74
// and presses 80, while arming 74 again just presses it.
void Designer::armTool(int tool) {
    ToolButtonList& buttons = m_mainWindow->toolButtons();
    if (m_state.armedTool != tool) buttons.releaseToolButton(m_state.armedTool);
    m_state.armedTool = tool;
    buttons.pressToolButton(tool);
}

void Designer::onToolCommand(int id) {
    if (m_commands)
        m_commands->toolClicked(id);
    else if (const KindInfo* kind = findKind(kindFromCode(id)); (kind && kind->onToolbox) || id == kSelectionTool)
        armTool(id);
}

void Designer::onWindowActivated(int number) {
    // The selection is cleared while its own window is still the current one.
    m_project->deselectAll();
    m_project->setCurrentWindow(number);
}

void Designer::onWindowGeometryChanged(int number, const QRect& geometry) {
    m_project->deselectAll();
    if (const unsigned drag = m_mainWindow->designArea()->frameDrag(number))
        m_project->setMergeKey("frame drag " + std::to_string(drag) + " of window " + std::to_string(number));
    if (m_project->setWindowGeometry(number, int16_t(geometry.x()), int16_t(geometry.y()),
                                     int16_t(geometry.width()), int16_t(geometry.height())))
        return;
    const Project::Refusal& refusal = m_project->refusal();
    if (refusal.fields == 0) return;
    // The file gives that side of the window as code: the window goes back
    // to what the file says, once the resize that is under way has ended,
    // and the status bar tells why.
    QTimer::singleShot(0, this, [this, number] { windowGeometryChanged(number); });
    const QString why = uiText(m_state.texts(), editText(EditText::WrittenAsCode, m_state.settings().currentLanguage));
    m_mainWindow->statusBar()->showMessage(why + QStringLiteral(" ") + toQString(refusal.written));
}

// ---------------------------------------------------------------- previews

const DesignLine& Designer::lineAt(std::size_t index) const {
    const auto& lines = m_project->model().lines;
    // Walk from the nearer end.
    if (index < lines.size() / 2) return *std::next(lines.begin(), std::ptrdiff_t(index));
    // Of 10 lines, index 7 is reached by 3 steps back from the end and index 2 by 2 steps forward.
    // The index must be below the number of lines: equal to it, the walk would stop at end(),
    // which is no line.
    return *std::prev(lines.end(), std::ptrdiff_t(lines.size() - index));
}

QWidget* Designer::previewOf(const DesignLine& line) {
    if (QWidget* live = m_registry.widget(line.widget)) return live;
    if (!m_factory || !m_factory->relays().hasWaiting() || line.parentId == 0) return nullptr;
    // Asked for by name, a preview waiting out of sight is wanted: the
    // relays on its way are made as if in sight, from the nearest container
    // around it that has a live host.
    const LineIndex index(m_project->model());
    std::set<int32_t> around;
    int32_t nearestLive = 0;
    for (int32_t at = line.parentId; at != 0 && around.insert(at).second;) {
        const DesignLine* container = index.container(at);
        if (!container) break;
        if (!nearestLive && m_registry.widget(container->hostWidget)) nearestLive = at;
        at = container->parentId;
    }
    if (!nearestLive) return nullptr;
    m_factory->relays().setWanted(std::move(around));
    makePreviewsInside(index, {nearestLive});
    m_factory->relays().setWanted({});
    return m_registry.widget(line.widget);
}

// Stores the numbers of a new preview in the model. One result can cover several lines, as a Panel
// brings its pages and a Splitter its children.
void Designer::recordPreview(const DesignLine& line, const PreviewResult& result) {
    m_project->recordPreview(line, {result.widget, result.hostWidget, result.splitFirstWidget,
                                    result.splitSecondWidget});
    // A tab page has no widget number of its own, only the host its children are placed in, so the
    // other three stay 0.
    for (const TabPagePreview& page : result.tabPages)
        if (page.tab) m_project->recordPreview(*page.tab, {0, page.hostWidget, 0, 0});
    // Recursive, because a child can itself be a Splitter or a Panel with parts to record. Without
    // these numbers makePreview would not see that the child exists and would make it twice.
    for (const SplitChildPreview& child : result.splitChildren)
        if (child.line) recordPreview(*child.line, child.preview);
}

void Designer::makePreview(const DesignLine& line) {
    // Tabs and columns are parts of their Panel or ListIcon and get no preview of their own.
    if (!line.isObject || line.kind == GadgetKind::PanelTab || line.kind == GadgetKind::ListIconColumn) return;
    // A Splitter made earlier may have made this child already.
    if (m_registry.widget(line.widget)) return;
    recordPreview(line, m_factory->createPreview(m_project->model(), line));
}

void Designer::rebuildPreview(const DesignLine& line) {
    const DesignModel& model = m_project->model();
    // An object that holds nothing and is no Splitter's child is remade
    // alone: no walk over a list of thousands of lines for each one pasted.
    if (line.containerId == 0 && !line.splitChild) {
        if (line.widget) m_factory->removePreview(line.widget);
        const LinesHeld held(*m_factory);
        makePreview(line);
        return;
    }
    // The line and everything inside it, in list order: removing its widget
    // takes their widgets with it.
    std::vector<const DesignLine*> again;
    std::set<int32_t> containers;
    bool found = false;
    const DesignLine* splitter = nullptr;
    // Only a container has lines inside it: for any other object the walk
    // down the whole list would find nothing but the line itself.
    if (line.containerId == 0) again.push_back(&line);
    for (const DesignLine& l : model.lines) {
        if (line.containerId == 0) break;
        if (&l == &line) {
            found = true;
            again.push_back(&l);
            if (l.containerId) containers.insert(l.containerId);
            continue;
        }
        if (!found) continue;
        if (l.windowNumber == line.windowNumber && l.parentId != 0 && containers.count(l.parentId)) {
            again.push_back(&l);
            if (l.containerId && l.kind != GadgetKind::CloseGadgetList) containers.insert(l.containerId);
        }
    }
    // A Splitter's child lives in the Splitter: the Splitter takes it back.
    if (line.splitChild)
        for (const DesignLine& l : model.lines)
            if (l.kind == GadgetKind::Splitter && l.windowNumber == line.windowNumber &&
                (l.splitFirst == line.constant || l.splitSecond == line.constant))
                splitter = &l;
    if (line.widget) m_factory->removePreview(line.widget);
    const LinesHeld held(*m_factory);
    for (const DesignLine* l : again) {
        if (l != &line && m_registry.widget(l->widget)) continue;
        if (l == &line || !m_registry.widget(l->widget)) makePreview(*l);
    }
    if (splitter) {
        if (splitter->widget) m_factory->removePreview(splitter->widget);
        makePreview(*splitter);
    }
}

void Designer::relaysMayHaveMoved() {
    if (m_relaySyncQueued || !m_factory || m_factory->relays().empty()) return;
    m_relaySyncQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_relaySyncQueued = false;
            syncRelays();
        },
        Qt::QueuedConnection);
}

void Designer::syncRelays() {
    const std::vector<int32_t> inSight = m_factory->relays().sync(m_project->model());
    if (inSight.empty()) return;
    makePreviewsInside(LineIndex(m_project->model()), inSight);
}

void Designer::makePreviewsInside(const LineIndex& index, const std::vector<int32_t>& containers) {
    const LinesHeld held(*m_factory);
    m_factory->setIndex(&index);
    // Down the tree in list order, so that previews stack as opening
    // stacks them; a container whose host waits is not gone into.
    std::vector<const DesignLine*> stack;
    std::set<int32_t> entered;
    auto enter = [&](int32_t container) {
        if (!entered.insert(container).second) return;
        const auto children = index.children(container);
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(*child);
    };
    for (int32_t container : containers) {
        enter(container);
        while (!stack.empty()) {
            const DesignLine* line = stack.back();
            stack.pop_back();
            makePreview(*line);
            if (line->containerId == 0 || line->kind == GadgetKind::CloseGadgetList) continue;
            // A panel's tabs have no widget of their own: their pages do.
            if (line->kind == GadgetKind::Panel || m_registry.widget(line->hostWidget)) enter(line->containerId);
        }
    }
    m_factory->setIndex(nullptr);
}

void Designer::placePreview(const DesignLine& line) {
    QWidget* widget = m_registry.widget(line.widget);
    if (!widget) return;
    widget->setGeometry(previewGeometry(line, *widget));
    if (line.kind == GadgetKind::Panel) m_factory->resizeTabPages(line.widget, line.width, line.height);
}

void Designer::makeWindow(const DesignWindow& window) {
    DesignArea* area = m_mainWindow->designArea();
    Canvas* canvas = area->addWindow(window.number, toQString(window.title), window.x, window.y, window.width,
                                     window.height);
    m_project->recordCanvas(window, m_registry.add(canvas), 0);
    auto* surface = new DesignSurface(canvas, *m_project, m_state, *m_surfaceCommands, area);
    m_surfaces.emplace_back(surface);
    connect(surface, &DesignSurface::popupRequested, this, [this](const QPoint& at) {
        if (m_commands) m_commands->showPopupMenu(at);
    });
    connect(surface, &DesignSurface::windowSizing, this, [this](int number, const QSize& size) {
        // Width and Height follow the grip; the record takes the size on release.
        if (!m_properties || m_properties->subject() != PropertiesPanel::Subject::Window) return;
        for (const DesignWindow& w : m_project->model().windows)
            if (w.number == number && number == m_project->model().currentWindowNumber)
                m_properties->fillPropertyFields(w.x, w.y, size.width(), size.height(), w.title, w.constant, 0, 0, {},
                                                 {}, 0);
    });
    connect(surface, &DesignSurface::splitterRefused, this, [this] {
        m_mainWindow->statusBar()->showMessage(
            uiText(m_state.texts(), editText(EditText::SplitterNeedsTwo, m_state.settings().currentLanguage)));
    });
}

void Designer::refreshHandles() {
    // The selection sorted out by window at once: a project of thousands of
    // windows would otherwise ask for it once per window.
    std::unordered_map<int32_t, std::vector<const DesignLine*>> selected;
    for (DesignModel::ConstLineIter l : selectedLines(m_project->model())) selected[l->windowNumber].push_back(&*l);
    static const std::vector<const DesignLine*> none;
    for (const QPointer<DesignSurface>& surface : m_surfaces)
        if (surface) {
            auto found = selected.find(surface->windowNumber());
            surface->refreshHandles(found == selected.end() ? none : found->second);
        }
}

// ---------------------------------------------------------------- what the project announces

void Designer::projectReplaced() {
    // Showing the area again below shows the viewer too: it must not catch
    // up on steps of the project that went.
    m_viewer->forgetSteps();
    if (m_properties) m_properties->projectReplaced();
    DesignArea* area = m_mainWindow->designArea();
    // Built out of sight: tabs are laid out and previews shown once, at the
    // end, instead of after every insertion.
    const bool wasVisible = area->isVisible();
    area->hide();
    for (int number : area->windowNumbers()) area->removeWindow(number);
    m_surfaces.erase(std::remove(m_surfaces.begin(), m_surfaces.end(), nullptr), m_surfaces.end());
    const DesignModel& model = m_project->model();
    if (m_commands) m_commands->windowsLoaded(int(model.windows.size()));
    area->beginAddingWindows();
    for (const DesignWindow& window : model.windows) makeWindow(window);
    area->endAddingWindows();
    // Making the previews adds no line: the lookups may be indexed meanwhile.
    const LineIndex index(model);
    {
        const LinesHeld held(*m_factory);
        m_factory->setIndex(&index);
        for (const DesignLine& line : model.lines) makePreview(line);
        m_factory->setIndex(nullptr);
    }
    if (model.currentWindowNumber) area->showWindow(model.currentWindowNumber);
    if (wasVisible) area->show();
    m_viewer->refreshViewer(model.lines);
    refreshCodeOnlyLines();
    // Another project: its tree is made anew rather than compared with the last.
    if (m_objects) m_objects->rebuild();
    emit selectionNeedsShowing();
}

bool Designer::changeRecorded(const ChangeRecord& record) {
    // The same order as the announcements one at a time: previews first,
    // then the texts, the tree, the selection.
    const DesignModel& model = m_project->model();
    if (record.projectReplaced) {
        projectReplaced();
    } else {
        for (int32_t widget : record.previewsRemoved) m_factory->removePreview(widget);
        for (int32_t number : record.windowsAdded) windowAdded(number);
        for (int32_t number : record.windowsMoved) windowGeometryChanged(number);
        for (const DesignLine* line : record.objectsRemade) rebuildPreview(*line);
        for (const DesignLine* line : record.objectFonts)
            m_factory->applyPreviewFont(model, line->widget, line->kind, line->fontName, line->fontSize,
                                        line->fontStyle);
        for (const DesignLine* line : record.objectsMoved) placePreview(*line);
        for (const DesignLine* panel : record.panelPages)
            if (auto* tabs = qobject_cast<QTabWidget*>(m_registry.widget(panel->widget)))
                tabs->setCurrentIndex(panel->activeTab - 1);
        if (!record.objectsRemade.empty() || !record.objectsMoved.empty() || !record.panelPages.empty())
            relaysMayHaveMoved();
        for (int number : record.fontsAdded) fontAdded(number);
        for (const std::string& name : record.proceduresAdded) eventProcedureAdded(name);
        m_viewer->applyRecord(model.lines, record);
        if (record.linesCameOrWent()) refreshCodeOnlyLines();
        if (m_objects) m_objects->applyRecord(record);
    }
    if (record.selection) selectionChanged();
    if (record.windowTitles) windowTitleChanged();
    if (record.changedFlag) projectChanged(*record.changedFlag);
    if (record.edited) projectEdited();
    return true;
}

void Designer::windowAdded(int32_t windowNumber) {
    // The canvas has to be made before showWindow can bring it to the front.
    for (const DesignWindow& window : m_project->model().windows)
        if (window.number == windowNumber) makeWindow(window);
    m_mainWindow->designArea()->showWindow(windowNumber);
}

void Designer::windowGeometryChanged(int32_t windowNumber) {
    for (const DesignWindow& w : m_project->model().windows)
        if (w.number == windowNumber) m_mainWindow->designArea()->setWindowGeometry(w.number, w.x, w.y, w.width, w.height);
    // Whatever moved or sized the window (its title bar, its corner grip,
    // undo), the fields must show what the record now holds: the next edit
    // of any window field applies all of them, and stale numbers there
    // would move the window back.
    if (m_properties && m_properties->subject() == PropertiesPanel::Subject::Window &&
        m_project->model().currentWindowNumber == windowNumber)
        m_properties->showSubject();
}

void Designer::previewNeeded(std::size_t lineIndex) {
    rebuildPreview(lineAt(lineIndex));
    relaysMayHaveMoved();
}

void Designer::previewRemoved(int32_t widget) { m_factory->removePreview(widget); }

// Sets the font on the live widget, so neither its number nor its children have to be made again.
void Designer::previewFontChanged(std::size_t lineIndex) {
    const DesignLine& line = lineAt(lineIndex);
    m_factory->applyPreviewFont(m_project->model(), line.widget, line.kind, line.fontName, line.fontSize,
                                line.fontStyle);
}

void Designer::geometryChanged(std::size_t lineIndex) {
    placePreview(lineAt(lineIndex));
    relaysMayHaveMoved();
}

void Designer::panelPageChanged(std::size_t panelLineIndex) {
    const DesignLine& panel = lineAt(panelLineIndex);
    if (auto* tabs = qobject_cast<QTabWidget*>(m_registry.widget(panel.widget))) tabs->setCurrentIndex(panel.activeTab - 1);
    relaysMayHaveMoved();
}

// Refreshes a single line of the code, for changes of text only; linesChanged redoes the whole
// list.
void Designer::lineTextChanged(std::size_t lineIndex) {
    m_viewer->refreshViewerLine(m_project->model().lines, lineIndex);
}

void Designer::linesChanged() {
    m_viewer->refreshViewer(m_project->model().lines);
    // Only lines that come or go change what is kept as code only.
    refreshCodeOnlyLines();
}

void Designer::refreshCodeOnlyLines() {
    // The viewer counted them on its way over the list.
    if (m_codeOnly)
        m_codeOnly->refresh(m_project->model().lines, int(m_viewer->codeOnlyCount()),
                            m_state.settings().currentLanguage);
}

void Designer::showCodeLine(std::size_t lineIndex) {
    DesignArea* area = m_mainWindow->designArea();
    area->showWindow(area->layout() == DesignLayout::Mdi ? kCodeViewerWindowNumber : 0);
    m_viewer->showLine(lineIndex);
}

void Designer::objectTreeChanged() {
    // Heard only when a step comes announcement by announcement; the
    // record of a step renames or remakes the entries itself.
    if (m_objects) m_objects->rebuild();
}

void Designer::fontAdded(int fontNumber) {
    // The panel is created partway through start(), after the project, so it may not exist yet.
    if (m_properties) m_properties->fontAdded(fontNumber);
}

void Designer::eventProcedureAdded(const std::string& name) {
    if (m_properties) m_properties->eventProcedureAdded(name);
}

void Designer::windowTitleChanged() {
    // The announcement doesn't say which window changed, so every title is set again.
    for (const DesignWindow& w : m_project->model().windows)
        m_mainWindow->designArea()->setWindowTitle(w.number, toQString(w.title));
}

void Designer::selectionChanged() {
    const DesignModel& model = m_project->model();
    // Switches only when another window is in front. onWindowActivated clears the selection, so a
    // needless activation here could undo the very change being shown.
    if (model.currentWindowNumber && m_mainWindow->designArea()->currentWindowNumber() != model.currentWindowNumber)
        m_mainWindow->designArea()->showWindow(model.currentWindowNumber);
    m_viewer->selectCurrentLine(model.lines);
    emit selectionNeedsShowing();
}

void Designer::projectChanged(bool changed) {
    // FileCommands is made after the project, so an early announcement shows just the program's
    // name.
    titleChanged(m_files ? m_files->title() : std::string(kProgramTitle));
    emit changedFlag(changed);
}

void Designer::projectEdited() { emit edited(); }

void Designer::recentFilesChanged() {
    // The menu is built anew to take in the changed list; without a dispatcher there is no menu to
    // update.
    if (m_commands) m_commands->buildMainMenu();
}

bool Designer::showOtherInstance(const std::string& instanceId) { return InstanceLink::askToShow(instanceId); }

void Designer::comeForward() {
    if (!m_mainWindow) return;
    m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    emit cameForward();
}

void Designer::titleChanged(const std::string& title) {
    if (m_mainWindow) m_mainWindow->setWindowTitle(shownPath(title));
}

}  // namespace fw::gui
