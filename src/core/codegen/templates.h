// The two templates a new project starts from, one per form of the
// project, as the built-in text. They are plain source files in the working
// folder, so a user may edit them; writing them there is the files' part
// (template_file.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

// "NewFWFileKX_Any.kx" or "NewFWFileConstant.kx".
std::string_view templateFileName(bool useAny);

// The built-in template as its lines (the last one empty).
std::vector<std::string> templateLines(bool useAny);
// The built-in template as the file holds it: every line followed by CR LF.
std::string templateText(bool useAny);

}  // namespace fw
