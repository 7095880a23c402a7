#include "core/codegen/templates.h"

#include <cerrno>
#include <cstdio>

namespace fw {

namespace {

constexpr std::string_view kAnyTemplate[] = {
    "",
    "Global Window_0",
    "",
    "Procedure Open_Window_0()",
    "",
    "  Window_0 = OpenWindow(#KX_Any, 5, 5, 400, 200, \"Window 0\", "
    "#KX_Window_SystemMenu | #KX_Window_SizeGadget | #KX_Window_TitleBar)",
    "",
    "EndProcedure",
    "",
    "Open_Window_0()",
    "",
    "Repeat",
    "",
    "  Event  = WaitWindowEvent()",
    "",
    "Until Event = #KX_Event_CloseWindow",
    "",
    "End",
    "",
};

// The two blanks after the title's comma and the "EndIf" spelling are the
// template's own; windows added later write "Endif".
constexpr std::string_view kConstantTemplate[] = {
    "",
    "Enumeration",
    "  #Window_0",
    "EndEnumeration",
    "",
    "Enumeration",
    "EndEnumeration",
    "",
    "Procedure Open_Window_0()",
    "",
    "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Window 0\",  "
    "#KX_Window_SystemMenu | #KX_Window_SizeGadget | #KX_Window_TitleBar)",
    "",
    "  EndIf",
    "EndProcedure",
    "",
    "Open_Window_0()",
    "",
    "Repeat",
    "",
    "  Event  = WaitWindowEvent()",
    "",
    "Until Event = #KX_Event_CloseWindow",
    "",
    "End",
    "",
};

}  // namespace

std::string_view templateFileName(bool useAny) {
    return useAny ? "NewFWFileKX_Any.kx" : "NewFWFileConstant.kx";
}

std::vector<std::string> templateLines(bool useAny) {
    std::vector<std::string> out;
    if (useAny)
        for (std::string_view line : kAnyTemplate) out.emplace_back(line);
    else
        for (std::string_view line : kConstantTemplate) out.emplace_back(line);
    return out;
}

std::string templateText(bool useAny) {
    std::string out;
    for (const std::string& line : templateLines(useAny)) out += line + "\r\n";
    return out;
}

std::string templatePath(const std::string& folder, bool useAny) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(templateFileName(useAny));
}

TemplateWrite writeMissingTemplate(const std::string& folder, bool useAny) {
    const std::string path = templatePath(folder, useAny);
    // "x": create only; an existing file, whatever it holds, stays as it is.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) return errno == EEXIST ? TemplateWrite::Existing : TemplateWrite::Failed;
    const std::string text = templateText(useAny);
    const bool complete = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (complete && closed) return TemplateWrite::Written;
    // A half-written template would be read as the user's own next time.
    std::remove(path.c_str());
    return TemplateWrite::Failed;
}

}  // namespace fw
