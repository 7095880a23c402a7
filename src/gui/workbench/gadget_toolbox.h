// The gadget toolbox: one latching image button per drawable kind inside a
// frame titled "Gadgets". The buttons flow in rows to the frame's width.
#pragma once

#include <QString>
#include <QWidget>

#include <span>

#include "core/model/gadget_kind.h"

namespace fw::gui {

class ToolButtonList;

struct ToolboxEntry {
    GadgetKind kind;
    QString art;  // file stem of its pictures
};

// The kinds the kind table puts on the toolbox, in the order of the kind
// entries. A kind's pictures are named after its label: "ButtonGadget" is
// "button".
std::span<const ToolboxEntry> toolboxEntries();

// Where the buttons go: the first at (5, 45), each next 35 to the right,
// a new row 25 lower once the next x would pass width - 37.
constexpr int kToolboxLeft = 5;
constexpr int kToolboxTop = 45;
constexpr int kToolboxColumnStep = 35;
constexpr int kToolboxRowStep = 25;
constexpr int kToolboxButtonWidth = 34;
constexpr int kToolboxButtonHeight = 24;

// Places the toolbox buttons (group 1 of window 1) for a frame of `width`
// and returns the frame's new height: the y below the last button's row
// start, one more row when the last button completed its row.
int flowToolbox(ToolButtonList& buttons, int width);

// The etched frame with its title on the top edge.
class ToolboxFrame : public QWidget {
    Q_OBJECT
public:
    ToolboxFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

}  // namespace fw::gui
