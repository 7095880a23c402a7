// Previews of every kind, made from a project read back from its source:
// each in the right parent, at the model's position and size, with its
// contents, its font, and deaf to the mouse.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <map>
#include <memory>

#include "core/model/design_model.h"
#include "core/model/kind_table.h"
#include "core/files/language_text.h"
#include "core/files/source_reader.h"
#include "core/toolkit.h"
#include "gui/design/deferred_preview.h"
#include "gui/design/font_label.h"
#include "gui/design/preview_factory.h"
#include "gui/design/preview_kinds.h"
#include "gui/design/preview_registry.h"
#include "gui/design/preview_widgets.h"
#include "gui/qt_toolkit.h"

using namespace fw;
using namespace fw::gui;

namespace {

// Remembers which lines opening a project asks previews for, in order.
class PreviewRequests : public SilentListener {
public:
    // Positions in the model's line list, not pointers. The order is kept because showAll makes
    // the previews in it, and a child's parent has to be in the registry by the child's turn.
    std::vector<std::size_t> lines;
    void previewNeeded(std::size_t lineIndex) override { lines.push_back(lineIndex); }
};

// Stands for a design window's client area and counts the clicks it gets.
class Canvas : public QWidget {
public:
    // Counts presses only, so one full click of press and release adds one.
    int presses = 0;

protected:
    // The event is neither ignored nor passed to the base class, so a press that arrives here
    // stops here and is counted once.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A PreviewResult points at tab and child lines as const. Writing through the cast is defined only
// because those lines belong to a model that is itself not const, so don't use it on a line from a
// const model object.
DesignLine& mutableLine(const DesignLine* line) { return const_cast<DesignLine&>(*line); }

// What the core's door records in the model after a preview is made.
void record(DesignLine& line, const PreviewResult& made) {
    // Lines shown by another line's preview (panel tabs, columns) keep the
    // numbers that preview gave them.
    if (!made.made() && previewMakerFor(line.kind) == nullptr) return;
    // For a kind that has a maker the numbers are overwritten even when nothing was made, so the
    // line never keeps the number of an earlier preview.
    line.widget = made.widget;
    line.hostWidget = made.hostWidget;
    line.splitFirstWidget = made.splitFirstWidget;
    line.splitSecondWidget = made.splitSecondWidget;
    // A tab has no widget number of its own. It gets only the host inside its page, which is where
    // objects whose parentId is the tab's containerId are placed.
    for (const TabPagePreview& page : made.tabPages) mutableLine(page.tab).hostWidget = page.hostWidget;
    // A child that was made along with its Splitter brings a whole result of its own. The
    // recursion also stores the numbers nested in it, for example the page hosts of a Panel used
    // as a child.
    for (const SplitChildPreview& child : made.splitChildren) record(mutableLine(child.line), child.preview);
}

// A project opened the way the program opens one, with the previews made in
// the order opening asks for them, on a canvas of its own.
struct PreviewedProject {
    // The order of these members matters. They are built from top to bottom, and the factory takes
    // the registry, the toolkit and the texts, so it stands below them. They are destroyed from
    // bottom to top, so the canvas deletes its child widgets while the registry still exists.
    DesignModel model;
    QtToolkit toolkit;
    PreviewRegistry registry;
    LanguageText texts = LanguageText::english();
    PreviewFactory factory{registry, toolkit, texts};
    Canvas canvas;

    PreviewedProject() {
        // The toolkit answers questions about live widgets, such as a Panel's current page, by
        // registry number, so it must know the registry before a project is read.
        toolkit.setPreviews(&registry);
        canvas.resize(640, 480);
    }

    // openProject only reports which lines want a preview. The widgets are made after it returns,
    // when the model's windows exist and can be given their canvas number.
    void open(const std::string& path) {
        PreviewRequests requests;
        openProject(model, path, toolkit, requests);
        showAll(requests.lines);
    }

    // Reads source text without a listener, so it asks for a preview of every object line itself,
    // in the order of the lines.
    void read(const std::string& source) {
        readProjectSource(model, source, toolkit);
        std::vector<std::size_t> objects;
        // Counts all lines, also those that are not objects, because showAll looks positions up in
        // the full list. With lines "other, object, other, object" the list becomes 1, 3.
        std::size_t index = 0;
        for (const DesignLine& line : model.lines) {
            if (line.isObject) objects.push_back(index);
            ++index;
        }
        showAll(objects);
    }

    // Call it once for each project: every call registers the canvas again and gives the windows
    // the new number.
    void showAll(const std::vector<std::size_t>& lineIndexes) {
        const int32_t canvasNumber = registry.add(&canvas);
        // All windows share the one canvas. The number has to be in place before the first
        // createPreview, since objects without a container are put on their window's canvas.
        for (DesignWindow& window : model.windows) window.canvas = canvasNumber;
        // A table from position to line, built once. The pointers in it hold as long as no line is
        // added or removed while the previews are made.
        std::vector<DesignLine*> byIndex;
        for (DesignLine& line : model.lines) byIndex.push_back(&line);
        // Each result is recorded before the next preview is made. Otherwise a container's host
        // number would still be missing from the model when the first object inside it looks for
        // its parent.
        for (std::size_t index : lineIndexes) record(*byIndex[index], factory.createPreview(model, *byIndex[index]));
    }

