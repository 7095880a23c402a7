// Sample projects built through ProjectBuilder, each saved as a golden file
// under tests/golden/codegen/. A round trip test reads the golden file back
// and compares the model with the one built here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/project_builder.h"

namespace fw::test {

struct SampleProject {
    std::string golden;  // file name in tests/golden/codegen/
    std::string what;
    bool useAny = false;
    bool eventProcedures = false;
    void (*build)(ProjectBuilder&) = nullptr;

    // A fresh builder with the project built in it.
    std::unique_ptr<ProjectBuilder> make() const;
};

// A constant-form window holding one object of every kind: flags, captions
// (one with a ";" inside its quotes and one with Windows-1252 letters), a
// panel with two tabs and a gadget on the second page, a flat Container with
// a child, a ListIcon with three columns, a Splitter over two gadgets, a
// ScrollArea with a child, two fonts, an embedded PNG and BMP picture, a
// Scintilla gadget.
void buildEveryKindConstant(ProjectBuilder& p);
// #KX_Any form with event procedures: six gadgets, so the window and the
// first four gadgets fill one "Global" line and the last two start another.
void buildSixGadgetsWithEvents(ProjectBuilder& p);
// #KX_Any form with event procedures, one button and one Scintilla gadget:
// the event support block, the main loop's dispatch and the Scintilla block.
void buildScintillaWithEvents(ProjectBuilder& p);
// A constant-form project with a second window and a gadget on each.
void buildTwoWindowsConstant(ProjectBuilder& p);

const std::vector<SampleProject>& sampleProjects();

}  // namespace fw::test
