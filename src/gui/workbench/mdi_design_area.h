// The design area as a multiple-document area: the Code Viewer is a child
// window of its own and each design window is a child window whose client
// area is the canvas, as large as the designed window.
#pragma once

#include <QMdiSubWindow>

#include <vector>

#include "gui/design/deferred_preview.h"
#include "gui/workbench/design_area.h"

class QMdiArea;

namespace fw::gui {

class MdiDesignArea;

// A child window of the area. Its close box minimizes it: a design window
// (and the Code Viewer) lives as long as the project does. Wholly under
// others, it keeps its dear previews unbuilt until it is uncovered.
class DesignSubWindow : public QMdiSubWindow, public CoverableFrame {
    Q_OBJECT
public:
    DesignSubWindow(int number, MdiDesignArea& area);
    int number() const { return m_number; }

    bool isCovered() const override;
    void previewWaits() override { m_waiting = true; }
    // Builds what waits if the window is in sight now.
    void buildWhenUncovered();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class MdiDesignArea;
    const int m_number;
    unsigned m_drag = 0;  // the drag under way, see DesignArea::frameDrag
    MdiDesignArea& m_area;
    bool m_waiting = false;  // previews inside were shown and not built
    mutable bool m_covered = false;
    mutable int m_coverStamp = -1;  // the area's stamp m_covered was worked out at
};

class MdiDesignArea : public DesignArea {
    Q_OBJECT
public:
    explicit MdiDesignArea(QWidget* parent);

    DesignLayout layout() const override { return DesignLayout::Mdi; }
    void setCodeViewer(QWidget* viewer, const QRect& geometry) override;
    QWidget* codeViewer() const override;
    void setCodeViewerTitle(const QString& title) override;
    Canvas* addWindow(int number, const QString& title, int x, int y, int width, int height) override;
    void beginAddingWindows() override;
    void endAddingWindows() override;
    bool removeWindow(int number) override;
    void setWindowTitle(int number, const QString& title) override;
    void setWindowGeometry(int number, int x, int y, int width, int height) override;
    unsigned frameDrag(int number) const override;
    void showWindow(int number) override;
    int currentWindowNumber() const override;
    QWidget* windowFrame(int number) const override;

    QMdiArea* mdiArea() const { return m_mdi; }
    // For a Code Viewer that has no place of its own yet: the area's height,
    // right of the design windows where there is room enough to read,
    // else in the area's right part. It keeps fitting the area as that
    // changes size, until the user moves or sizes it.
    void placeCodeViewerBesideWindows();
    // The client rectangle of a design window: its position in the area and
    // the size of its canvas.
    QRect clientGeometry(int number) const;

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DesignSubWindow;
    // Whether no part of the window's client area is in sight: under the
    // child windows above it or outside the area.
    bool covers(const DesignSubWindow* window) const;
    // A child window moved, sized, rose, showed or hid, or the area changed
    // size: windows that came into sight build their previews.
    void coverChanged();
    DesignSubWindow* findWindow(int number) const;
    void fitToClient(DesignSubWindow* window, int width, int height);
    void frameChanged(DesignSubWindow* window);
    void closeRequested(DesignSubWindow* window);
    void activated(QMdiSubWindow* window);

    QMdiArea* m_mdi;
    DesignSubWindow* m_viewerWindow = nullptr;
    QString m_viewerTitle;  // the title may come before the viewer's window
    struct Child {
        DesignSubWindow* window;
        QRect reported;  // the client rectangle last set or reported
    };
    std::vector<Child> m_children;
    int m_quiet = 0;  // >0 while the program itself activates a window
    unsigned m_drags = 0;  // frame drags begun so far
    int m_coverStamp = 0;  // counts the changes that may cover or uncover
    bool m_uncovering = false;
    bool m_showing = false;  // while the area and its windows are being shown
    int m_shown = 0;         // the window showWindow last activated
    bool m_adding = false;
    bool m_viewerFollowsArea = false;  // the Code Viewer's place is the area's choice, not the user's
    bool m_quietShows = false;  // while the area appears: windows are shown without activating
    std::vector<DesignSubWindow*> m_shownQuietly;
    std::vector<DesignSubWindow*> m_marked;  // marked as staying on top while windows are added
};

}  // namespace fw::gui
