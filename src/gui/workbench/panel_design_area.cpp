#include "gui/workbench/panel_design_area.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace fw::gui {

namespace {

// A tab page whose one child fills it, 3 pixels in from every edge.
class InsetPage : public QWidget {
public:
    using QWidget::QWidget;
    // The content must already be a child of this page: it is placed here, not reparented.
    void setContent(QWidget* content) {
        m_content = content;
        placeContent();
    }

protected:
    void resizeEvent(QResizeEvent*) override { placeContent(); }

private:
    // A page less than 6 pixels wide or high gives its content size 0 rather than a negative one.
    // Before setContent() there is nothing to place.
    void placeContent() {
        if (m_content) m_content->setGeometry(3, 3, qMax(0, width() - 6), qMax(0, height() - 6));
    }
    QWidget* m_content = nullptr;
};

// A tab text shows "&" itself rather than underlining the next letter.
QString tabText(const QString& title) {
    QString text = title;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QSize screenSize() {
    // 1920 x 1080 stands in when there is no primary screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

}  // namespace

PanelDesignArea::PanelDesignArea(QWidget* parent)
    : DesignArea(parent), m_tabs(new QTabWidget(this)), m_viewerPage(new InsetPage) {
    m_tabs->addTab(m_viewerPage, QString());
    // Connected after the first addTab(), whose change of the current tab would otherwise reach
    // tabChanged().
    connect(m_tabs, &QTabWidget::currentChanged, this, &PanelDesignArea::tabChanged);
}

void PanelDesignArea::resizeEvent(QResizeEvent*) { m_tabs->setGeometry(rect()); }

void PanelDesignArea::setCodeViewer(QWidget* viewer, const QRect&) {
    // The area owns the viewer and deletes the one it held, so a new call needs a different
    // viewer.
    delete m_viewer;
    m_viewer = viewer;
    viewer->setParent(m_viewerPage);
    static_cast<InsetPage*>(m_viewerPage)->setContent(viewer);
    // setParent() hides a widget, so it has to be shown again.
    viewer->show();
}

void PanelDesignArea::setCodeViewerTitle(const QString& title) { m_tabs->setTabText(0, tabText(title)); }

Canvas* PanelDesignArea::addWindow(int number, const QString& title, int x, int y, int width, int height) {
    removeWindow(number);
    auto* page = new InsetPage;
    auto* scroller = new QScrollArea(page);
    scroller->setFrameStyle(QFrame::Box | QFrame::Plain);
    scroller->setLineWidth(1);
    // The grey field fills the view and is at least as large as the screen.
    scroller->setWidgetResizable(true);
    scroller->horizontalScrollBar()->setSingleStep(kFieldScrollStep);
    scroller->verticalScrollBar()->setSingleStep(kFieldScrollStep);
    auto* field = new QWidget;
    field->setMinimumSize(screenSize());
    QPalette grey = field->palette();
    grey.setColor(QPalette::Window, designFieldColour(grey, QColor(kFieldColour)));
    field->setPalette(grey);
    field->setAutoFillBackground(true);
    auto* border = new QFrame(field);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(kCanvasBorder);
    border->setGeometry(x, y, width + 2 * kCanvasBorder, height + 2 * kCanvasBorder);
    auto* canvas = new Canvas(number, m_grid, border);
    canvas->setGeometry(kCanvasBorder, kCanvasBorder, width, height);
    // Until the tab is first shown its page keeps the size it is made
    // with: large enough for the whole field, the scroll bars have nothing
    // to scroll and lay nothing out. (Each layout of them looks at every
    // other window's page, and there may be thousands.)
    const int frame = scroller->frameWidth();
    page->resize(field->minimumSize() + QSize(6 + 2 * frame, 6 + 2 * frame));
    page->setContent(scroller);
    scroller->setWidget(field);

    ++m_quiet;
    const int index = m_tabs->addTab(page, tabText(title));
    // Each tab added lays out every tab there is, except those not shown:
    // while many are added, the new ones are shown only at the end.
    if (m_adding) {
        m_tabs->tabBar()->setTabVisible(index, false);
        m_unrevealed.push_back(page);
    }
    --m_quiet;
    m_pages.push_back(Page{number, page, scroller, border, canvas});
    rememberCanvas(number, canvas);
    return canvas;
}

void PanelDesignArea::beginAddingWindows() { m_adding = true; }

void PanelDesignArea::endAddingWindows() {
    m_adding = false;
    ++m_quiet;
    for (QWidget* page : m_unrevealed)
        if (const int index = m_tabs->indexOf(page); index >= 0) m_tabs->tabBar()->setTabVisible(index, true);
    --m_quiet;
    m_unrevealed.clear();
}

bool PanelDesignArea::removeWindow(int number) {
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it->number != number) continue;
        ++m_quiet;
        m_tabs->removeTab(m_tabs->indexOf(it->page));
        --m_quiet;
        forgetCanvas(number);
        std::erase(m_unrevealed, it->page);
        delete it->page;
        m_pages.erase(it);
        return true;
    }
    return false;
}

const PanelDesignArea::Page* PanelDesignArea::findPage(int number) const {
    for (const Page& page : m_pages)
        if (page.number == number) return &page;
    return nullptr;
}

void PanelDesignArea::setWindowTitle(int number, const QString& title) {
    const Page* page = findPage(number);
    if (!page) return;
    // Every text set lays the whole strip out again: the others' stay.
    const int index = m_tabs->indexOf(page->page);
    if (m_tabs->tabText(index) != tabText(title)) m_tabs->setTabText(index, tabText(title));
}

void PanelDesignArea::setWindowGeometry(int number, int x, int y, int width, int height) {
    const Page* page = findPage(number);
    if (!page) return;
    page->border->setGeometry(x, y, width + 2 * kCanvasBorder, height + 2 * kCanvasBorder);
    // The canvas stays at the same place inside the border, so only its size has to follow.
    page->canvas->resize(width, height);
}

void PanelDesignArea::showWindow(int number) {
    const Page* page = findPage(number);
    ++m_quiet;
    // An unknown number brings up the Code Viewer's tab; currentWindowNumber() in turn returns 0
    // for that tab.
    m_tabs->setCurrentWidget(page ? page->page : m_viewerPage);
    --m_quiet;
}

int PanelDesignArea::currentWindowNumber() const {
    const QWidget* current = m_tabs->currentWidget();
    for (const Page& page : m_pages)
        if (page.page == current) return page.number;
    return 0;
}

QWidget* PanelDesignArea::windowFrame(int number) const {
    const Page* page = findPage(number);
    return page ? page->page : nullptr;
}

QScrollArea* PanelDesignArea::scroller(int number) const {
    const Page* page = findPage(number);
    return page ? page->scroller : nullptr;
}

void PanelDesignArea::tabChanged(int index) {
    if (m_quiet) return;
    if (index == 0) {
        emit codeViewerActivated();
        return;
    }
    // The page is matched by widget, so the order of the window tabs does not matter. Index -1
    // gives a null widget, which matches no page.
    const QWidget* current = m_tabs->widget(index);
    for (const Page& page : m_pages)
        if (page.page == current) emit windowActivated(page.number);
}

}  // namespace fw::gui
