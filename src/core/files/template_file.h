// The templates as files of the working folder: a new project is read from
// the template of its form there, which is written with the built-in text
// (templates.h) only when missing, so that a user's edits of it stay.
#pragma once

#include <string>

namespace fw {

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
