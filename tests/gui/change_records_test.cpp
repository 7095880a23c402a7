// The views follow the project by the records the door publishes: after a
// long seeded run of edits, undos and redos, with the Code Viewer and the
// Objects tree in sight for some of it and out of sight for the rest, what
// they show and the previews equal what a fresh open of the saved file
// shows.
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <random>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "core/model/kind_table.h"
#include "gui/design/preview_factory.h"
#include "gui/text_convert.h"
#include "gui/workbench/code_viewer.h"
#include "gui/workbench/design_area.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/properties_panel.h"
#include "support/designer_fixture.h"
#include "support/layouts.h"

using namespace fw;
using namespace fw::gui;
using K = GadgetKind;

namespace {

bool hasOwnPreview(const DesignLine& l) {
    return l.isObject && l.kind != K::PanelTab && l.kind != K::ListIconColumn && l.kind != K::Window &&
           l.kind != K::CloseGadgetList;
}

// Everything the three views show, one entry a line: the viewer's lines,
// the tree's entries with their depth, the entry of each object, each
// preview's class, place and text.
QStringList shown(Designer& d) {
    d.codeViewer().catchUp();
    d.objectsViewer().catchUp();
    QStringList out = d.codeViewer().toPlainText().split(QLatin1Char('\n'));
    std::vector<std::pair<const QTreeWidgetItem*, int>> items;
    QTreeWidget* tree = d.objectsViewer().tree();
    for (int i = tree->topLevelItemCount(); i-- > 0;) items.push_back({tree->topLevelItem(i), 0});
    while (!items.empty()) {
        auto [item, depth] = items.back();
        items.pop_back();
        out << QStringLiteral("tree %1 %2").arg(depth).arg(item->text(0));
        for (int i = item->childCount(); i-- > 0;) items.push_back({item->child(i), depth + 1});
    }
    // Each object's own entry, as the viewer finds it by the object's line:
    // an entry that lost its line, or a line that kept an entry gone, shows.
    for (const DesignLine& l : d.project().model().lines) {
        if (!l.isObject) continue;
        const QTreeWidgetItem* entry = d.objectsViewer().entryOf(l);
        out << QStringLiteral("entry of %1: %2").arg(toQString(l.constant), entry ? entry->text(0) : QStringLiteral("none"));
    }
    for (const DesignLine& l : d.project().model().lines) {
        if (!hasOwnPreview(l)) continue;
        QWidget* preview = d.previewOf(l);
        if (!preview) {
            out << QStringLiteral("no preview of %1").arg(toQString(l.constant));
            continue;
        }
        const QRect g = preview->geometry();
        out << QStringLiteral("preview %1 %2 %3,%4 %5x%6 %7")
                   .arg(toQString(l.constant), QString::fromLatin1(preview->metaObject()->className()))
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height())
                   .arg(preview->property("text").toString());
    }
    return out;
}

bool showObjectsTab(Designer& d, bool inSight) {
    QWidget* page = d.propertiesPanel().objectsPage();
    for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            tabs->setCurrentIndex(inSight ? tabs->indexOf(page) : 0);
            break;
        }
    return QTest::qWaitFor([&] { return d.objectsViewer().tree()->isVisible() == inSight; });
}

// One random change through the door: drawing (into containers and panel
// pages too), moving, captions, deleting, tabs, selecting, undo and redo.
void randomStep(Designer& d, std::mt19937& rng) {
    Project& p = d.project();
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    std::vector<Project::Line> objects;
    for (auto it = p.model().lines.begin(); it != p.model().lines.end(); ++it)
        if (it->isObject && it->kind != K::CloseGadgetList && it->windowNumber == p.model().currentWindowNumber)
            objects.push_back(it);
    auto any = [&]() { return objects[std::size_t(pick(int(objects.size())))]; };
    static const K kinds[] = {K::Button, K::String, K::CheckBox, K::Panel, K::Container, K::ListIcon, K::Text};
    const int dice = pick(20);
    if (objects.empty() || dice < 5) {
        int32_t parent = 0;
        int16_t x = int16_t(pick(30) * 10), y = int16_t(pick(20) * 10);
        if (!objects.empty()) {
            const Project::Line o = any();
            if (o->kind == K::Container || o->kind == K::PanelTab) {
                parent = o->containerId;
                if (o->kind == K::Container) x = int16_t(o->x + 5), y = int16_t(o->y + 5);
            }
        }
        p.drawObject({.kind = kinds[pick(7)], .x = x, .y = y, .width = int16_t(40 + pick(5) * 10),
                      .height = int16_t(20 + pick(4) * 10), .parent = parent});
    } else if (dice < 8) {
        const Project::Line o = any();
        p.setGeometry(o, int16_t(o->x + 10 * (pick(3) - 1)), int16_t(o->y + 10 * (pick(3) - 1)), o->width,
                      o->height);
    } else if (dice < 11) {
        // Kinds whose caption the file holds.
        const Project::Line o = any();
        if (o->kind == K::Button || o->kind == K::String || o->kind == K::CheckBox || o->kind == K::Text)
            p.setCaption(o, "Caption " + std::to_string(pick(100)));
    } else if (dice < 13) {
        p.select(any());
        p.deleteSelection();
    } else if (dice == 13) {
        const Project::Line o = any();
        if (o->kind == K::Panel) p.addTab(o);
    } else if (dice == 14) {
        p.select(any(), pick(2) == 0);
    } else if (dice < 18) {
        p.undo();
    } else {
        p.redo();
    }
}

}  // namespace

class ChangeRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void viewsFollowARandomRunAsAFreshOpenShowsIt_data() { test::bothLayouts(); }
    void viewsFollowARandomRunAsAFreshOpenShowsIt() {
        QFETCH(bool, mdi);
        test::DesignerFixture f;
        QVERIFY(f.start(mdi));
        Designer& d = *f.designer;
        std::mt19937 rng(mdi ? 2401 : 2400);
        for (int n = 0; n < 500; ++n) {
            // A stretch with the viewer and the tree in sight, then one
            // with them hidden, which they catch up on when shown again
            // (the MDI layout shows the viewer beside the design windows).
            if (n % 100 == 0) {
                const bool inSight = (n / 100) % 2 == 0;
                if (inSight)
                    d.showCodeLine(0);
                else
                    d.mainWindow().designArea()->showWindow(d.project().model().currentWindowNumber);
                if (!mdi) QVERIFY(QTest::qWaitFor([&] { return d.codeViewer().isVisible() == inSight; }));
                QVERIFY(showObjectsTab(d, inSight));
            }
            randomStep(d, rng);
            QCoreApplication::processEvents();
        }
        const QStringList live = shown(d);
        QVERIFY(f.readsBackAsItself());

        const std::string path = f.folder.filePath(QStringLiteral("saved.kx")).toStdString();
        QVERIFY(d.project().save(path));
        test::DesignerFixture fresh;
        QVERIFY(fresh.start(mdi, false, false, path));
        const QStringList opened = shown(*fresh.designer);
        for (qsizetype i = 0; i < std::min(live.size(), opened.size()); ++i)
            QVERIFY2(live[i] == opened[i], qPrintable(QStringLiteral("%1: %2 | %3").arg(i).arg(live[i], opened[i])));
        QCOMPARE(live.size(), opened.size());
    }
};

QTEST_MAIN(ChangeRecordsTest)
#include "change_records_test.moc"
