/*
 * Offers the same list of arrangements as shortcuts, toolbar buttons and menu items, all of which
 * end in arrange(), which passes the operation to the project. The project also reports what the
 * selection allows as a bit mask, with one bit per operation at its enum value; menus read it as
 * they open, the toolbar when the selection or the project changes while it shows. Toolbar actions
 * are kept in the order of kArrangements and matched to it by index. The switches for the toolbar,
 * tab order and guides are single actions whose texts retranslate() sets.
 */
#include "gui/workbench/arrange_commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>

#include "core/design/project.h"
#include "core/design/arrange_text.h"
#include "gui/design/design_surface.h"
#include "gui/shell/designer.h"
#include "gui/ui_text.h"
#include "gui/workbench/live_preview.h"
#include "gui/workbench/main_window.h"

namespace fw::gui {

namespace {

// Keys a text field or the Code Viewer has no use for, and the designer
// gives nothing else.
const char* keysFor(Arrange op) {
    // Operations without a key give null, which callers must test: the constructor then makes no
    // shortcut, and keysOf gives an empty string.
    switch (op) {
    case Arrange::AlignLeft: return "Ctrl+Shift+L";
    case Arrange::AlignRight: return "Ctrl+Shift+R";
    case Arrange::AlignTop: return "Ctrl+Shift+T";
    case Arrange::AlignBottom: return "Ctrl+Shift+B";
    case Arrange::MatchWidth: return "Ctrl+Shift+W";
    case Arrange::MatchHeight: return "Ctrl+Shift+H";
    default: return nullptr;
    }
}

// The toolbar's pictures: boxes for the objects, a line for what they meet
// at, in the palette's colours so that they read on a dark desktop too.
QIcon pictureOf(Arrange op) {
    // The pixmap is sized in device pixels but drawn in 16 by 16 logical units: at a ratio of 2 it
    // holds 32 by 32 pixels and the coordinates below stay the same.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QPalette palette = qApp->palette();
    const QColor ink = palette.color(QPalette::WindowText);
    const QColor box = palette.color(QPalette::Highlight);
    auto boxes = [&](std::initializer_list<QRect> rects) {
        for (const QRect& r : rects) {
            p.fillRect(r, box);
            p.setPen(ink);
            // drawRect's outline reaches one pixel past the width and height it is given, so the
            // rectangle shrinks by one to keep the outline on the filled box.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    };
    auto line = [&](int x1, int y1, int x2, int y2) {
        p.setPen(QPen(ink, 1));
        p.drawLine(x1, y1, x2, y2);
    };
    switch (op) {
    case Arrange::AlignLeft: boxes({{3, 3, 10, 4}, {3, 9, 6, 4}}), line(1, 1, 1, 14); break;
    // The line stands just beyond the edge the boxes share: here both end at 13 (3 + 10 and 7 + 6)
    // and the line is at 14.
    case Arrange::AlignRight: boxes({{3, 3, 10, 4}, {7, 9, 6, 4}}), line(14, 1, 14, 14); break;
    case Arrange::AlignTop: boxes({{3, 3, 4, 10}, {9, 3, 4, 6}}), line(1, 1, 14, 1); break;
    case Arrange::AlignBottom: boxes({{3, 3, 4, 10}, {9, 7, 4, 6}}), line(1, 14, 14, 14); break;
    case Arrange::AlignCentre: boxes({{3, 3, 10, 4}, {5, 9, 6, 4}}), line(8, 1, 8, 14); break;
    case Arrange::AlignMiddle: boxes({{3, 3, 4, 10}, {9, 5, 4, 6}}), line(1, 8, 14, 8); break;
    case Arrange::MatchWidth: boxes({{2, 2, 12, 4}, {2, 10, 12, 4}}), line(2, 8, 13, 8); break;
    case Arrange::MatchHeight: boxes({{2, 2, 4, 12}, {10, 2, 4, 12}}), line(8, 2, 8, 13); break;
    case Arrange::MatchSize: boxes({{1, 1, 6, 6}, {9, 9, 6, 6}}); break;
    case Arrange::DistributeAcross:
        boxes({{1, 4, 3, 8}, {6, 4, 4, 8}, {12, 4, 3, 8}}), line(0, 14, 15, 14);
        break;
    case Arrange::DistributeDown:
        boxes({{4, 1, 8, 3}, {4, 6, 8, 4}, {4, 12, 8, 3}}), line(14, 0, 14, 15);
        break;
    case Arrange::CentreAcross:
        p.setPen(ink), p.drawRect(0, 2, 15, 11), boxes({{5, 5, 6, 5}}), line(8, 3, 8, 4);
        break;
    case Arrange::CentreDown:
        p.setPen(ink), p.drawRect(2, 0, 11, 15), boxes({{5, 5, 5, 6}}), line(3, 8, 4, 8);
        break;
    }
    // Ended before the icon takes its copy, as a pixmap should not be copied while a painter is
    // still active on it.
    p.end();
    return QIcon(pixmap);
}

// Where the menus put a line between groups.
bool groupEndsAfter(Arrange op) {
    // Used for the toolbar as well as the menus, so both are split at the same places.
    return op == Arrange::AlignMiddle || op == Arrange::MatchSize || op == Arrange::DistributeDown;
}

}  // namespace

ArrangeCommands::ArrangeCommands(Designer& designer) : m_designer(designer) {
    MainWindow& window = designer.mainWindow();
    for (Arrange op : kArrangements) {
        const char* keys = keysFor(op);
        if (!keys) continue;
        // The key belongs to the main window, not to a menu item, so it works whether or not a
        // menu has been built.
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), &window);
        connect(shortcut, &QShortcut::activated, this, [this, op] { arrange(op); });
    }
    m_toolBar = new QToolBar(&window);
    m_toolBar->setObjectName(QStringLiteral("arrange-toolbar"));
    m_toolBar->setIconSize(QSize(16, 16));
    for (Arrange op : kArrangements) {
        // Made without a text; retranslate() at the end of the constructor supplies it.
        QAction* action = m_toolBar->addAction(pictureOf(op), QString());
        connect(action, &QAction::triggered, this, [this, op] { arrange(op); });
        // Index i here must stay the action of kArrangements[i]: retranslate() and
        // refreshToolBar() rely on it. Separators are not added to this list.
        m_toolActions.push_back(action);
        if (groupEndsAfter(op)) m_toolBar->addSeparator();
    }
    window.addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_toolBar->hide();
    m_showToolBar = new QAction(this);
    m_showToolBar->setCheckable(true);
    connect(m_showToolBar, &QAction::toggled, this, [this](bool shown) {
        m_toolBar->setVisible(shown);
        if (shown) refreshToolBar();
    });
    // The other half of the pair: the check mark follows a toolbar shown or hidden by other means.
    // The two do not chase each other, since setChecked emits nothing when the state is already
    // right.
    connect(m_toolBar, &QToolBar::visibilityChanged, m_showToolBar, &QAction::setChecked);
    m_smartGuides = new QAction(this);
    m_smartGuides->setCheckable(true);
    // Set before its toggled signal is connected below, so loading the setting does not write it
    // back.
    m_smartGuides->setChecked(designer.state().settings().smartGuides != 0);
    m_live = new QAction(this);
    connect(m_live, &QAction::triggered, this, &ArrangeCommands::showLivePreview);
    auto* live = new QShortcut(QKeySequence(QStringLiteral("Ctrl+R")), &window);
    connect(live, &QShortcut::activated, this, &ArrangeCommands::showLivePreview);
    m_tabOrder = new QAction(this);
    m_tabOrder->setCheckable(true);
    connect(m_tabOrder, &QAction::toggled, this, [this](bool on) {
        DesignSurface::setTabOrderMode(&m_designer.mainWindow(), m_designer.state(), on);
    });
    connect(m_smartGuides, &QAction::toggled, this,
            [this](bool on) { m_designer.state().settings().smartGuides = on ? 1 : 0; });
    connect(&designer, &Designer::selectionNeedsShowing, this, [this] {
        // Once for a run of changes, and only while it shows.
        if (!m_toolBar->isVisible() || m_refreshPending) return;
        m_refreshPending = true;
        // A zero timer runs once control is back in the event loop, so five selection changes in
        // one go cost a single refresh.
        QTimer::singleShot(0, this, [this] {
            // Cleared first, so that a change arriving from here on can ask for another refresh.
            m_refreshPending = false;
            refreshToolBar();
        });
    });
    connect(&designer, &Designer::edited, this, [this] {
        if (m_toolBar->isVisible()) refreshToolBar();
    });
    // Last, because it writes to every action made above.
    retranslate();
}

ArrangeCommands::~ArrangeCommands() = default;

QString ArrangeCommands::keysOf(Arrange op) {
    const char* keys = keysFor(op);
    return keys ? QString::fromLatin1(keys) : QString();
}

QString ArrangeCommands::textOf(Arrange op) const {
    return uiText(m_designer.state().texts(), arrangeText(op, m_designer.state().settings().currentLanguage));
}

// Renames the actions this object keeps. Items made by addItem are not among them and keep the
// text they were built with, so a menu needs building anew after a change of language.
void ArrangeCommands::retranslate() {
    const std::string& language = m_designer.state().settings().currentLanguage;
    const LanguageText& texts = m_designer.state().texts();
    m_toolBar->setWindowTitle(uiText(texts, arrangeText(ArrangeText::ToolBar, language)));
    // Taken from the title just set, so the order of these two lines matters.
    m_showToolBar->setText(m_toolBar->windowTitle());
    m_smartGuides->setText(uiText(texts, arrangeText(ArrangeText::SmartGuides, language)));
    m_tabOrder->setText(uiText(texts, arrangeText(ArrangeText::TabOrder, language)));
    m_live->setText(uiText(texts, arrangeText(ArrangeText::LivePreview, language)) + QStringLiteral("\tCtrl+R"));
    for (std::size_t i = 0; i < m_toolActions.size(); ++i) {
        const Arrange op = kArrangements[i];
        const QString keys = keysOf(op);
        m_toolActions[i]->setText(textOf(op));
        m_toolActions[i]->setToolTip(keys.isEmpty() ? textOf(op) : textOf(op) + QStringLiteral(" (") + keys + ')');
    }
}

void ArrangeCommands::showLivePreview() {
    // One preview at a time: the earlier one is closed before the new one opens on the project's
    // current window.
    if (m_liveWindow) m_liveWindow->close();
    auto* window = new LivePreview(m_designer, m_designer.project().model().currentWindowNumber,
                                   &m_designer.mainWindow());
    // It has the main window as parent, and a plain child widget would be drawn inside it; the
    // flag makes it a window of its own.
    window->setWindowFlag(Qt::Window);
    m_liveWindow = window;
    window->show();
    window->activateWindow();
}

QWidget* ArrangeCommands::livePreview() const { return m_liveWindow; }

void ArrangeCommands::arrange(Arrange op) {
    // Shortcuts arrive here without the enabled test that buttons and menu items go through, so
    // the operation may be one the mask does not allow at the moment.
    m_designer.project().arrange(op);
}

QAction* ArrangeCommands::addItem(QMenu* menu, Arrange op) {
    const QString keys = keysOf(op);
    // The keys after the tab are only shown. Giving the action the same shortcut as the window's
    // QShortcut would make the key ambiguous, and Qt would then trigger neither.
    QAction* action = menu->addAction(keys.isEmpty() ? textOf(op) : textOf(op) + '\t' + keys);
    action->setIcon(pictureOf(op));
    action->setIconVisibleInMenu(true);
    // The number is the operation's bit in the mask, and having one is what marks an item as an
    // arrangement when the menu opens.
    action->setData(int(op));
    connect(action, &QAction::triggered, this, [this, op] { arrange(op); });
    return action;
}

void ArrangeCommands::fill(QMenu* menu) {
    for (Arrange op : kArrangements) {
        addItem(menu, op);
        if (groupEndsAfter(op)) menu->addSeparator();
    }
    // What the selection allows, worked out as the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        const uint32_t allowed = m_designer.project().arrangeable();
        for (QAction* action : menu->actions()) {
            // Callers add further items to this menu after fill(); those carry no data and keep
            // their own state.
            if (action->isSeparator() || action == m_showToolBar || !action->data().isValid()) continue;
            // With a mask of binary 1010, operation 3 shifts to 1 and is enabled, while operation
            // 2 shifts to binary 10, whose lowest bit is 0, and is greyed out.
            action->setEnabled((allowed >> unsigned(action->data().toInt())) & 1u);
        }
    });
}

