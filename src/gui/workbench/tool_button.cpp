/*
 * Keeps a list of tool buttons and draws each through a small widget of its own. The list owns the
 * logic: widgets turn mouse moves, clicks, keys and screen reader presses into positions in their
 * parent's coordinates, the list finds the button whose rectangle holds the position, changes
 * states by group, and pushes them back to the widgets for repainting. A click that hits leaves as
 * the toolCommand signal. Buttons are added first; their widgets are created afterwards, per
 * window and group.
 */
#include "gui/workbench/tool_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace fw::gui {

ToolButtonList::ToolButtonList(QObject* parent) : QObject(parent) {}

namespace {

// A screen reader says what the tooltip says, without the shortcut after
// its tab (which it reads out as a description).
void nameForScreenReaders(const ToolButton& button) {
    // For "Save\tCtrl+S" the tab is at 4, so the name is "Save" and the description "Ctrl+S";
    // without a tab the whole tooltip is the name.
    if (!button.widget) return;
    const qsizetype tab = button.tooltip.indexOf(QLatin1Char('\t'));
    button.widget->setAccessibleName(tab < 0 ? button.tooltip : button.tooltip.left(tab));
    button.widget->setAccessibleDescription(tab < 0 ? QString() : button.tooltip.mid(tab + 1));
}

// What a screen reader sees of a tool button: a button it can press.
class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(ToolButtonWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}
    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
    void doAction(const QString& action) override {
        // Runs the same path as a mouse click, so group and latch rules hold for assistive tools
        // too.
        if (action == QAccessibleActionInterface::pressAction()) static_cast<ToolButtonWidget*>(widget())->press();
    }
};

// Qt asks the installed factories by class name, so the string must stay the full name with its
// namespaces; nullptr leaves other objects to the next factory.
QAccessibleInterface* toolButtonAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("fw::gui::ToolButtonWidget") && object && object->isWidgetType())
        return new ToolButtonAccessible(static_cast<ToolButtonWidget*>(object));
    return nullptr;
}

}  // namespace

// Only records the button. The order of adding matters: moveToolButton counts by it, and where
// rectangles overlap the earlier button gets the mouse. The id must not be 0, which
// trackToolButtons returns for "no command".
void ToolButtonList::addToolButton(int id, int window, int group, const QRect& rect, ToolButtonPictures pictures,
                                   bool momentary, const QString& tooltip) {
    ToolButton button;
    button.id = id;
    button.group = group;
    button.window = window;
    button.rect = rect;
    button.momentary = momentary;
    button.pictures = std::move(pictures);
    button.tooltip = tooltip;
    m_buttons.push_back(std::move(button));
}

int ToolButtonList::createToolButtonWidgets(QWidget* parent, int window, int group, ToolTipStyle style) {
    m_style = style;
    int created = 0;
    for (ToolButton& button : m_buttons) {
        // Buttons that already have a widget are passed over, so a repeated call creates only
        // those still lacking one.
        if (button.window != window || button.group != group || button.widget) continue;
        button.widget = new ToolButtonWidget(*this, button, parent);
        // The rectangle is in the parent's coordinates, the same ones trackToolButtons tests
        // against.
        button.widget->setGeometry(button.rect);
        // The state may have been set before there was a widget to show it.
        button.widget->showState(button.state);
        attachTooltip(button.widget, button.tooltip, QString(), TipIcon::None, style);
        nameForScreenReaders(button);
        ++created;
    }
    return created;
}

void ToolButtonList::setState(ToolButton& button, ToolButtonState state) {
    button.state = state;
    if (button.widget) button.widget->showState(state);
}

// Returns the id of the button clicked, or 0 for a move, a miss or a click on a latched button.
// Only buttons of the main window are looked up.
int ToolButtonList::trackToolButtons(ToolMouseEvent event, const QPoint& position) {
    ToolButton* hit = nullptr;
    for (ToolButton& button : m_buttons) {
        // QRect::contains takes the right and bottom edges as outside too.
        if (button.window == kMainWindowNumber && button.rect.contains(position)) {
            hit = &button;
            break;
        }
    }
    if (hit && hit->state == ToolButtonState::Pressed) hit = nullptr;  // a latched button ignores the mouse
    // A miss and a latched button end alike: hover is taken off in all groups and no command
    // results.
    if (!hit) {
        for (ToolButton& button : m_buttons)
            if (button.state == ToolButtonState::Hover) setState(button, ToolButtonState::Normal);
        return 0;
    }
    for (ToolButton& button : m_buttons)
        if (&button != hit && button.group == hit->group && button.state == ToolButtonState::Hover)
            setState(button, ToolButtonState::Normal);
    // A click first resets the whole group, then latches the hit button unless it is momentary.
    // With A pressed and B hovered in one group, clicking B makes A Normal and B Pressed and
    // returns B's id; clicking B again returns 0.
    if (event == ToolMouseEvent::LeftClick) {
        for (ToolButton& button : m_buttons)
            if (button.group == hit->group && button.state != ToolButtonState::Normal)
                setState(button, ToolButtonState::Normal);
        setState(*hit, hit->momentary ? ToolButtonState::Normal : ToolButtonState::Pressed);
        return hit->id;
    }
    if (hit->state == ToolButtonState::Normal) setState(*hit, ToolButtonState::Hover);
    return 0;
}