    // Both the constant and the kind must match, and the first such line wins. A nullptr result
    // can be passed on to previewOf, but tests that read a field of the line directly rely on the
    // sample project having it.
    const DesignLine* named(const std::string& constant, GadgetKind kind) const {
        for (const DesignLine& line : model.lines)
            if (line.constant == constant && line.kind == kind) return &line;
        return nullptr;
    }
    // Takes the first match in line order and skips lines that are not objects.
    const DesignLine* firstOfKind(GadgetKind kind) const {
        for (const DesignLine& line : model.lines)
            if (line.isObject && line.kind == kind) return &line;
        return nullptr;
    }
    // Turns the number recorded in the line into the live widget. The result is nullptr for a null
    // line and for a number the registry no longer knows.
    QWidget* previewOf(const DesignLine* line) const { return line ? registry.widget(line->widget) : nullptr; }
    // Looks through previewContent, because some previews are a DeferredPreview around the real
    // widget and a cast of the outer widget would fail. The result is nullptr when the content is
    // of another class. A test that cares about the wrapper itself must use previewOf.
    template <class W>
    W* previewAs(const std::string& constant, GadgetKind kind) const {
        return qobject_cast<W*>(previewContent(previewOf(named(constant, kind))));
    }
    // The Splitter that names the line as one of its children, or nullptr.
    const DesignLine* splitterHolding(const DesignLine& line) const {
        // A Splitter names its children by constant, so the search compares names. The parentId of
        // the child plays no part in it.
        for (const DesignLine& other : model.lines)
            if (other.kind == GadgetKind::Splitter && (other.splitFirst == line.constant || other.splitSecond == line.constant))
                return &other;
        return nullptr;
    }
};

// The macro must expand to a string literal, since the path is joined to it by the compiler and
// not at run time.
const std::string kEveryKind = FW_GOLDEN_DIR "/codegen/every_kind_constant.kx";

// The widget a Korvex program shows for each kind.
const std::map<GadgetKind, const char*>& expectedClasses() {
    using K = GadgetKind;
    // The names are what metaObject()->className() returns, so the match is exact, unlike a
    // qobject_cast, and the program's own widgets carry their namespace. A subclass without
    // Q_OBJECT reports the name of its base class.
    static const std::map<GadgetKind, const char*> classes{
        {K::Button, "QPushButton"},        {K::String, "QLineEdit"},          {K::CheckBox, "QCheckBox"},
        {K::Panel, "fw::gui::PanelPreview"}, {K::Frame3D, "QFrame"},         {K::Text, "QLabel"},
        {K::Option, "QRadioButton"},       {K::Web, "fw::gui::AddressView"}, {K::ButtonImage, "QPushButton"},
        {K::Tree, "QTreeWidget"},          {K::ListView, "QListWidget"},      {K::ListIcon, "QTreeWidget"},
        {K::ComboBox, "QComboBox"},        {K::Spin, "QSpinBox"},             {K::TrackBar, "QSlider"},
        {K::ProgressBar, "QProgressBar"},  {K::Image, "QLabel"},              {K::IPAddress, "QLineEdit"},
        {K::ScrollBar, "QScrollBar"},      {K::Splitter, "QSplitter"},        {K::ScrollArea, "QScrollArea"},
        {K::HyperLink, "QLabel"},          {K::Editor, "QTextEdit"},          {K::Container, "QFrame"},
        {K::ExplorerTree, "QTreeWidget"},  {K::ExplorerList, "QListWidget"},  {K::ExplorerCombo, "QComboBox"},
        {K::Date, "QDateTimeEdit"},        {K::Calendar, "QCalendarWidget"},  {K::Scintilla, "QsciScintilla"},
    };
    return classes;
}

// Every line gets its line end, the last one too: "a", "b" becomes "a\r\nb\r\n".
std::string crlf(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

}  // namespace

// Lets a GadgetKind travel through a test data column and QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(fw::GadgetKind)

class PreviewFactoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PreviewedProject> m_project;

private slots:
    // Qt Test runs this before each test function and before each data row, so a test may switch
    // pages, change fonts or remove previews without touching the next one.
    void init() {
        m_project = std::make_unique<PreviewedProject>();
        m_project->open(kEveryKind);
    }
    // Runs after a failed test too, so widgets left on screen by one test don't stay for the next.
    void cleanup() { m_project.reset(); }

