// The main window and its furniture: the toolbar along the top, the gadget
// toolbox with the properties panel under it in the left column, the design
// area right of them, the two grips that size the left column and the
// toolbox, and the status bar.
//
// Every piece is placed by the numbers below in the client area (the part
// between the menu bar and the status bar) and follows the window's size.
// Clicks on the tool buttons are reported as command ids; the window does
// not act on them itself.
#pragma once

#include <QMainWindow>
#include <QRect>

#include "core/files/language_text.h"
#include "gui/workbench/design_area.h"
#include "gui/workbench/tool_button.h"
#include "gui/workbench/tooltip.h"

namespace fw {
struct Settings;
}

namespace fw::gui {

class Grip;
class ToolboxFrame;

inline constexpr const char* kMainWindowTitle = "Korvex Formwright";
constexpr int kMainWindowMinimumWidth = 528;
constexpr int kMainWindowMinimumHeight = 475;
constexpr int kMinimumLeftColumnWidth = 185;
constexpr int kDefaultToolboxWidth = 185;
// The design area keeps at least this width however far its grip is dragged.
constexpr int kMinimumDesignAreaWidth = 100;

// What the furniture is built from: the settings of the start, with the
// layout fixed for the whole run.
struct MainWindowSetup {
    DesignLayout layout = DesignLayout::Panel;
    int leftColumnWidth = kMinimumLeftColumnWidth;  // "PropertiesMenuWidth"
    int toolboxWidth = kDefaultToolboxWidth;        // "GadgetButtonFrame3DWidth"
    ToolTipStyle toolTipStyle = ToolTipStyle::Balloon;
    GridPicture grid;

    static MainWindowSetup fromSettings(const Settings& settings, DesignLayout layout);
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const MainWindowSetup& setup, const LanguageText& texts, QWidget* parent = nullptr);
    ~MainWindow() override;

    ToolButtonList& toolButtons() { return m_buttons; }
    DesignArea* designArea() const { return m_designArea; }
    // The properties panel goes inside this widget; it is placed and sized
    // with the left column.
    QWidget* propertiesPanelHost() const { return m_propertiesHost; }
    // The client area that holds all furniture.
    QWidget* furniture() const { return m_furniture; }

    // The canvas of a design window that has just become current.
    Canvas* createCanvas(int number, const QString& title, int x, int y, int width, int height);
    void refreshGrid(bool visible, int step);
    void setToolTipStyle(ToolTipStyle style);
    // Off while a design window's canvas is being sized by its corner: the
    // main window may then be made smaller than its usual minimum.
    void setMinimumSizeEnforced(bool enforced);

    // Re-flows the toolbox for a frame of `width` and moves what is under it.
    void flowToolbox(int width);
    // Places everything for the client area's current size.
    void onMainWindowSized();

    // The left column is never narrower than this, nor than 185: what the
    // properties panel needs to show its texts whole. A column narrower
    // than that is widened at once; the toolbox keeps its width.
    void setMinimumLeftColumnWidth(int width);
    int minimumLeftColumnWidth() const { return m_minimumLeftColumnWidth; }

    int leftColumnWidth() const { return m_leftColumnWidth; }
    int toolboxWidth() const { return m_toolboxWidth; }
    QRect toolboxFrameRect() const;
    QRect designAreaRect() const;
    QRect propertiesPanelRect() const;
    Grip* designAreaGrip() const { return m_designAreaGrip; }
    Grip* toolboxGrip() const { return m_toolboxGrip; }

signals:
    // A toolbar or toolbox button was clicked: a toolbox button gives its
    // kind's code, a toolbar button its command (CommandDispatch::toolClicked).
    void toolCommand(int id);
    // The user dragged a grip: the new properties panel width / toolbox width.
    void leftColumnResized(int width);
    void toolboxResized(int width);
    // The properties panel host moved or changed size.
    void propertiesPanelPlaced(const QRect& geometry);
    // The window's own geometry, for the settings.
    void mainWindowMoved(const QPoint& position);
    void mainWindowSized(const QSize& size);
    // A project file was dropped on the window: its path as the file system
    // spells it.
    void projectFileDropped(const QString& path);
    // The window came to the front (it was not the active one before).
    void activated();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A project file dragged from a file manager opens as Open would.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createToolbox(const LanguageText& texts, qreal ratio);
    void createToolbar(const LanguageText& texts, qreal ratio);
    void placeLeftColumn();
    void placeDesignArea();
    void dragDesignAreaGrip(int travel);
    void dragToolboxGrip(int travel);
    void setToolboxWidth(int width);

    ToolButtonList m_buttons;
    QWidget* m_furniture = nullptr;
    ToolboxFrame* m_toolboxFrame = nullptr;
    Grip* m_toolboxGrip = nullptr;
    QWidget* m_propertiesHost = nullptr;
    DesignArea* m_designArea = nullptr;
    Grip* m_designAreaGrip = nullptr;

    int m_minimumLeftColumnWidth = kMinimumLeftColumnWidth;
    int m_chosenLeftColumnWidth;  // by the settings or the grip
    int m_leftColumnWidth;        // as shown: at least the minimum
    int m_toolboxWidth;
    int m_toolboxFrameHeight = 0;
    int m_dragStart = 0;  // left edge or toolbox width when a grip drag started
};

}  // namespace fw::gui
