// The design area as a tab panel: tab 0 the Code Viewer, then one tab per
// design window. A window's tab holds a grey scrollable field as large as
// the screen, with the window's canvas in a raised border at the window's
// position on it.
#pragma once

#include <QColor>
#include <QFrame>

#include <vector>

#include "gui/workbench/design_area.h"

class QScrollArea;
class QTabWidget;

namespace fw::gui {

// The field's grey, and how far one click on a scroll arrow moves it.
inline constexpr QRgb kFieldColour = qRgb(172, 172, 172);
constexpr int kFieldScrollStep = 5;
// Width of the raised border around a canvas; the canvas keeps the
// designed size inside it.
constexpr int kCanvasBorder = 2;

class PanelDesignArea : public DesignArea {
    Q_OBJECT
public:
    explicit PanelDesignArea(QWidget* parent);

    DesignLayout layout() const override { return DesignLayout::Panel; }
    void setCodeViewer(QWidget* viewer, const QRect& geometry) override;
    QWidget* codeViewer() const override { return m_viewer; }
    void setCodeViewerTitle(const QString& title) override;
    Canvas* addWindow(int number, const QString& title, int x, int y, int width, int height) override;
    void beginAddingWindows() override;
    void endAddingWindows() override;
    bool removeWindow(int number) override;
    void setWindowTitle(int number, const QString& title) override;
    void setWindowGeometry(int number, int x, int y, int width, int height) override;
    void showWindow(int number) override;
    int currentWindowNumber() const override;
    QWidget* windowFrame(int number) const override;

    QTabWidget* tabs() const { return m_tabs; }
    // The scroll area of a window's tab, or nullptr.
    QScrollArea* scroller(int number) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Page {
        int number;
        QWidget* page;
        QScrollArea* scroller;
        QFrame* border;
        Canvas* canvas;
    };
    const Page* findPage(int number) const;
    void tabChanged(int index);

    QTabWidget* m_tabs;
    QWidget* m_viewerPage;
    QWidget* m_viewer = nullptr;
    std::vector<Page> m_pages;
    int m_quiet = 0;  // >0 while the program itself changes the tab
    bool m_adding = false;
    std::vector<QWidget*> m_unrevealed;  // pages whose tabs wait for endAddingWindows
};

}  // namespace fw::gui
