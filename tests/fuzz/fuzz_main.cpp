// One libFuzzer entry point, compiled once per target with FW_FUZZ_TARGET
// naming the check it runs. A failed check aborts, which the fuzzer keeps
// as a crash input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fw::fuzz::Check check = fw::fuzz::checkNamed(FW_FUZZ_TARGET);
    if (!check) std::abort();
    const std::string failure = check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!failure.empty()) {
        std::fprintf(stderr, "%s: %s\n", FW_FUZZ_TARGET, failure.c_str());
        std::abort();
    }
    return 0;
}
