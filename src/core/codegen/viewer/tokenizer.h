// Splits viewer text into coloured pieces the way the Korvex editor colours
// source: every byte of the text lands in exactly one piece, in order, so
// the pieces put together give the text back, except that keywords come in
// their canonical letter case (and bytes 1 to 3, which have no colour, are
// dropped). A zero byte ends the text.
//
// The tokenizer knows nothing about rich text; it hands each piece to a sink.
#pragma once

#include <string>
#include <string_view>

#include "core/codegen/viewer/colour_class.h"

namespace fw {

class TokenSink {
public:
    virtual ~TokenSink() = default;
    // text is only valid during the call. Pieces may be empty: a step that
    // finds no word still reports its (empty) token, and the rich text
    // carries it.
    virtual void piece(std::string_view text, ColourClass colour, bool bold) = 0;
};

// Feeds every piece of text to sink, from the start to the end (or the
// first zero byte).
void tokenize(std::string_view text, TokenSink& sink);

}  // namespace fw
