// The model as one JSON object, for scripts that check projects: windows,
// every line with its fields, the project options and the fonts. Texts are
// converted to UTF-8; numbers and marks are JSON numbers. Widget numbers and
// toolkit handles are left out: they mean nothing outside a running designer.
#pragma once

#include <string>

#include "core/model/design_model.h"

namespace fw {

std::string modelToJson(const DesignModel& model);

}  // namespace fw
