// Colouring the Code Viewer's whole text: building the viewer text from the
// line list, tokenizing it and writing the rich-text document, for projects
// of 10,000 and 100,000 lines.
#include <benchmark/benchmark.h>

#include <string>

#include "core/codegen/viewer/rtf_document.h"
#include "core/codegen/viewer/tokenizer.h"
#include "core/codegen/viewer/viewer_content.h"
#include "core/model/design_model.h"
#include "sample_lines.h"

namespace {

using namespace fw;

using bench::fillProject;

void BM_ColourWholeText(benchmark::State& state) {
    DesignModel model;
    fillProject(model, int(state.range(0)));
    const ViewerColours colours;
    std::size_t textBytes = 0;
    for (auto _ : state) {
        std::string text = viewerText(model.lines);
        std::string document = rtfDocument(text, colours);
        textBytes = text.size();
        benchmark::DoNotOptimize(document.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["text_MB"] = double(textBytes) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(textBytes));
}
BENCHMARK(BM_ColourWholeText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The tokenizer alone, to see how the time splits.
void BM_TokenizeOnly(benchmark::State& state) {
    DesignModel model;
    fillProject(model, int(state.range(0)));
    const std::string text = viewerText(model.lines);
    struct Counter final : TokenSink {
        std::size_t pieces = 0;
        void piece(std::string_view, ColourClass, bool) override { ++pieces; }
    };
    for (auto _ : state) {
        Counter counter;
        tokenize(text, counter);
        benchmark::DoNotOptimize(counter.pieces);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TokenizeOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One line, as after an edit of a single object.
void BM_ColourOneLine(benchmark::State& state) {
    DesignLine line;
    line.text = "      ButtonGadget(#Button_0, 10, 10, 80, 24, \"Save {all}; now\") ;=FW_Locked";
    const ViewerColours colours;
    for (auto _ : state) {
        std::string document = rtfDocument(viewerItemText(line), colours);
        benchmark::DoNotOptimize(document.data());
    }
}
BENCHMARK(BM_ColourOneLine);

}  // namespace
