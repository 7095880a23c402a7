// Design windows as the user makes and shapes them: a new window with its
// procedure, and a window's position and size.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/design_model.h"

namespace fw {

class ModelListener;

// A new window after the others, numbered one above the highest, named from
// the Window kind's mask in the project's form (the first name `taken` does
// not know), with its procedure block. It becomes the current window and its
// open line the current line. Returns its number.
int32_t addDesignWindow(DesignModel& model, const std::string& title, int16_t x, int16_t y, int16_t width,
                        int16_t height, uint32_t flags, ModelListener& listener, const NameTaken& taken);

// Moves or resizes a window and renders its open line again. False when no
// window has that number or nothing changed.
bool setWindowGeometry(DesignModel& model, int32_t windowNumber, int16_t x, int16_t y, int16_t width,
                       int16_t height, ModelListener& listener);

}  // namespace fw
