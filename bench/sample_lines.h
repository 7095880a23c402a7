// A project of `count` lines in the shapes the designer writes (object lines
// with constants, numbers and captions, declarations, event code, comments),
// "@" in a shape standing for the line's number, then the options block. The
// middle line is current. Shared by the benchmarks of the colouring and of
// the Code Viewer.
#pragma once

#include <iterator>
#include <string>

#include "core/model/design_model.h"

namespace fw::bench {

inline void fillProject(DesignModel& model, int count) {
    const std::string shapes[] = {
        "      ButtonGadget(#Button_@, 10, 10, 80, 24, \"Save {all}; now\") ;=FW_Locked",
        "  #String_@",
        "      StringGadget(#String_@, 10, 40, 120, 20, \"C:\\temp\\x\", #KX_String_Numeric | #KX_String_ReadOnly)",
        "Global Window_@, Image@, *Buffer.l",
        "    PanelGadget(#Panel_@, 10, 10, 380, 150)",
        "    CloseGadgetList()",
        "  If OpenWindow(#Window_@, 5, 5, 400, 200, \"Window @\", #KX_Window_SystemMenu | #KX_Window_TitleBar)",
        "  ProcedureReturn (*r\\right - *r\\left) * (*r\\bottom - *r\\top)",
        "flags = %1010 | $FF00 + width.w * 2 ; mixed operators",
        "",
        "Image@:",
        "  endif",
    };
    for (int i = 0; i < count; ++i) {
        DesignLine line;
        std::string text = shapes[i % std::size(shapes)];
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
            text.replace(at, 1, std::to_string(i));
        line.text = std::move(text);
        if (line.text == "    CloseGadgetList()") line.viewerNote = "  ; #Panel_" + std::to_string(i);
        model.lines.append(std::move(line));
    }
    DesignLine options;
    options.text = "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621";
    options.optionLine = 1;
    model.lines.append(options);
    model.lines.setCurrent(std::next(model.lines.begin(), count / 2));
}

}  // namespace fw::bench
