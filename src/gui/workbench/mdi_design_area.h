// The design area as a multiple-document area: the Code Viewer is a child
// window of its own and each design window is a child window whose client
// area is the canvas, as large as the designed window.
#pragma once

#include <QMdiSubWindow>

#include <vector>

#include "gui/workbench/design_area.h"

class QMdiArea;

namespace fw::gui {

class MdiDesignArea;

// A child window of the area. Its close box minimizes it: a design window
// (and the Code Viewer) lives as long as the project does.
class DesignSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    DesignSubWindow(int number, MdiDesignArea& area);
    int number() const { return m_number; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const int m_number;
    MdiDesignArea& m_area;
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
    bool removeWindow(int number) override;
    void setWindowTitle(int number, const QString& title) override;
    void setWindowGeometry(int number, int x, int y, int width, int height) override;
    void showWindow(int number) override;
    int currentWindowNumber() const override;
    QWidget* windowFrame(int number) const override;

    QMdiArea* mdiArea() const { return m_mdi; }
    // The client rectangle of a design window: its position in the area and
    // the size of its canvas.
    QRect clientGeometry(int number) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class DesignSubWindow;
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
};

}  // namespace fw::gui
