#include "gui/workbench/main_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QMouseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>

#include "core/model/kind_table.h"
#include "core/files/settings.h"
#include "gui/text_convert.h"
#include "gui/ui_text.h"
#include "gui/workbench/command_table.h"
#include "gui/workbench/gadget_toolbox.h"
#include "gui/workbench/grip.h"

namespace fw::gui {

namespace {

// Layout of the client area.
constexpr int kToolboxFrameY = 30;
constexpr int kDesignAreaTop = 35;
constexpr int kBottomMargin = 20;  // below the design area and the properties panel
constexpr int kToolboxGripWidth = 5;    // the sensitive band; the ridge is 3 wide
// The placing code centres the grips by subtracting 23 and 45, half of this height and of the
// design area grip's 91, so these numbers change together.
constexpr int kToolboxGripHeight = 47;
constexpr int kDesignAreaGripWidth = 4;
constexpr int kDesignAreaGripHeight = 91;
constexpr int kGripPictureWidth = 3;
// This may not exceed kMinimumLeftColumnWidth + 1: the clamps on the toolbox width use
// m_leftColumnWidth + 1 as upper bound, and std::clamp needs its bounds in order.
constexpr int kMinimumToolboxWidth = 116;

constexpr int kToolbarY = 5;
constexpr int kToolbarButtonSize = 22;
constexpr int kToolbarStep = 23;
constexpr int kToolbarGap = 5;

// The client area: it reports its size and the mouse moves over its empty
// parts, which end any button's hover.
class Furniture : public QWidget {
public:
    // Without mouse tracking, moves would arrive only while a button is held, and a hover would
    // not end.
    Furniture(MainWindow& window, ToolButtonList& buttons) : m_window(window), m_buttons(buttons) {
        setMouseTracking(true);
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_window.onMainWindowSized(); }
    void mouseMoveEvent(QMouseEvent* event) override { m_buttons.mouseMovedAt(event->position().toPoint()); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) m_buttons.leftClickAt(event->position().toPoint());
    }

private:
    MainWindow& m_window;
    ToolButtonList& m_buttons;
};

}  // namespace

MainWindowSetup MainWindowSetup::fromSettings(const Settings& settings, DesignLayout layout) {
    MainWindowSetup setup;
    setup.layout = layout;
    setup.leftColumnWidth = std::max<int>(settings.propertiesMenuWidth, kMinimumLeftColumnWidth);
    // The left column is made wide enough for the properties panel's texts
    // once the panel is there (setMinimumLeftColumnWidth); the toolbox keeps
    // its own width, five buttons a row by default.
    setup.toolboxWidth = settings.gadgetButtonFrame3DWidth ? settings.gadgetButtonFrame3DWidth : kDefaultToolboxWidth;
    setup.toolTipStyle = settings.toolTipBalloon ? ToolTipStyle::Balloon : ToolTipStyle::Plain;
    setup.grid.visible = settings.showGrid != 0;
    setup.grid.step = settings.defaultGridSize;
    return setup;
}

MainWindow::MainWindow(const MainWindowSetup& setup, const LanguageText& texts, QWidget* parent)
    : QMainWindow(parent),
      m_chosenLeftColumnWidth(std::max(setup.leftColumnWidth, kMinimumLeftColumnWidth)),
      m_leftColumnWidth(m_chosenLeftColumnWidth),
      // A stored width the grips could never have made is brought back into
      // their range, so the toolbox neither overlaps the design area nor
      // loses its buttons.
      m_toolboxWidth(std::clamp(setup.toolboxWidth ? setup.toolboxWidth : kDefaultToolboxWidth,
                                kMinimumToolboxWidth, m_leftColumnWidth + 1)) {
    setWindowTitle(QString::fromLatin1(kMainWindowTitle));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/formwright-48.png"));
    icon.addFile(QStringLiteral(":/icons/formwright-128.png"));
    setWindowIcon(icon);
    setMinimumSizeEnforced(true);
    const qreal ratio = devicePixelRatioF();

    m_furniture = new Furniture(*this, m_buttons);
    setCentralWidget(m_furniture);
    setAcceptDrops(true);
    // F10 opens the first menu, as on other desktops' programs; Alt with a
    // title's marked letter opens that menu.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty()) menuBar()->setActiveAction(menuBar()->actions().front());
    });
    connect(&m_buttons, &ToolButtonList::toolCommand, this, &MainWindow::toolCommand);

    // An etched line under the menu; only its lower edge is inside.
    auto* line = new QFrame(m_furniture);
    line->setFrameStyle(QFrame::Box | QFrame::Sunken);
    line->setGeometry(0, -10, 10000, 12);
    statusBar()->setSizeGripEnabled(true);

    createToolbox(texts, ratio);
    m_propertiesHost = new QWidget(m_furniture);
    m_designArea = DesignArea::create(setup.layout, m_furniture);
    m_designArea->setCodeViewerTitle(uiText(texts, TextId::CodeViewerTitle));
    m_designArea->refreshGrid(setup.grid.visible, setup.grid.step);
    m_designAreaGrip = new Grip(kGripPictureWidth, m_furniture);
    connect(m_designAreaGrip, &Grip::dragStarted, this, [this] { m_dragStart = m_leftColumnWidth + 5; });
    connect(m_designAreaGrip, &Grip::dragged, this, &MainWindow::dragDesignAreaGrip);
    createToolbar(texts, ratio);
    m_buttons.createToolButtonWidgets(m_furniture, kMainWindowNumber, kToolboxGroup, setup.toolTipStyle);
    m_buttons.createToolButtonWidgets(m_furniture, kMainWindowNumber, kToolbarGroup, setup.toolTipStyle);

    flowToolbox(m_toolboxWidth);
    // The Button tool is armed when the program starts.
    m_buttons.pressToolButton(code(GadgetKind::Button));
    resize(800, 600);
}