QMenu* ArrangeCommands::addMenu(QMenuBar* bar, QString& takenInBar) {
    const QString title =
        uiText(m_designer.state().texts(), arrangeText(ArrangeText::Menu, m_designer.state().settings().currentLanguage));
    QMenu* menu = bar->addMenu(withMnemonic(title, takenInBar));
    menu->setObjectName(QStringLiteral("arrange-menu"));
    fill(menu);
    menu->addSeparator();
    menu->addAction(m_tabOrder);
    menu->addAction(m_live);
    // Escape on a design window may have ended the mode since.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // Only the check mark should follow the state; without the blocker, toggled would call
        // setTabOrderMode again just because the menu opens.
        const QSignalBlocker quiet(m_tabOrder);
        m_tabOrder->setChecked(m_designer.state().tabOrder.active);
    });
    menu->addSeparator();
    menu->addAction(m_smartGuides);
    menu->addAction(m_showToolBar);
    return menu;
}

// Only the arrangements go in here, not the switches or the live preview, and the title gets no
// Alt mark.
void ArrangeCommands::addSubmenu(QMenu* popup) {
    QMenu* menu = popup->addMenu(
        uiText(m_designer.state().texts(), arrangeText(ArrangeText::Menu, m_designer.state().settings().currentLanguage)));
    menu->setObjectName(QStringLiteral("arrange-submenu"));
    fill(menu);
}

void ArrangeCommands::refreshToolBar() {
    // The same test as in fill(), with the operation taken from kArrangements by index instead of
    // from the action's data.
    const uint32_t allowed = m_designer.project().arrangeable();
    for (std::size_t i = 0; i < m_toolActions.size(); ++i)
        m_toolActions[i]->setEnabled((allowed >> unsigned(kArrangements[i])) & 1u);
}

}  // namespace fw::gui
