// The rich-text (RTF) document the Code Viewer loads: a fixed header, the
// colour table, then every piece of the tokenized text with its colour.
// The same document serves the whole text and a single line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/codegen/viewer/colour_class.h"
#include "core/codegen/viewer/viewer_colours.h"

namespace fw {

// The code page named in the header when the system reports none.
inline constexpr int DefaultCodePage = 1252;

// The colour table in index order: entry i is colour index i + 1, starting
// with the placeholder (written as white, the value -1).
std::array<uint32_t, LastColourIndex> rtfColourTable(const ViewerColours& colours);

// Everything in front of the first piece: "{\rtf1\ansi\ansicpg<cp>\uc1 \deff0"
// and the colour table, then "\b0\cf1 ". A code page of 0 names 1252.
std::string rtfHeader(const ViewerColours& colours, int codePage = DefaultCodePage);

// Tokenizes text and writes the complete document for it.
std::string rtfDocument(std::string_view text, const ViewerColours& colours, int codePage = DefaultCodePage);

// Upper bound of a document's size for a text of that length; the document
// is built in one buffer of this size, so building never reallocates.
std::size_t rtfCapacityFor(std::size_t textLength);

}  // namespace fw
