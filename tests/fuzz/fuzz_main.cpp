// One libFuzzer entry point, compiled once per target with FW_FUZZ_TARGET
// naming the check it runs. A failed check aborts, which the fuzzer keeps
// as a crash input.
//
// Every failed check aborts in the same place, so libFuzzer's crash
// minimisation takes any failure for the one it minimises and soon drifts
// to the simplest fault the target knows. FW_FUZZ_KEEP names a piece of the
// failure's text to minimise for: other failures then count as passes.
//   FW_FUZZ_KEEP="font in the designer" fuzz_door -minimize_crash=1 ... crash-...
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fw::fuzz::Check check = fw::fuzz::checkNamed(FW_FUZZ_TARGET);
    static const char* const keep = std::getenv("FW_FUZZ_KEEP");
    if (!check) std::abort();
    const std::string failure = check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!failure.empty() && (!keep || failure.find(keep) != std::string::npos)) {
        // Written whole: a line of a fuzzed file may hold zero bytes.
        std::fprintf(stderr, "%s: ", FW_FUZZ_TARGET);
        std::fwrite(failure.data(), 1, failure.size(), stderr);
        std::fputc('\n', stderr);
        std::abort();
    }
    return 0;
}