MainWindow::~MainWindow() = default;

void MainWindow::createToolbox(const LanguageText& texts, qreal ratio) {
    const auto labels = kindLabels(texts);
    int index = 0;
    for (const ToolboxEntry& entry : toolboxEntries()) {
        const KindInfo* info = findKind(entry.kind);
        const QString tooltip = info ? uiText(texts, labels(info->label)) : QString();
        const QRect rect(kToolboxLeft + (index % 5) * kToolboxColumnStep, kToolboxTop + (index / 5) * kToolboxRowStep,
                         kToolboxButtonWidth, kToolboxButtonHeight);
        m_buttons.addToolButton(code(entry.kind), kMainWindowNumber, kToolboxGroup, rect,
                                toolButtonPictures(QStringLiteral("toolbox"), entry.art, ratio),
                                false, tooltip);
        ++index;
    }
    m_toolboxFrame = new ToolboxFrame(QStringLiteral("Gadgets"), m_furniture);
    m_toolboxFrame->lower();
    m_toolboxGrip = new Grip(kGripPictureWidth, m_furniture);
    connect(m_toolboxGrip, &Grip::dragStarted, this, [this] { m_dragStart = m_toolboxWidth; });
    connect(m_toolboxGrip, &Grip::dragged, this, &MainWindow::dragToolboxGrip);
}

void MainWindow::createToolbar(const LanguageText& texts, qreal ratio) {
    int x = kToolbarGap;
    for (const CommandEntry& entry : commandTable()) {
        if (!(entry.places & OnToolbar)) continue;
        const ToolbarLook& look = entry.toolbar;
        if (look.gapBefore) x += kToolbarGap;
        const std::optional<TextId> tooltip = toolbarText(entry);
        m_buttons.addToolButton(int(entry.id), kMainWindowNumber, kToolbarGroup,
                                QRect(x, kToolbarY, kToolbarButtonSize, kToolbarButtonSize),
                                toolButtonPictures(QStringLiteral("toolbar"), QString::fromLatin1(look.art), ratio),
                                look.momentary, tooltip ? uiText(texts, *tooltip) : QString());
        x += kToolbarStep;
    }
}

Canvas* MainWindow::createCanvas(int number, const QString& title, int x, int y, int width, int height) {
    return m_designArea->addWindow(number, title, x, y, width, height);
}

void MainWindow::refreshGrid(bool visible, int step) { m_designArea->refreshGrid(visible, step); }

void MainWindow::setToolTipStyle(ToolTipStyle style) { m_buttons.setToolTipStyle(style); }

void MainWindow::setMinimumSizeEnforced(bool enforced) {
    setMinimumSize(enforced ? QSize(kMainWindowMinimumWidth, kMainWindowMinimumHeight) : QSize(0, 0));
}

QRect MainWindow::toolboxFrameRect() const { return QRect(0, kToolboxFrameY, m_toolboxWidth, m_toolboxFrameHeight); }

// With a left column of 200 and a client area of 800 by 560, this gives (205, 35) and 592 by 505.
// The lower bound of 0 covers a client area too small for the margins.
QRect MainWindow::designAreaRect() const {
    const int left = m_leftColumnWidth + 5;
    return QRect(left, kDesignAreaTop, std::max(0, m_furniture->width() - left - 3),
                 std::max(0, m_furniture->height() - kDesignAreaTop - kBottomMargin));
}

