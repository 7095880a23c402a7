// The two templates a new project starts from, one per form of the
// project. They are plain source files in the working folder, written with
// the built-in text only when missing, so a user may edit them.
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

enum class TemplateWrite {
    Existing,  // a file of that name was there and was left alone
    Written,
    Failed,    // it could not be created; nothing was written
};

// The path of the template in a folder ("" is the working folder).
std::string templatePath(const std::string& folder, bool useAny);

// Writes the built-in template into the folder unless a file of that name
// is there already; an existing file is never overwritten, even when it is
// empty.
TemplateWrite writeMissingTemplate(const std::string& folder, bool useAny);

}  // namespace fw
