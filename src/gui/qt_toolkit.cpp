#include "gui/qt_toolkit.h"

#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>

#include "core/encoding.h"

namespace fw::gui {

int QtToolkit::panelTabStripHeight() {
    if (m_tabStripHeight < 0) {
        // Measure a real tab panel with one tab, as the previews will draw it.
        QTabWidget probe;
        probe.addTab(new QWidget, QStringLiteral("Tab 1"));
        m_tabStripHeight = probe.tabBar()->sizeHint().height();
    }
    return m_tabStripHeight;
}

// Previews, the Objects viewer, pictures and requesters arrive with the main
// window; until then these answer as for a project without previews.
int QtToolkit::panelCurrentPage(int32_t) { return 0; }
uint8_t QtToolkit::objectTreeItemState(int) { return 0; }
Picture QtToolkit::loadPicture(const std::string&) { return {}; }
void QtToolkit::releasePicture(int32_t) {}
Picture QtToolkit::placeholderPicture() { return {}; }

int64_t QtToolkit::fileSize(const std::string& path) {
    const QFileInfo info(QString::fromUtf8(cp1252ToUtf8(path)));
    // A folder is no picture file: typing a path passes through folders.
    return info.isFile() ? int64_t(info.size()) : -1;
}
Answer QtToolkit::ask(Question, const std::string&) { return Answer::Cancel; }
std::string QtToolkit::requestFile(Question, const std::string&) { return {}; }

}  // namespace fw::gui