    void everyKindHasItsPreviewInItsParent_data() {
        QTest::addColumn<GadgetKind>("kind");
        // The rows come from the catalog itself: a kind newly put on the toolbox gets a row at
        // once and fails until expectedClasses names its widget. The temporary string is enough
        // for the row's name, since newRow copies it.
        for (const KindInfo& info : kindCatalog())
            if (info.onToolbox) QTest::newRow(std::string(info.label).c_str()) << info.kind;
    }
    void everyKindHasItsPreviewInItsParent() {
        QFETCH(GadgetKind, kind);
        const PreviewedProject& p = *m_project;
        auto expected = expectedClasses().find(kind);
        QVERIFY2(expected != expectedClasses().end(), "a kind without an expected preview");
        const DesignLine* line = p.firstOfKind(kind);
        QVERIFY2(line, "the sample project has no object of this kind");
        QWidget* preview = p.previewOf(line);
        QVERIFY(preview);
        // Compares the class of the content. The position and size further down are checked on the
        // outer preview, the widget that actually sits in the parent.
        QCOMPARE(previewContent(preview)->metaObject()->className(), expected->second);

        // A Splitter takes its children over as its own and lays them out itself. Their written
        // position and container therefore say nothing about the widget, and the checks below are
        // skipped.
        if (const DesignLine* splitter = p.splitterHolding(*line)) {
            QCOMPARE(preview->parentWidget(), p.previewOf(splitter));
            return;
        }
        // A parentId of 0 means the object lies directly on the window, so its parent is the
        // canvas. Any other value is a container number, which hostOf turns into the registry
        // number of the widget holding the children.
        const QWidget* parent = line->parentId ? p.registry.widget(hostOf(p.model, line->parentId)) : &p.canvas;
        QVERIFY(parent);
        QCOMPARE(preview->parentWidget(), parent);
        // For these two kinds the expected height is the smaller of the written height and the
        // size hint: written 200 with a hint of 25 would give 25. The last check of this test also
        // needs the sample's written height to be larger than the hint.
        const bool combo = kind == GadgetKind::ComboBox || kind == GadgetKind::ExplorerCombo;
        // A combo box shows closed: its written height holds the drop-down list.
        const int height = combo ? std::min<int>(line->height, preview->sizeHint().height()) : line->height;
        // relX and relY count from the parent's host, like a child widget's geometry, so the same
        // comparison serves objects on the canvas and in containers.
        QCOMPARE(preview->geometry(), QRect(line->relX, line->relY, line->width, height));
        if (combo) QVERIFY(preview->height() < line->height);
    }

    void childrenGoInsideTheirContainersHost() {
        PreviewedProject& p = *m_project;
        auto* panel = p.previewAs<PanelPreview>("#Panel_0", GadgetKind::Panel);
        QVERIFY(panel);
        QCOMPARE(panel->count(), 2);
        QCOMPARE(panel->tabText(0), QStringLiteral("Tab 1"));
        QCOMPARE(panel->tabText(1), QStringLiteral("Options"));
        // The check box on the second tab lives in that tab's page.
        QWidget* onPage = p.previewOf(p.named("#CheckBox_1", GadgetKind::CheckBox));
        QVERIFY(onPage);
        // Two steps up: the first parent is the host that fills the page, the second is the page
        // the tab widget shows.
        QCOMPARE(onPage->parentWidget()->parentWidget(), panel->widget(1));

        QWidget* inContainer = p.previewOf(p.named("#Radio_0", GadgetKind::Option));
        QCOMPARE(inContainer->parentWidget()->parentWidget(), p.previewOf(p.named("#Container_0", GadgetKind::Container)));
        auto* area = p.previewAs<QScrollArea>("#ScrollArea_0", GadgetKind::ScrollArea);
        QVERIFY(area);
        QWidget* inArea = p.previewOf(p.named("#Editor_0", GadgetKind::Editor));
        // Only one step here, unlike the Panel and the Container: the scroll area's inner widget
        // is itself the host.
        QCOMPARE(inArea->parentWidget(), area->widget());
        // Twice the scroll area's size, scrolled by ten pixels a step.
        QCOMPARE(area->widget()->size(), QSize(300, 200));
        QCOMPARE(area->verticalScrollBar()->singleStep(), 10);

        // On screen, a page's objects sit where the model's container
        // offsets put them.
        p.canvas.show();
        // Pages get their real size and place only when the window is shown, so the position on
        // the canvas can't be measured before this.
        QVERIFY(QTest::qWaitForWindowExposed(&p.canvas));
        panel->setCurrentIndex(1);
        QVERIFY(QTest::qWaitFor([&] { return onPage->isVisible(); }));
        const DesignLine* checkBox = p.named("#CheckBox_1", GadgetKind::CheckBox);
        // The model works out the offset of the tab's container without looking at this widget's
        // position. Both ways must lead to the same pixel, or objects drawn on a page would land
        // beside the place clicked.
        const Offset offset = containerOffset(p.model, checkBox->parentId, p.toolkit);
        QCOMPARE(onPage->mapTo(&p.canvas, QPoint(0, 0)), QPoint(offset.x + checkBox->relX, offset.y + checkBox->relY));
    }

    void panelsShowTheirPageAndAnswerWhichIsCurrent() {
        PreviewedProject& p = *m_project;
        const DesignLine* line = p.named("#Panel_0", GadgetKind::Panel);
        auto* panel = p.previewAs<PanelPreview>("#Panel_0", GadgetKind::Panel);
        // The model counts tabs from 1 and the tab widget from 0, so activeTab 1 is index 0.
        QCOMPARE(panel->currentIndex(), line->activeTab - 1);
        panel->setCurrentIndex(1);
        // The toolkit counts like the widget: the second page is 1, while the same page's tab line
        // has x 2.
        QCOMPARE(p.toolkit.panelCurrentPage(line->widget), 1);
        int32_t secondTab = 0;
        for (const DesignLine& tab : p.model.lines)
            if (tab.kind == GadgetKind::PanelTab && tab.parentId == line->containerId && tab.x == 2)
                secondTab = tab.containerId;
        QVERIFY(secondTab != 0);
        // The answer is the container number of the tab in front, not its position, and it has to
        // follow the page that was just switched in the widget.
        QCOMPARE(activeTabOf(p.model, line->containerId, p.toolkit), secondTab);
        // A number that belongs to something other than a Panel also gives 0, the same answer as a
        // Panel on its first page, so callers must know that they ask about a Panel.
        QCOMPARE(p.toolkit.panelCurrentPage(p.named("#Button_0", GadgetKind::Button)->widget), 0);
    }

