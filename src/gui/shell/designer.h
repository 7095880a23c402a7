// The running designer: start-up in its order, the main window with its
// furniture and the Code Viewer, the open project, and what the GUI does
// when the project announces a change.
//
// Designer owns the toolkit services, the project's door, the preview
// registry and factory, and the main window. It is the project's listener:
// the model changes only through the door, the door tells the Designer what
// changed, and the Designer brings the previews, the design area and the
// Code Viewer up to date. The program's own state that is not the model
// (armed tool, grid, settings in memory) lives in AppState.
#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/commands/file_commands.h"
#include "core/design/project.h"
#include "core/design/surface.h"
#include "core/files/recovery.h"
#include "core/files/startup.h"
#include "core/toolkit.h"
#include "gui/design/preview_factory.h"
#include "gui/design/preview_registry.h"
#include "gui/qt_toolkit.h"
#include "gui/shell/qt_translations.h"
#include "gui/workbench/command_dispatch.h"
#include "gui/workbench/design_area.h"

namespace fw::gui {

class CodeOnlyButton;
class InstanceLink;
class CodeViewer;
class DesignSurface;
class MainWindow;
class SurfaceCommands;
class ObjectsViewer;
class PropertiesPanel;

// The armed tool is a kind's code or this, the selection tool's button.
constexpr int kSelectionTool = int(Command::SelectionTool);

// The program's state beside the model.
struct AppState {
    std::string folder;          // the working folder ("" is the current one)
    // The translations shipped with the program, for loadCatalog when a
    // language is chosen whose catalog the working folder lacks.
    std::string shippedCatalogsFolder;
    StartUp start;               // what start-up read; start.settings are the settings in memory
    DesignLayout layout = DesignLayout::Panel;
    int armedTool = code(GadgetKind::Button);  // a kind code, or kSelectionTool
    SurfaceSettings surface;
    bool handlesShown = false;
    int32_t dropTarget = 0;
    // The tab-order mode: clicks put objects in the order of the focus, one
    // undo step for the whole run; `last` names the object clicked last.
    struct TabOrderRun {
        bool active = false;
        int run = 0;
        std::string last;
        int32_t lastWindow = 0;
    } tabOrder;

    Settings& settings() { return start.settings; }
    const LanguageText& texts() const { return start.texts; }
};


class RecoveryKeeper;
enum class RecoveryChoice;

// How a designer keeps its recovery copies; tests shorten the waits and
// answer the restore question themselves.
struct DesignerOptions {
    std::chrono::milliseconds recoveryQuietTime{5000};
    std::chrono::milliseconds recoveryLongestWait{60000};
    std::function<RecoveryChoice(const RecoveryCopy&)> recoveryChooser;
};

class Designer : public QObject, public ModelListener, public FileCommandsListener {
    Q_OBJECT
public:
    explicit Designer(std::string folder, DesignerOptions options = {});
    ~Designer() override;

    // The start-up sequence up to the event loop: settings, language,
    // catalog, tables, main window (maximized on a first start, the settings
    // then written at once), furniture, Code Viewer, then the project named
    // (or a new one). False when the main window could not be made, or
    // when the file named is open in another instance with unsaved changes
    // and the user chose to switch to that one: this one then ends.
    bool start(const std::string& projectFile);
    // For a process that ends right after the event loop: does what a clean
    // end must leave done (the recovery copy goes). The widgets are then
    // best left to go with the process: taking thousands of previews apart
    // one by one only delays the exit.
    void endBeforeExit();

    AppState& state() { return m_state; }
    Project& project() { return *m_project; }
    FileCommands& files() { return *m_files; }
    MainWindow& mainWindow() { return *m_mainWindow; }
    CodeViewer& codeViewer() { return *m_viewer; }
    PreviewRegistry& previews() { return m_registry; }
    QtToolkit& toolkit() { return m_toolkit; }
    RecoveryKeeper& recovery() { return *m_recovery; }
    // The menus, keys and the dispatcher of every command id.
    CommandDispatch& commands() { return *m_commands; }
    // Nudge, Delete, Select all and Add item of the design surfaces, for the
    // menus and shortcuts.
    SurfaceCommands& surfaceCommands() { return *m_surfaceCommands; }
    // The properties panel and the Objects viewer.
    PropertiesPanel& propertiesPanel() { return *m_properties; }
    ObjectsViewer& objectsViewer() { return *m_objects; }
    // The status bar's word on the lines kept as code only.
    CodeOnlyButton& codeOnlyButton() { return *m_codeOnly; }
    // Brings the Code Viewer forward with the line of that index selected.
    void showCodeLine(std::size_t lineIndex);
    // The live preview of a line, or nullptr. A preview nested so deep that
    // it waits out of sight is made now.
    QWidget* previewOf(const DesignLine& line);

