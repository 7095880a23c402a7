#include "core/files/template_file.h"

#include "core/codegen/templates.h"
#include "core/files/file_access.h"

namespace fw {

std::string templatePath(const std::string& folder, bool useAny) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(templateFileName(useAny));
}

TemplateWrite writeMissingTemplate(const std::string& folder, bool useAny) {
    // An existing file, whatever it holds, stays as it is; a half-written
    // template would be read as the user's own next time.
    switch (createNewFile(templatePath(folder, useAny), templateText(useAny)).status) {
    case WriteStatus::Written: return TemplateWrite::Written;
    case WriteStatus::Existing: return TemplateWrite::Existing;
    default: return TemplateWrite::Failed;
    }
}

}  // namespace fw
