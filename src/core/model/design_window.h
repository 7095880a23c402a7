// One designed window of the project.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

struct DesignWindow {
    uint32_t handle = 0;     // toolkit handle of the window showing the design
    int32_t number = 0;      // the window's number; lines refer to it by windowNumber
    int32_t canvas = 0;      // widget number of the canvas standing for the client area
    int32_t scroller = 0;    // panel layout: widget number of the scroll area round the canvas
    uint32_t gridBrush = 0;  // toolkit handle of the grid pattern
    uint32_t flagBits = 0;   // window flag value
    std::string extraArgs;   // further open-call arguments after the flags, no leading comma
    std::string title;
    std::string constant;    // "#Window_0", or the variable name in #KX_Any form
    int16_t x = 0, y = 0, width = 0, height = 0;
    int16_t minimum = 0, maximum = 0;  // shown in the properties panel, never set
    int32_t treeIndex = 0;
    uint8_t treeState = 0;   // Objects viewer item state before the last rebuild (2 = expanded)
    int16_t useAny = 0;      // 1 = opened with #KX_Any into a variable
};

}  // namespace fw