void ToolButtonList::releaseToolButton(int id) {
    for (ToolButton& button : m_buttons)
        if (button.id == id) setState(button, ToolButtonState::Normal);
}

// Sets the look alone: no command is sent, and other buttons of the group keep their state.
void ToolButtonList::pressToolButton(int id) {
    for (ToolButton& button : m_buttons)
        if (button.id == id) setState(button, ToolButtonState::Pressed);
}

// Takes the position in the list, not the id. Rectangle and widget move together, or clicks would
// be looked up at the old place.
void ToolButtonList::moveToolButton(std::size_t index, const QPoint& topLeft) {
    if (index >= m_buttons.size()) return;
    ToolButton& button = m_buttons[index];
    button.rect.moveTopLeft(topLeft);
    if (button.widget) button.widget->move(topLeft);
}

void ToolButtonList::setToolTipStyle(ToolTipStyle style) {
    // Kept for setToolTip, which attaches later texts in the same style.
    m_style = style;
    for (ToolButton& button : m_buttons)
        if (button.widget) attachTooltip(button.widget, button.tooltip, QString(), TipIcon::None, style);
}

void ToolButtonList::setToolTip(int id, const QString& tooltip) {
    for (ToolButton& button : m_buttons)
        if (button.id == id) {
            button.tooltip = tooltip;
            if (button.widget) attachTooltip(button.widget, tooltip, QString(), TipIcon::None, m_style);
            nameForScreenReaders(button);
        }
}

// The list keeps no enabled flag, so this acts only on widgets already created.
void ToolButtonList::setToolButtonEnabled(int id, bool enabled) {
    for (ToolButton& button : m_buttons)
        if (button.id == id && button.widget) button.widget->setEnabled(enabled);
}

const ToolButton* ToolButtonList::find(int id) const {
    for (const ToolButton& button : m_buttons)
        if (button.id == id) return &button;
    return nullptr;
}

void ToolButtonList::mouseMovedAt(const QPoint& position) { trackToolButtons(ToolMouseEvent::Move, position); }

void ToolButtonList::leftClickAt(const QPoint& position) {
    if (const int id = trackToolButtons(ToolMouseEvent::LeftClick, position)) emit toolCommand(id);
}

// ---------------------------------------------------------------- widget

ToolButtonWidget::ToolButtonWidget(ToolButtonList& list, const ToolButton& button, QWidget* parent)
    : QWidget(parent),
      m_list(list),
      m_drawn(button.pictures),
      m_pictures(inPaletteColours(m_drawn, palette())),
      m_momentary(button.momentary) {
    // Without tracking, Qt reports moves only while a button is held, and hover would never show.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Tab reaches the button, but a click does not take the focus from the field being edited.
    setFocusPolicy(Qt::TabFocus);
    static const bool installed = [] {
        QAccessible::installFactory(&toolButtonAccessible);
        return true;
    }();
    (void)installed;
}

// Sends the centre as a click: a 24 by 24 widget at (10, 40) has its centre at (11, 11), which
// becomes (21, 51) in the parent.
void ToolButtonWidget::press() { m_list.leftClickAt(mapToParent(rect().center())); }

void ToolButtonWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: press(); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

void ToolButtonWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // Recolours from the pictures as drawn, not from the last result, so repeated palette
        // changes don't add up.
        m_pictures = inPaletteColours(m_drawn, palette());
        update();
    }
}

void ToolButtonWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ToolButtonWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

const QPixmap& ToolButtonWidget::shownPicture() const {
    // A click leaves a momentary button Normal in the list, so m_held alone shows it down while
    // the mouse button is.
    if (m_held || m_state == ToolButtonState::Pressed) return m_pictures.pressed;
    return m_state == ToolButtonState::Hover ? m_pictures.hover : m_pictures.normal;
}

void ToolButtonWidget::showState(ToolButtonState state) {
    if (state == m_state) return;
    m_state = state;
    update();
}

void ToolButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        painter.drawPixmap(0, 0, style()->generatedIconPixmap(QIcon::Disabled, m_pictures.normal, &option));
        // Returns before the focus frame, which a disabled button doesn't get.
        return;
    }
    painter.drawPixmap(0, 0, shownPicture());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ToolButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    m_list.mouseMovedAt(mapToParent(event->position().toPoint()));
}

void ToolButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_momentary) {
        m_held = true;
        update();
    }
    // The command may open a modal dialog: the widget must be in a
    // consistent state before it runs.
    m_list.leftClickAt(mapToParent(event->position().toPoint()));
}

void ToolButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (m_held) {
        m_held = false;
        update();
    }
    // The click left a momentary button Normal; reporting the position again brings its hover back
    // without waiting for a move.
    m_list.mouseMovedAt(mapToParent(event->position().toPoint()));
}

void ToolButtonWidget::leaveEvent(QEvent*) {
    // The release may have gone to a dialog the command opened, so leaving ends the held look as
    // well.
    if (m_held) {
        m_held = false;
        update();
    }
    // Leaving a button means no button is under the mouse until the next
    // one reports a move.
    m_list.mouseMovedAt(QPoint(-1, -1));
}

}  // namespace fw::gui