// The frame starts at y = 30, so 35 leaves a gap of 5: a frame 220 high ends at 250 and the panel
// starts at 255.
QRect MainWindow::propertiesPanelRect() const {
    const int top = m_toolboxFrameHeight + 35;
    return QRect(0, top, m_leftColumnWidth, std::max(0, m_furniture->height() - top - kBottomMargin));
}

// The buttons flow to the width passed in, but the frame and grip are placed from m_toolboxWidth,
// so callers must have stored the same value there first.
void MainWindow::flowToolbox(int width) {
    // The qualified name is needed because the member function hides the free one.
    m_toolboxFrameHeight = fw::gui::flowToolbox(m_buttons, width);
    m_toolboxFrame->setGeometry(toolboxFrameRect());
    // The grip stands just right of the frame, centred on it.
    m_toolboxGrip->setGeometry(m_toolboxWidth + 1, kToolboxFrameY + m_toolboxFrameHeight / 2 - 23, kToolboxGripWidth,
                               kToolboxGripHeight);
    // The frame's height may have changed, and the properties panel hangs below it.
    placeLeftColumn();
}

void MainWindow::placeLeftColumn() {
    const QRect panel = propertiesPanelRect();
    // An unchanged rectangle sends no signal, for instance when a new toolbox width leaves the
    // number of rows as it was.
    if (m_propertiesHost->geometry() == panel) return;
    m_propertiesHost->setGeometry(panel);
    emit propertiesPanelPlaced(panel);
}

void MainWindow::placeDesignArea() {
    const QRect area = designAreaRect();
    m_designArea->setGeometry(area);
    // Four pixels wide, the grip fills the space directly left of the area.
    m_designAreaGrip->setGeometry(area.x() - 4, area.y() + area.height() / 2 - 45, kDesignAreaGripWidth,
                                  kDesignAreaGripHeight);
}

void MainWindow::onMainWindowSized() {
    if (!m_designArea) return;  // still being built
    placeDesignArea();
    placeLeftColumn();
}

void MainWindow::setToolboxWidth(int width) {
    m_toolboxWidth = width;
    flowToolbox(width);
    emit toolboxResized(width);
}

void MainWindow::setMinimumLeftColumnWidth(int width) {
    m_minimumLeftColumnWidth = std::max(width, kMinimumLeftColumnWidth);
    // Not reported as the user's width: the settings keep what the grip
    // made, and a language with shorter texts gives the column back.
    const int shown = std::max(m_chosenLeftColumnWidth, m_minimumLeftColumnWidth);
    if (shown == m_leftColumnWidth) return;
    m_leftColumnWidth = shown;
    placeDesignArea();
    if (m_toolboxWidth > m_leftColumnWidth)
        setToolboxWidth(m_leftColumnWidth);
    else
        placeLeftColumn();
}

void MainWindow::dragDesignAreaGrip(int travel) {
    // The area keeps its right edge; its left edge stays right of the
    // narrowest left column and leaves the area a usable width.
    const int narrowest = m_minimumLeftColumnWidth + 5;
    const int rightmost = std::max(narrowest, m_furniture->width() - 3 - kMinimumDesignAreaWidth);
    const int left = std::clamp(m_dragStart + travel, narrowest, rightmost);
    if (left == m_leftColumnWidth + 5) return;
    m_leftColumnWidth = left - 5;
    m_chosenLeftColumnWidth = m_leftColumnWidth;
    placeDesignArea();
    if (m_toolboxWidth > m_leftColumnWidth)
        setToolboxWidth(m_leftColumnWidth);
    else
        placeLeftColumn();
    emit leftColumnResized(m_leftColumnWidth);
}

void MainWindow::dragToolboxGrip(int travel) {
    // Wider than 115, and short of the design area's grip.
    const int width = std::clamp(m_dragStart + travel, kMinimumToolboxWidth, m_leftColumnWidth + 1);
    // Starting at 150 with a column of 180, a travel of 60 asks for 210 and gets 181; further
    // moves to the right then change nothing.
    if (width != m_toolboxWidth) setToolboxWidth(width);
}

namespace {

// The one local project file a drag carries, or "" when it carries none, or
// more than one, or anything else: a drop opens one project.
QString droppedProject(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare(QStringLiteral("kx"), Qt::CaseInsensitive) == 0 ? path : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedProject(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedProject(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    emit projectFileDropped(path);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // For a top-level window pos() includes the window frame, while the size() sent below leaves
    // it out.
    emit mainWindowMoved(pos());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    emit mainWindowSized(size());
}

}  // namespace fw::gui
