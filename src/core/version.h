// The program's version text. The build number is fixed so that generated
// files do not depend on the day the program was built.
#pragma once

#include <string_view>

namespace fw {
constexpr int kBuildNumber = 1621;
constexpr std::string_view kVersionText = "Korvex Formwright v4.30 Alpha 17 build 1621";
}  // namespace fw
