/*
 * Holds the two built-in project templates as tables of lines and hands one out either as a line
 * list or as a single CR LF text. The text is built from the line list, so the two forms agree
 * whatever a table holds.
 */
#include "core/codegen/templates.h"

namespace fw {

namespace {

// A comma ends each line of the template. The OpenWindow line is one element written as two
// adjacent literals, which the language joins; a comma between them would split the statement over
// two lines.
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
    // The empty last element gets its CR LF too, so the text ends with "End" and two line breaks.
    for (const std::string& line : templateLines(useAny)) out += line + "\r\n";
    return out;
}

}  // namespace fw