    // Arms a kind (its code) or the selection tool (kSelectionTool) and shows its
    // toolbox button pressed.
    void armTool(int tool);

    // The catalog of "CurrentLanguage" was loaded anew: the menus, the
    // toolbar, the properties panel, the Code Viewer's title, the status
    // bar and Qt's own texts (message box buttons, requesters) take it.
    void applyLanguage();
    const QtTranslations& qtTranslations() const { return m_qtTranslations; }

    // ModelListener
    void lineTextChanged(std::size_t lineIndex) override;
    void linesChanged() override;
    void objectTreeChanged() override;
    void previewNeeded(std::size_t lineIndex) override;
    void previewRemoved(int32_t widget) override;
    void previewFontChanged(std::size_t lineIndex) override;
    void fontAdded(int fontNumber) override;
    void eventProcedureAdded(const std::string& name) override;
    void windowTitleChanged() override;
    void projectReplaced() override;
    void windowAdded(int32_t windowNumber) override;
    void windowGeometryChanged(int32_t windowNumber) override;
    void geometryChanged(std::size_t lineIndex) override;
    void selectionChanged() override;
    void panelPageChanged(std::size_t panelLineIndex) override;
    void projectChanged(bool changed) override;
    void projectEdited() override;
    bool changeRecorded(const ChangeRecord& record) override;

    // FileCommandsListener
    void titleChanged(const std::string& title) override;
    void recentFilesChanged() override;
    bool showOtherInstance(const std::string& instanceId) override;

    // Brings the main window to the front, as another instance asks.
    void comeForward();

signals:
    // Another Formwright asked this one to come to the front.
    void cameForward();
    // The selection or the current object changed.
    void selectionNeedsShowing();
    // The user changed the project; the changed flag took a value.
    void edited();
    void changedFlag(bool changed);

private:
    const DesignLine& lineAt(std::size_t index) const;
    void connectFurniture();
    void makeWindow(const DesignWindow& window);
    void makePreview(const DesignLine& line);
    void recordPreview(const DesignLine& line, const PreviewResult& result);
    void rebuildPreview(const DesignLine& line);
    void placePreview(const DesignLine& line);
    // Deeply nested previews follow their containers on the next turn of
    // the event loop, before anything is painted: one walk for all that
    // moved.
    void relaysMayHaveMoved();
    void syncRelays();
    // Makes the previews missing inside these containers, down to where a
    // relay keeps them waiting.
    void makePreviewsInside(const LineIndex& index, const std::vector<int32_t>& containers);
    void onToolCommand(int id);
    void onWindowActivated(int number);
    void onWindowGeometryChanged(int number, const QRect& geometry);
    void writeSettingsNow();

    AppState m_state;
    DesignerOptions m_options;
    QtToolkit m_toolkit;
    QtTranslations m_qtTranslations;
    PreviewRegistry m_registry;
    std::unique_ptr<PreviewFactory> m_factory;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<SurfaceCommands> m_surfaceCommands;
    std::unique_ptr<MainWindow> m_mainWindow;
    CodeViewer* m_viewer = nullptr;  // owned by the design area
    std::unique_ptr<RecoveryKeeper> m_recovery;
    InstanceLink* m_instanceLink = nullptr;
    std::unique_ptr<CommandDispatch> m_commands;
    // The properties panel and the Objects viewer (owned by the main window).
    PropertiesPanel* m_properties = nullptr;
    ObjectsViewer* m_objects = nullptr;
    CodeOnlyButton* m_codeOnly = nullptr;  // owned by the status bar
    bool m_relaySyncQueued = false;
    // Every window's design surface, for the handles of a new selection.
    std::vector<QPointer<DesignSurface>> m_surfaces;
    void refreshHandles();
    void connectPropertiesPanel();
    void refreshCodeOnlyLines();
};

}  // namespace fw::gui
