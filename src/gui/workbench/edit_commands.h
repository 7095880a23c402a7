// Undo, Redo, Cut, Copy and Paste of objects in the running designer.
//
// The project's door does the work (its history, copySelection, paste and
// cutSelection); this is where those meet the system clipboard and the
// message a refused paste shows. The clipboard gets the objects twice: their
// creation lines as plain text, for any editor, and the designer's own form
// under a private type, which keeps what the text alone cannot. Paste prefers
// the private form and reads plain text otherwise, so lines copied from a
// file paste too.
#pragma once

#include <QObject>

namespace fw::gui {

class Designer;

// The private clipboard type of copied objects.
inline constexpr char kObjectsMimeType[] = "application/x-formwright-objects";

class EditCommands : public QObject {
    Q_OBJECT
public:
    explicit EditCommands(Designer& designer);

    // Whether each can act now: something to undo or redo, a selection on
    // the current window, objects or text on the clipboard.
    bool canUndo() const;
    bool canRedo() const;
    bool canCopy() const;
    bool canPaste() const;

    void undo();
    void redo();
    void copy();
    // Copy, then the delete, as one step of the history.
    void cut();
    // Into the current window (or selected container or shown page), one
    // grid step right and down when "Paste with offset" is on. A refusal is
    // shown and changes nothing.
    void paste();

signals:
    // What can act may be different now (history, selection, clipboard).
    void enablementMayHaveChanged();

private:
    bool findCopyable() const;

    Designer& m_designer;
    mutable bool m_canCopy = false;
    mutable bool m_copyKnown = false;
};

}  // namespace fw::gui