    void pageContainersFollowThePanelsSize() {
        PreviewedProject& p = *m_project;
        const DesignLine* line = p.named("#Panel_0", GadgetKind::Panel);
        auto* panel = p.previewAs<PanelPreview>("#Panel_0", GadgetKind::Panel);
        p.canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.canvas));
        // Before any resize the page containers fill the pages Qt lays out.
        QCOMPARE(panel->widget(0)->findChild<PreviewHost*>()->size(), panel->widget(0)->size());
        panel->resize(400, 250);
        // The Panel and the hosts in its pages are sized by separate calls: resizing the widget is
        // followed by telling the factory the same size.
        p.factory.resizeTabPages(line->widget, 400, 250);
        // The new layout may arrive with a later event. A page wider than 300 in a Panel of 400
        // shows that it has.
        QVERIFY(QTest::qWaitFor([&] { return panel->widget(0)->width() > 300; }));
        // Every host is compared with the first page, because a tab widget lays out only the page
        // in front. The pages behind it can still have their old size, but their hosts must
        // already have the new one.
        for (int i = 0; i < panel->count(); ++i)
            QCOMPARE(panel->widget(i)->findChild<PreviewHost*>()->size(), panel->widget(0)->size());
    }

    void listIconShowsItsColumnsAndBothSampleRows() {
        auto* list = m_project->previewAs<QTreeWidget>("#ListIcon_0", GadgetKind::ListIcon);
        QVERIFY(list);
        QCOMPARE(list->columnCount(), 3);
        const QStringList titles{QStringLiteral("Name"), QStringLiteral("Gr\u00f6\u00dfe"), QStringLiteral("Date")};
        const int widths[] = {100, 60, 80};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(list->headerItem()->text(c), titles[c]);
            QCOMPARE(list->columnWidth(c), widths[c]);
        }
        QCOMPARE(list->topLevelItemCount(), 2);
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(list->topLevelItem(0)->text(c), QStringLiteral("TestItem 1"));
            QCOMPARE(list->topLevelItem(1)->text(c), QStringLiteral("TestItem 2"));
        }
        // The selected sample row is the second one here, whereas the Tree preview selects its
        // first.
        QVERIFY(list->topLevelItem(1)->isSelected());
        QVERIFY(!list->topLevelItem(0)->isSelected());
    }

    // The first column is the one the ListIcon's call holds, whatever the
    // numbers of the others: a program written by hand numbers its second
    // column 1, like the first, and the designer numbers it 2.
    void listIconColumnsInTheOrderTheFileGivesThem() {
        PreviewedProject p;
        p.open(FW_FIXTURES_DIR "/delete/columns.kx");
        struct Expected {
            const char* list;
            QStringList titles;
            std::vector<int> widths;
        };
        // The column Topic in this file is numbered 1 although it comes second. Placing columns by
        // that number would put it in the wrong place, so titles and widths are both checked in
        // file order.
        const Expected lists[] = {
            {"#ListIcon_Log", {"Date", "Topic", "State"}, {120, 150, 100}},
            {"#ListIcon_Files", {"Name", "Size", "Kind"}, {100, 60, 80}},
        };
        for (const Expected& e : lists) {
            auto* list = p.previewAs<QTreeWidget>(e.list, GadgetKind::ListIcon);
            // Uses the list's constant as the failure message, since both lists run through the
            // same line.
            QVERIFY2(list, e.list);
            QCOMPARE(list->columnCount(), int(e.titles.size()));
            for (int c = 0; c < list->columnCount(); ++c) {
                QCOMPARE(list->headerItem()->text(c), e.titles[c]);
                QCOMPARE(list->columnWidth(c), e.widths[std::size_t(c)]);
            }
        }
    }

    void sampleItemsOfTheOtherLists() {
        const PreviewedProject& p = *m_project;
        auto* tree = p.previewAs<QTreeWidget>("#Tree_0", GadgetKind::Tree);
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("TestItem 2"));
        QVERIFY(tree->topLevelItem(0)->isSelected());
        auto* list = p.previewAs<QListWidget>("#Listview_0", GadgetKind::ListView);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("TestItem 1"));
        auto* combo = p.previewAs<QComboBox>("#Combo_0", GadgetKind::ComboBox);
        // Unlike the trees and lists, which hold two sample items, a closed combo box shows just
        // one.
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("TestItem 1"));
        QVERIFY(combo->isEditable());
        QCOMPARE(p.previewAs<QComboBox>("#ExplorerCombo_0", GadgetKind::ExplorerCombo)->currentText(),
                 QStringLiteral("C:\\"));
    }

    void splitterHoldsItsTwoChildren() {
        const PreviewedProject& p = *m_project;
        const DesignLine* line = p.named("#Splitter_0", GadgetKind::Splitter);
        auto* splitter = p.previewAs<QSplitter>("#Splitter_0", GadgetKind::Splitter);
        QVERIFY(splitter);
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(splitter->widget(0), p.previewOf(p.named("#Tree_0", GadgetKind::Tree)));
        QCOMPARE(splitter->widget(1), p.previewOf(p.named("#Listview_0", GadgetKind::ListView)));
        // The Splitter's line repeats the numbers of its children. They have to equal the numbers
        // in the children's own lines, or the two would lead to different widgets.
        QCOMPARE(line->splitFirstWidget, p.named("#Tree_0", GadgetKind::Tree)->widget);
        QCOMPARE(line->splitSecondWidget, p.named("#Listview_0", GadgetKind::ListView)->widget);
        // The vertical flag stands the bar upright between the two.
        QCOMPARE(splitter->orientation(), Qt::Horizontal);
    }

    void splitterMakesChildrenThatHaveNoPreview() {
        // Hand-written source may name children that come after the splitter.
        PreviewedProject p;
        // The Splitter is asked for first, while its buttons have no widget yet. The factory makes
        // them on the way and returns them in splitChildren, from which record fills in their
        // lines. The second Splitter has one child that exists and one that doesn't, which is
        // enough for it to get no preview.
        p.read(crlf({
            "Procedure Open_Window_0()",
            "  If OpenWindow(#Window_0, 5, 5, 400, 300, \"Window 0\", #KX_Window_SystemMenu)",
            "    SplitterGadget(#Splitter_0, 10, 10, 200, 100, #Button_0, #Button_1)",
            "    ButtonGadget(#Button_0, 10, 10, 100, 24, \"A\")",
            "    ButtonGadget(#Button_1, 10, 40, 100, 24, \"B\")",
            "    SplitterGadget(#Splitter_1, 10, 150, 200, 100, #Button_0, #Missing_0)",
            "  EndIf",
            "EndProcedure",
        }));
        auto* splitter = p.previewAs<QSplitter>("#Splitter_0", GadgetKind::Splitter);
        QVERIFY(splitter);
        // Without the vertical flag the children lie one above the other, which Qt calls a
        // vertical splitter. With the flag it is the other way round.
        QCOMPARE(splitter->orientation(), Qt::Vertical);
        QCOMPARE(splitter->count(), 2);
        // No splitter over a child that does not exist.
        QCOMPARE(p.previewOf(p.named("#Splitter_1", GadgetKind::Splitter)), nullptr);
    }

    // A Splitter keeps each child as large as the child's widget needs,
    // also where a child is a list built on demand.
    void splitterSharesItsLengthAsWithPlainWidgets() {
        PreviewedProject p;
        p.read(crlf({
            "Procedure Open_Window_0()",
            "  If OpenWindow(#Window_0, 5, 5, 400, 300, \"Window 0\", #KX_Window_SystemMenu)",
            "    SplitterGadget(#Splitter_0, 10, 10, 200, 100, #Tree_0, #Button_0)",
            "    TreeGadget(#Tree_0, 0, 0, 10, 10)",
            "    ButtonGadget(#Button_0, 0, 0, 10, 10, \"B\")",
            "  EndIf",
            "EndProcedure",
        }));
        auto* splitter = p.previewAs<QSplitter>("#Splitter_0", GadgetKind::Splitter);
        QVERIFY(splitter);
        // A plain QSplitter with the same kinds of children is the yardstick, so the test doesn't
        // depend on the pixel sizes of the current style.
        QSplitter plain(Qt::Vertical, &p.canvas);
        plain.setChildrenCollapsible(false);
        // The widgets are made without a parent; addWidget gives them to the splitter, which then
        // deletes them.
        plain.addWidget(new QTreeWidget);
        plain.addWidget(new QPushButton(QStringLiteral("B")));
        plain.setStretchFactor(0, 1);
        plain.setStretchFactor(1, 1);
        // Same size, moved 220 to the right. The first splitter is 200 wide, so the two don't
        // overlap.
        plain.setGeometry(splitter->geometry().translated(220, 0));
        // Asks for equal halves. The tree's minimum size then pushes the bar away from the middle.
        plain.setSizes({50, 50});
        p.canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.canvas));
        // Guards the comparison below: if the tree were content with half, both splitters would
        // agree without any minimum size having played a part.
        QVERIFY(plain.sizes().at(0) > 50);  // a tree needs more than half of 100
        QCOMPARE(splitter->sizes(), plain.sizes());
    }

    void progressBarShowsHalfItsSpan() {
        auto* bar = m_project->previewAs<QProgressBar>("#ProgressBar_0", GadgetKind::ProgressBar);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 10);
        // Half of the span from 0 to 10.
        QCOMPARE(bar->value(), 5);
        auto* scroll = m_project->previewAs<QScrollBar>("#ScrollBar_0", GadgetKind::ScrollBar);
        QCOMPARE(scroll->orientation(), Qt::Vertical);
        QCOMPARE(scroll->pageStep(), 33);
        auto* spin = m_project->previewAs<QSpinBox>("#Spin_0", GadgetKind::Spin);
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 99);
    }

    void fontsAreTheProjectsOwn() {
        const PreviewedProject& p = *m_project;
        const QFont button = p.previewOf(p.named("#Button_0", GadgetKind::Button))->font();
        // family() returns the name that was asked for, not the font found on the system, so the
        // test passes on a machine without Arial.
        QCOMPARE(button.family(), QStringLiteral("Arial"));
        QCOMPARE(button.pointSize(), 10);
        QVERIFY(button.bold());
        QVERIFY(!button.italic());
        const QFont editor = p.previewOf(p.named("#Editor_0", GadgetKind::Editor))->font();
        QCOMPARE(editor.family(), QStringLiteral("Courier New"));
        QCOMPARE(editor.pointSize(), 9);
        QVERIFY(editor.italic());
        QVERIFY(editor.underline());
        QVERIFY(!editor.bold());
        // The font stays on the container: what the scroll area holds keeps
        // the default one, and a gadget without a font has the default.
        QCOMPARE(p.previewOf(p.named("#String_0", GadgetKind::String))->font(), QApplication::font());
    }

    void fontsAreSkippedWhereTheyShowNothing() {
        PreviewedProject& p = *m_project;
        // The first font of the sample has to be a bold one. With any other, the checks in the
        // loop would pass even if the font had been applied.
        const FontEntry& bold = p.model.fonts.at(0);
        for (GadgetKind kind : {GadgetKind::ProgressBar, GadgetKind::TrackBar, GadgetKind::Image,
                                GadgetKind::ButtonImage, GadgetKind::Web}) {
            QWidget* preview = p.previewOf(p.firstOfKind(kind));
            p.factory.applyPreviewFont(p.model, p.firstOfKind(kind)->widget, kind, bold.name, bold.size, bold.style);
            QVERIFY(!preview->font().bold());
        }
        // A font the project does not list leaves the preview as it was; an
        // empty name gives back the default.
        const DesignLine* button = p.named("#Button_0", GadgetKind::Button);
        p.factory.applyPreviewFont(p.model, button->widget, GadgetKind::Button, "Nowhere Sans", 30, 0);
        QCOMPARE(p.previewOf(button)->font().family(), QStringLiteral("Arial"));
        p.factory.applyPreviewFont(p.model, button->widget, GadgetKind::Button, "", 0, 0);
        QCOMPARE(p.previewOf(button)->font(), QApplication::font());
    }

    void containerBordersAndInnerContainers() {
        PreviewedProject p;
        p.read(crlf({
            "Procedure Open_Window_0()",
            "  If OpenWindow(#Window_0, 5, 5, 400, 300, \"Window 0\", #KX_Window_SystemMenu)",
            "    ContainerGadget(#Container_0, 10, 10, 100, 80, #KX_Container_Flat | #KX_Container_Single)",
            "    CloseGadgetList()",
            "    ContainerGadget(#Container_1, 120, 10, 100, 80, #KX_Container_Double)",
            "    CloseGadgetList()",
            "    ContainerGadget(#Container_2, 230, 10, 100, 80, #KX_Container_Raised)",
            "    CloseGadgetList()",
            "  EndIf",
            "EndProcedure",
        }));
        struct Case {
            const char* constant;
            QPoint inner;
        };
        // Flat and single together are no border the container knows: no
        // frame, inner container at the origin. The double border is two
        // pixels wide and its inner container starts a pixel before it ends.
        for (const Case& c : {Case{"#Container_0", QPoint(0, 0)}, Case{"#Container_1", QPoint(1, 1)},
                              Case{"#Container_2", QPoint(3, 3)}}) {
            const DesignLine* line = p.named(c.constant, GadgetKind::Container);
            auto* frame = qobject_cast<QFrame*>(p.previewOf(line));
            QVERIFY(frame);
            // The frame Qt draws and the width the core reckons with are worked out separately and
            // must stay equal.
            QCOMPARE(frame->frameWidth(), borderWidth(*line));
            QWidget* host = p.registry.widget(line->hostWidget);
            QVERIFY(host);
            QCOMPARE(host->parentWidget(), frame);
            // The host has the container's full written size even when it starts further in. For
            // the double border it is 100 by 80 at 1,1, so its far edges lie beyond the frame and
            // are cut off there.
            QCOMPARE(host->geometry(), QRect(c.inner, QSize(100, 80)));
        }
        // The golden project's flat container.
        const DesignLine* flat = m_project->named("#Container_0", GadgetKind::Container);
        QCOMPARE(m_project->registry.widget(flat->hostWidget)->pos(), QPoint(0, 0));
    }

    void textsPicturesAndDates() {
        const PreviewedProject& p = *m_project;
        // The semicolon in the caption has to survive reading the source.
        QCOMPARE(p.previewAs<QPushButton>("#Button_0", GadgetKind::Button)->text(), QStringLiteral("OK; go"));
        QVERIFY(p.previewAs<QPushButton>("#Button_0", GadgetKind::Button)->isCheckable());
        QCOMPARE(p.previewAs<QLineEdit>("#String_0", GadgetKind::String)->echoMode(), QLineEdit::Password);
        auto* text = p.previewAs<QLabel>("#Text_0", GadgetKind::Text);
        QCOMPARE(text->text(), QStringLiteral("Caf\u00e9 \u201copen\u201d"));
        // Tests one bit, since the alignment also holds a vertical part.
        QVERIFY(text->alignment() & Qt::AlignHCenter);
        QCOMPARE(p.previewAs<QFrame>("#Frame3D_0", GadgetKind::Frame3D)->frameShadow(), QFrame::Sunken);
        QCOMPARE(qobject_cast<AddressView*>(p.previewOf(p.firstOfKind(GadgetKind::Web)))->address(),
                 QStringLiteral("about:blank"));
        auto* link = p.previewAs<QLabel>("#Hyperlink_0", GadgetKind::HyperLink);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        // Pictures that cannot be loaded show the placeholder.
        auto* image = p.previewAs<QLabel>("#Image_0", GadgetKind::Image);
        QCOMPARE(image->pixmap().size(), QSize(32, 32));
        QVERIFY(!p.previewAs<QPushButton>("#ButtonImage_0", GadgetKind::ButtonImage)->icon().isNull());
        auto* date = p.previewAs<QDateTimeEdit>("#Date_0", GadgetKind::Date);
        // Checks only that the widget uses the converted mask. What the conversion does is tested
        // with the date masks further down.
        QCOMPARE(date->displayFormat(), dateDisplayFormat("Date: %mm/%dd/%yyyy Time: %hh:%ii"));
        QCOMPARE(date->date(), QDate::currentDate());
        QCOMPARE(p.previewAs<QCalendarWidget>("#Calendar_0", GadgetKind::Calendar)->selectedDate(), QDate::currentDate());
    }

    // A picture that was let go of never shows again: the placeholder does.
    void aPictureLetGoOfShowsThePlaceholder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("green.png"));
        // 12 by 8 differs from the placeholder's 32 by 32, so the size alone tells which picture
        // came back.
        QImage image(12, 8, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(file));
        PreviewedProject p;
        const Picture picture = p.toolkit.loadPicture(file.toStdString());
        QVERIFY(picture.isValid());
        QCOMPARE(p.factory.pictureOf(picture.id).size(), QSize(12, 8));
        p.toolkit.releasePicture(picture.id);
        // The released number is asked for once more. It must not lead to a picture still kept
        // under it.
        QCOMPARE(p.factory.pictureOf(picture.id).size(), QSize(32, 32));
    }

    void dateMasksShowTheDateAsTheProgramWould_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("shown");
        // In the mask mm is the month and ii the minute, while Qt writes MM and mm. Here they give
        // 03 and 05, so mixing them up shows.
        QTest::newRow("default") << "Date: %mm/%dd/%yyyy Time: %hh:%ii" << "Date: 03/07/2024 Time: 09:05";
        QTest::newRow("short-year-seconds") << "%dd.%mm.%yy %hh:%ii:%ss" << "07.03.24 09:05:02";
        // Letters such as d, y and s mean something in a Qt date format, so plain text has to be
        // quoted in it, and the apostrophe inside that text has to be doubled.
        QTest::newRow("letters-and-quote") << "it's day %dd, ok" << "it's day 07, ok";
        // An unknown token stays as text, percent sign included, and the token right after it is
        // still recognised.
        QTest::newRow("unknown-token") << "%q%dd" << "%q07";
    }
    void dateMasksShowTheDateAsTheProgramWould() {
        QFETCH(QString, mask);
        QFETCH(QString, shown);
        // Month, day, hour, minute and second are all below ten, so a lost leading zero would show
        // in the result.
        const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 2));
        QCOMPARE(when.toString(dateDisplayFormat(mask.toStdString())), shown);
    }

    void previewsNeverTakeTheMouseOrTheFocus() {
        PreviewedProject& p = *m_project;
        p.canvas.show();
        // Deferred widgets exist only once they are on screen, so the canvas is shown before the
        // parts are gathered.
        QVERIFY(QTest::qWaitForWindowExposed(&p.canvas));
        for (const DesignLine& line : p.model.lines) {
            QWidget* preview = p.previewOf(&line);
            if (!preview) continue;
            // Searches at every depth, because the inner parts, such as viewports, scroll bars and
            // tab bars, would each catch the mouse on their own.
            QList<QWidget*> parts = preview->findChildren<QWidget*>();
            parts.prepend(preview);
            for (QWidget* part : parts) {
                QVERIFY2(part->testAttribute(Qt::WA_TransparentForMouseEvents), part->metaObject()->className());
                QCOMPARE(part->focusPolicy(), Qt::NoFocus);
            }
        }
        // Clicks on a button, a list and an object on a panel page all reach
        // the canvas.
        p.canvas.presses = 0;
        auto* panel = p.previewAs<PanelPreview>("#Panel_0", GadgetKind::Panel);
        panel->setCurrentIndex(1);
        QWidget* onPage = p.previewOf(p.named("#CheckBox_1", GadgetKind::CheckBox));
        QVERIFY(QTest::qWaitFor([&] { return onPage->isVisible(); }));
        const QWidget* targets[] = {p.previewOf(p.named("#Button_0", GadgetKind::Button)),
                                    p.previewOf(p.named("#ListIcon_0", GadgetKind::ListIcon)), onPage};
        for (const QWidget* target : targets) {
            const QPoint at = target->mapTo(&p.canvas, target->rect().center());
            // childAt skips widgets that are transparent for the mouse, so nullptr means that
            // nothing lies between the pointer and the canvas.
            QCOMPARE(p.canvas.childAt(at), nullptr);
            // The click goes to the window, and Qt looks for the receiver as it does for a real
            // one. Sent straight to the canvas, it would arrive whatever the previews did.
            QTest::mouseClick(p.canvas.windowHandle(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(p.canvas.presses, 3);
    }

    // A deferred preview builds its widget only once on screen; the widget
    // then fills it, follows its size, and takes its font and palette as
    // if it had been made in its place.
    void deferredWidgetsTakeThePreviewsPlace() {
        PreviewedProject& p = *m_project;
        const DesignLine* line = p.named("#Editor_0", GadgetKind::Editor);
        // Fetched with previewOf, since this test needs the wrapper and must find it before its
        // content is built.
        auto* editor = qobject_cast<DeferredPreview*>(p.previewOf(line));
        QVERIFY(editor);
        QVERIFY(!editor->isBuilt());
        QPalette palette = p.canvas.palette();
        palette.setColor(QPalette::Base, QColor(10, 200, 30));
        // Set on the canvas before the editor is built, so the colour can reach it only if the
        // late widget inherits from its surroundings.
        p.canvas.setPalette(palette);
        p.canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.canvas));
        QVERIFY(editor->isBuilt());
        auto* content = qobject_cast<QTextEdit*>(editor->content());
        QVERIFY(content);
        QCOMPARE(content->toPlainText(), QString::fromStdString(line->caption));
        QCOMPARE(content->font().family(), QStringLiteral("Courier New"));
        QVERIFY(content->font().italic());
        QCOMPARE(content->palette().color(QPalette::Base), QColor(10, 200, 30));
        editor->setGeometry(5, 6, 150, 90);
        // The content's place counts from its wrapper. It stays at 0,0 and takes only the new
        // size, although the wrapper moved to 5,6.
        QCOMPARE(content->geometry(), QRect(0, 0, 150, 90));
        // A preview made while its parent is on screen is built at once.
        const PreviewResult made = p.factory.createPreview(p.model, *p.named("#ListIcon_0", GadgetKind::ListIcon));
        // Found by the number in the result, because this second preview isn't recorded in the
        // model: the line still names the first one.
        auto* fresh = qobject_cast<DeferredPreview*>(p.registry.widget(made.widget));
        QVERIFY(fresh);
        QVERIFY(fresh->isBuilt());
        QVERIFY(fresh->content()->isVisible());
    }

    void removingAContainerForgetsWhatItHeld() {
        PreviewedProject& p = *m_project;
        const DesignLine* container = p.named("#Container_0", GadgetKind::Container);
        const DesignLine* radio = p.named("#Radio_0", GadgetKind::Option);
        // A QPointer turns null when its widget is destroyed. No events are handled between the
        // removal and the check, so the child has to be deleted at once and not later.
        QPointer<QWidget> child = p.previewOf(radio);
        QVERIFY(child);
        QVERIFY(container->widget >= PreviewRegistry::kFirstNumber);
        QVERIFY(p.factory.removePreview(container->widget));
        QVERIFY(child.isNull());
        // The lines still hold their old numbers after the removal. It is the registry that must
        // stop answering for the container, its host and what was inside.
        QCOMPARE(p.registry.widget(container->widget), nullptr);
        QCOMPARE(p.registry.widget(container->hostWidget), nullptr);
        QCOMPARE(p.registry.widget(radio->widget), nullptr);
        // Removing the same number again does nothing and says so by returning false.
        QVERIFY(!p.factory.removePreview(container->widget));
        // Numbers are never given twice.
        auto* fresh = new QWidget(&p.canvas);
        // Because numbers only grow, an old number left in a line can't come to mean a newer
        // widget.
        QVERIFY(p.registry.add(fresh) > radio->widget);
    }

    void linesWithoutAWidgetOfTheirOwn() {
        PreviewedProject& p = *m_project;
        for (const DesignLine& line : p.model.lines)
            if (line.kind == GadgetKind::PanelTab || line.kind == GadgetKind::ListIconColumn) QCOMPARE(line.widget, 0);
        for (int code : {106, 107, 108}) {
            // This line is never put in the model. It is marked as an object and given an existing
            // window, so that only its kind can be the reason that nothing is made.
            DesignLine reserved;
            reserved.kind = kindFromCode(code);
            reserved.isObject = 1;
            reserved.windowNumber = p.model.windows.front().number;
            QVERIFY(!p.factory.createPreview(p.model, reserved).made());
        }
    }

    void fontLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("label");
        // Without a name the size and style are left out of the label, although both are given
        // here.
        QTest::newRow("default") << "" << 10 << 256 << "Default gadget font";
        QTest::newRow("plain") << "Arial" << 10 << 0 << "Arial 10";
        QTest::newRow("bold") << "Arial" << 10 << 256 << "Arial Bold 10";
        // The style is a set of bits: 256 is bold, 512 italic and 4 underline. The words come in
        // this fixed order, with the size last.
        QTest::newRow("all-styles") << "Courier New" << 9 << (256 | 512 | 4) << "Courier New Bold Italic Underline 9";
        QTest::newRow("italic-underline") << "Tahoma" << 12 << (512 | 4) << "Tahoma Italic Underline 12";
    }
    void fontLabels() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(int, style);
        QFETCH(QString, label);
        const LanguageText texts = LanguageText::english();
        QCOMPARE(QString::fromStdString(fontLabel(texts, name.toStdString(), size, uint32_t(style))), label);
    }
};

// Supplies main with a QApplication, which widgets need before they can be made. The class is
// declared in a source file, so its generated moc code has to be included below it.
QTEST_MAIN(PreviewFactoryTest)
#include "preview_factory_test.moc"
