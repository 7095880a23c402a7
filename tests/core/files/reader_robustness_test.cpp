// Reading never rejects, never crashes and never changes a line: whatever a
// file holds, every one of its lines comes back as it was read. Damaged
// copies of the reader's fixtures (cut, doubled and garbled lines, stray
// quotes, commas and parentheses) check that.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/model/design_model.h"
#include "core/files/line_splitter.h"
#include "core/files/source_reader.h"
#include "support/golden_check.h"
#include "support/line_texts.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

// Deterministic across standard libraries: only the engine's raw output.
struct Mutator {
    std::mt19937 engine;
    explicit Mutator(uint32_t seed) : engine(seed) {}
    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(engine() % n); }

    std::string damage(std::string bytes) {
        static const std::string kStray("\",();=|#:\r\n\t \0\xE9", 15);
        const int edits = 1 + int(below(6));
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = below(bytes.size());
            switch (below(5)) {
            case 0: bytes.erase(at, 1 + below(12)); break;                      // a cut
            case 1: bytes.insert(at, 1, kStray[below(kStray.size())]); break;  // a stray character
            case 2: bytes[at] = kStray[below(kStray.size())]; break;           // a garbled one
            case 3: {                                                           // a doubled stretch
                const std::size_t length = 1 + below(80);
                bytes.insert(at, bytes.substr(at, length));
                break;
            }
            default: bytes.resize(at); break;                                   // a truncated file
            }
        }
        return bytes;
    }
};

TEST(ReaderRobustness, DamagedFilesKeepEveryLine) {
    const auto fixtures = test::filesWithExtension(std::filesystem::path(FW_FIXTURES_DIR) / "reader", ".kx");
    ASSERT_FALSE(fixtures.empty());
    Mutator mutate(20261222);
    int reads = 0;
    for (const auto& path : fixtures) {
        const std::optional<std::string> original = test::readBytes(path);
        ASSERT_TRUE(original);
        for (int round = 0; round < 150; ++round) {
            const std::string bytes = mutate.damage(*original);
            DesignModel m;
            test::RecordingToolkit tk;
            readProjectSource(m, bytes, tk);
            ++reads;
            std::vector<std::string> expected;
            for (std::string_view line : splitSourceLines(bytes)) expected.emplace_back(line);
            ASSERT_EQ(test::writtenTexts(m), expected) << path.filename() << " round " << round;
            for (const DesignLine& l : m.lines) {
                // Objects belong to a window that exists.
                if (!l.isObject) continue;
                bool found = false;
                for (const DesignWindow& w : m.windows) found = found || w.number == l.windowNumber;
                ASSERT_TRUE(found) << path.filename() << " round " << round << ": " << l.text;
            }
        }
    }
    EXPECT_GT(reads, 1000);
}

}  // namespace
}  // namespace fw
