#include "gui/shell/geometry_report.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextStream>
#include <QTimer>

#include "gui/workbench/main_window.h"
#include "gui/workbench/properties_panel.h"

namespace fw::gui {

namespace {

// One line per item: its name, then x, y, width and height on the screen.
void writeReport(MainWindow& window, const QString& path) {
    QString text;
    QTextStream out(&text);
    auto line = [&out](const QString& name, const QWidget* widget, QRect rect) {
        const QPoint at = widget->mapToGlobal(rect.topLeft());
        out << name << ' ' << at.x() << ' ' << at.y() << ' ' << rect.width() << ' ' << rect.height() << '\n';
    };
    line(QStringLiteral("window"), &window, window.rect());
    QMenuBar* bar = window.menuBar();
    int index = 0;
    for (QAction* action : bar->actions())
        line(QStringLiteral("menu-%1").arg(index++), bar, bar->actionGeometry(action));
    for (const ToolButton& button : window.toolButtons().buttons())
        if (button.widget) line(QStringLiteral("tool-%1").arg(button.id), button.widget, button.widget->rect());
    DesignArea* area = window.designArea();
    for (int number : area->windowNumbers())
        if (Canvas* canvas = area->canvas(number); canvas && canvas->isVisible()) {
            line(QStringLiteral("canvas-%1").arg(number), canvas, canvas->rect());
            // The frame the user drags: an MDI child window with its title
            // bar above the canvas.
            if (area->layout() == DesignLayout::Mdi)
                if (const QWidget* frame = area->windowFrame(number))
                    line(QStringLiteral("frame-%1").arg(number), frame, frame->rect());
        }
    // The Name field stands at the same place for a window and an object.
    if (auto* panel = window.propertiesPanelHost()->findChild<PropertiesPanel*>())
        if (QWidget* name = panel->fields().name; name && name->isVisible())
            line(QStringLiteral("name-field"), name, name->rect());
    if (auto* panel = window.propertiesPanelHost()->findChild<PropertiesPanel*>())
        if (QWidget* textField = panel->fields().text; textField && textField->isVisible())
            line(QStringLiteral("text-field"), textField, textField->rect());
    // Written whole under another name first: a script waiting for the file
    // never reads half of it.
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(text.toUtf8());
    file.close();
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".part"), path);
}

}  // namespace

void reportGeometryWhenAsked(MainWindow& window) {
    const QString path = qEnvironmentVariable("FORMWRIGHT_REPORT_GEOMETRY");
    if (path.isEmpty()) return;
    // After the events that place the furniture and the project's windows.
    QTimer::singleShot(200, &window, [&window, path] { writeReport(window, path); });
}

}  // namespace fw::gui
