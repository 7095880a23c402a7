// The properties each fuzz target checks, as plain functions so that the
// fuzzers and the ordinary test suite (which replays the inputs the fuzzers
// once broke on) run the very same code.
//
// Each returns an empty text when the input passed, or what went wrong.
#pragma once

#include <string>
#include <string_view>

namespace fw::fuzz {

// Opening project source never fails; saving it, opening the saved bytes and
// saving again gives the same bytes.
std::string checkSourceReader(std::string_view bytes);

// Reading a settings file, writing the settings and reading that back
// writes the same file again.
std::string checkSettingsReader(std::string_view bytes);

// Reading a language catalog, writing it and reading that back writes the
// same catalog again.
std::string checkCatalogReader(std::string_view bytes);

// Every row the flag constants reader appends comes from a line of its own.
std::string checkFlagConstantsReader(std::string_view bytes);

// The tokenizer's pieces give back the text (keywords aside, in another
// letter case), and the rich-text document stays one balanced group within
// its promised size.
std::string checkViewerDocument(std::string_view bytes);

// Opens the file part of the input and plays the operations that follow it
// on the project's door (the format is in door_input.h); after each, the
// file the designer saves opens to one that saves the same bytes and holds
// the designer's objects; at the end undoing every step gives the file as
// opened, and redoing them the file as left.
std::string checkDoor(std::string_view input);

// The targets by name, as the fuzzers and the regression folders call them.
using Check = std::string (*)(std::string_view);
Check checkNamed(std::string_view target);

}  // namespace fw::fuzz
