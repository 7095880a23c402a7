// Event procedures in the generated program: a support block written once
// per project, four additions to the main loop, and for every gadget a
// registration line under its creation line and a small procedure; and the
// start-up lines a Scintilla gadget needs.
//
// Lines are inserted with the indentation they will have after
// re-indentation of their first line only; the re-indenter gives them their
// final form. The current line stays where it was.
#pragma once

#include <string_view>

#include "core/model/design_model.h"

namespace fw {

class ModelListener;

// True when some line's code, without blanks, begins with the call the
// main loop makes: "CallEventFunction(Window,Event,Gadget,Type)". A file
// read back counts as having the support block by this test.
bool hasEventSupport(const DesignModel& model);

// Writes the support block before the first procedure and the dispatch
// after the main loop's WaitWindowEvent line, when the project's event
// option is on and the block is not there yet. Returns whether anything was
// inserted.
bool addEventSupport(DesignModel& model, ModelListener* listener = nullptr);

// Writes the registration line of the gadget called `name` directly after
// the current line (the gadget's own line) and its event procedure before
// the first procedure of the file. The listener hears of the procedure's
// name ("Button_0_Event()").
void addGadgetEvent(DesignModel& model, std::string_view name, ModelListener* listener = nullptr);

// Removes a deleted gadget's event procedure and registration lines; the
// blank line after the procedure stays. Returns whether a line went.
bool removeGadgetEvent(DesignModel& model, std::string_view name);

// Writes the Scintilla start-up lines and callback before the first
// procedure unless an "InitScintilla" line exists. Returns whether it wrote
// them; the listener is told the whole text changed.
bool addScintillaSupport(DesignModel& model, ModelListener* listener = nullptr);

}  // namespace fw
