// The design surface's commands that need no mouse: the arrow keys' moves
// and nudges, Delete, Select all and Add item. The surfaces' key handling,
// the menus and the shortcuts all call these, so that each command does
// the same whatever started it.
#pragma once

#include <QObject>

namespace fw {
class Project;
}

namespace fw::gui {

struct AppState;

class SurfaceCommands : public QObject {
    Q_OBJECT
public:
    SurfaceCommands(Project& project, AppState& state, QObject* parent = nullptr);

    // The arrow keys' step: a grid step, or one pixel with Ctrl or Alt.
    int moveStep() const;

public slots:
    // Moves and sizes the current object by the amounts, snapped when the
    // grid snaps, and the rest of the selection with it. Acts only while
    // handles show. True when anything moved.
    bool nudge(int dx, int dy, int dw, int dh);
    // Deletes the selection (locked objects stay); handles then show no more.
    bool deleteSelection();
    // Selects every object of the current window; handles then show.
    int selectAll();
    // A further tab of the current Panel or column of the current ListIcon.
    bool addItem();

private:
    Project& m_project;
    AppState& m_state;
};

}  // namespace fw::gui
