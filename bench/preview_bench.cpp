// How fast the previews of a big design are made: 5,000 objects in a
// realistic mix of kinds (mostly buttons, texts and fields, a few of the
// heavy lists, editors and calendars), a fifth of them inside panel pages
// and containers. Measured once for making the previews alone and once
// until they are on screen and painted, under the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "core/model/design_model.h"
#include "core/files/language_text.h"
#include "core/files/source_reader.h"
#include "gui/design/preview_factory.h"
#include "gui/design/preview_registry.h"
#include "gui/qt_toolkit.h"
#include "qt_bench_main.h"

namespace {

// The one main() makes.
QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

// One creation call per kind; weights give the share of each in the mix.
struct KindSample {
    const char* call;  // after the name and the box
    int weight;
};

const KindSample kMix[] = {
    {"ButtonGadget(%, \"OK\")", 16},
    {"StringGadget(%, \"text\")", 12},
    {"TextGadget(%, \"Label\")", 16},
    {"CheckBoxGadget(%, \"Check\")", 8},
    {"OptionGadget(%, \"Option\")", 5},
    {"ComboBoxGadget(%)", 4},
    {"Frame3DGadget(%, \"Group\")", 4},
    {"SpinGadget(%, 0, 10)", 3},
    {"TrackBarGadget(%, 0, 10)", 2},
    {"ProgressBarGadget(%, 0, 10)", 2},
    {"ImageGadget(%, 0)", 2},
    {"ButtonImageGadget(%, 0)", 2},
    {"HyperLinkGadget(%, \"http://example.org\", RGB(0, 0, 255))", 2},
    {"IPAddressGadget(%)", 1},
    {"ScrollBarGadget(%, 0, 100, 10)", 1},
    {"ListViewGadget(%)", 2},
    {"ListIconGadget(%, \"Name\", 100)", 2},
    {"TreeGadget(%)", 2},
    {"EditorGadget(%)", 2},
    {"DateGadget(%, \"%dd.%mm.%yyyy\", Date())", 1},
    {"WebGadget(%, \"about:blank\")", 1},
    {"ExplorerTreeGadget(%, \"C:\\\")", 1},
    {"ExplorerListGadget(%, \"C:\\\")", 1},
    {"ExplorerComboGadget(%, \"C:\\\")", 1},
    {"CalendarGadget(%, Date())", 1},
    {"ScintillaGadget(%, @Callback())", 1},
};

std::string replaceName(std::string call, const std::string& nameAndBox) {
    const std::size_t at = call.find('%');
    return call.replace(at, 1, nameAndBox);
}

// Four objects in five on the window, one in five on a panel page or in a
// container; one window of 640 x 480 holds them all, overlapping.
std::string generateProject(int objects) {
    std::vector<const KindSample*> order;
    for (const KindSample& sample : kMix)
        for (int i = 0; i < sample.weight; ++i) order.push_back(&sample);
    std::string body;
    int serial = 0;
    auto gadget = [&](int index, const std::string& indent) {
        const KindSample& sample = *order[(index * 7) % order.size()];
        const std::string name = "#G_" + std::to_string(serial++);
        const std::string box = std::to_string(10 + index % 500) + ", " + std::to_string(10 + (index * 3) % 400) +
                                ", 100, 24";
        body += indent + replaceName(sample.call, name + ", " + box) + "\r\n";
    };
    int made = 0;
    int group = 0;
    while (made < objects) {
        // A group of twenty: sixteen on the window, then a container or a
        // panel page holding four.
        for (int i = 0; i < 15 && made < objects; ++i, ++made) gadget(made, "    ");
        if (made >= objects) break;
        if (group++ % 2 == 0) {
            body += "    ContainerGadget(#C_" + std::to_string(serial++) + ", 20, 20, 300, 200, #KX_Container_Single)\r\n";
        } else {
            const std::string panel = "#P_" + std::to_string(serial++);
            body += "    PanelGadget(" + panel + ", 20, 20, 300, 200)\r\n";
            body += "    AddGadgetItem(" + panel + ", 1, \"Tab 1\")\r\n";
        }
        ++made;
        for (int i = 0; i < 4 && made < objects; ++i, ++made) gadget(made, "      ");
        body += "    CloseGadgetList()\r\n";
    }
    return "Procedure Open_Window_0()\r\n"
           "  If OpenWindow(#Window_0, 5, 5, 640, 480, \"Window 0\", #KX_Window_SystemMenu)\r\n" +
           body + "  EndIf\r\nEndProcedure\r\n";
}

// What the core's door records after each preview.
void record(fw::DesignLine& line, const fw::gui::PreviewResult& made) {
    if (!made.made()) return;
    line.widget = made.widget;
    line.hostWidget = made.hostWidget;
    for (const fw::gui::TabPagePreview& page : made.tabPages)
        const_cast<fw::DesignLine*>(page.tab)->hostWidget = page.hostWidget;
}

void makePreviews(benchmark::State& state, bool show) {
    application();
    const std::string source = generateProject(int(state.range(0)));
    const fw::LanguageText texts = fw::LanguageText::english();
    std::size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto toolkit = std::make_unique<fw::gui::QtToolkit>();
        auto model = std::make_unique<fw::DesignModel>();
        fw::readProjectSource(*model, source, *toolkit);
        auto registry = std::make_unique<fw::gui::PreviewRegistry>();
        fw::gui::PreviewFactory factory(*registry, *toolkit, texts);
        auto canvas = std::make_unique<QWidget>();
        canvas->resize(640, 480);
        const int32_t number = registry->add(canvas.get());
        for (fw::DesignWindow& window : model->windows) window.canvas = number;
        state.ResumeTiming();

        made = 0;
        for (fw::DesignLine& line : model->lines) {
            if (!line.isObject) continue;
            const fw::gui::PreviewResult result = factory.createPreview(*model, line);
            record(line, result);
            made += result.made();
        }
        if (show) {
            canvas->show();
            QApplication::processEvents();
            QApplication::processEvents();
        }

        state.PauseTiming();
        canvas.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["previews"] = double(made);
}

void BM_MakePreviews(benchmark::State& state) { makePreviews(state, false); }
void BM_MakeAndShowPreviews(benchmark::State& state) { makePreviews(state, true); }

}  // namespace

BENCHMARK(BM_MakePreviews)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MakeAndShowPreviews)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return fw::bench::runWidgetBenchmarks(argc, argv); }
