// The image buttons of the toolbar and the gadget toolbox.
//
// Every button is a record in one list, in creation order. What happens on a
// mouse move or a click is decided by the list from the mouse position, not
// by the widget that saw the event, so the buttons of a group behave as one
// strip: hovering one releases the hover of the others, and a latching
// button stays pressed until another of its group is clicked or a command
// releases it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstddef>
#include <vector>

#include "gui/workbench/art.h"
#include "gui/workbench/tooltip.h"

namespace fw::gui {

enum class ToolButtonState { Normal = 0, Hover = 1, Pressed = 2 };
// Latching buttons release only the other buttons of their own group.
constexpr int kToolboxGroup = 1;
constexpr int kToolbarGroup = 2;
constexpr int kMainWindowNumber = 1;

class ToolButtonWidget;

struct ToolButton {
    int id = 0;          // command id the click yields
    int group = 0;       // kToolboxGroup or kToolbarGroup
    int window = kMainWindowNumber;
    QRect rect;          // in the owning window's client coordinates
    ToolButtonWidget* widget = nullptr;
    ToolButtonState state = ToolButtonState::Normal;
    bool momentary = true;  // false: it latches
    ToolButtonPictures pictures;
    QString tooltip;        // no tooltip when empty
};

enum class ToolMouseEvent { Move, LeftClick };

class ToolButtonList : public QObject {
    Q_OBJECT
public:
    explicit ToolButtonList(QObject* parent = nullptr);

    void addToolButton(int id, int window, int group, const QRect& rect, ToolButtonPictures pictures,
                       bool momentary, const QString& tooltip);
    // Creates the widgets of one window's group inside `parent` (whose
    // coordinates are the window's client coordinates), each showing its
    // normal picture with its tooltip. Returns how many were made.
    int createToolButtonWidgets(QWidget* parent, int window, int group, ToolTipStyle style);

    // The decision for one mouse event at a point of window 1: the id of the
    // clicked button, or 0.
    int trackToolButtons(ToolMouseEvent event, const QPoint& position);
    // Every button with that id shows its normal picture / its pressed picture.
    void releaseToolButton(int id);
    void pressToolButton(int id);

    // Moves a button and its widget.
    void moveToolButton(std::size_t index, const QPoint& topLeft);
    // Attaches every tooltip again in another style.
    void setToolTipStyle(ToolTipStyle style);
    // Gives every button with that id another tooltip (a language change).
    void setToolTip(int id, const QString& tooltip);
    // A command that cannot act now shows its buttons greyed, and they take
    // no clicks.
    void setToolButtonEnabled(int id, bool enabled);

    const std::vector<ToolButton>& buttons() const { return m_buttons; }
    // The first button with that id, or nullptr.
    const ToolButton* find(int id) const;

    // Called by the button widgets with points in window coordinates.
    void mouseMovedAt(const QPoint& position);
    void leftClickAt(const QPoint& position);

signals:
    // A button was clicked: the id it was added with.
    void toolCommand(int id);

private:
    void setState(ToolButton& button, ToolButtonState state);

    std::vector<ToolButton> m_buttons;
    ToolTipStyle m_style = ToolTipStyle::Balloon;
};

// The widget that shows one button's current picture. While the left mouse
// button is held on a momentary button it shows the pressed picture, which
// is feedback only: the button's state does not change.
class ToolButtonWidget : public QWidget {
    Q_OBJECT
public:
    ToolButtonWidget(ToolButtonList& list, const ToolButton& button, QWidget* parent);

    // The picture currently shown (for tests and screenshots).
    const QPixmap& shownPicture() const;
    void showState(ToolButtonState state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Reached with Tab, a button is pressed with Space or Return, as a click
    // would. (The arrows stay the design surface's: they move objects.)
    void keyPressEvent(QKeyEvent* event) override;
    // A change of desktop theme draws the faces again in its colours.
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

public:
    // What a click does, from the keyboard or a screen reader.
    void press();

private:
    ToolButtonList& m_list;
    const ToolButtonPictures m_drawn;  // as drawn, for a light desktop
    ToolButtonPictures m_pictures;     // in the palette's colours
    const bool m_momentary;
    ToolButtonState m_state = ToolButtonState::Normal;
    bool m_held = false;
};

}  // namespace fw::gui
