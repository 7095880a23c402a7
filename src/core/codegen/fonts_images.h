// The source lines that fonts and pictures of gadgets need besides the
// gadget's own line: a font is loaded once into a global variable and set on
// each gadget by a line of its own; a picture is either loaded by name inside
// the gadget line or embedded in the program (a global variable, a loading
// line, and a labelled IncludeBinary in a DataSection); JPEG and PNG files
// need a decoder line.
//
// Every operation leaves the current line where it was. The ones that stand
// for a user's action announce what changed to the listener, when given; the
// caller marks the project changed when they report that they did something.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/design_model.h"

namespace fw {

class ToolkitServices;
class ModelListener;
class LineLookup;

// ---------------------------------------------------------------- fonts

// "#KX_Font_Bold | #KX_Font_Italic | #KX_Font_Underline", the parts the style
// bits hold, in that order; "" for 0.
std::string fontStyleText(uint32_t style);

// The declaration of font `number`:
// Global FontID<n> = LoadFont(<n>, "<name>", <size>[, <style text>])
std::string fontDeclarationLine(int number, std::string_view name, int32_t size, uint32_t style);

// 1-based position of the font in the project's font table; 0 when it is
// not there or the name is empty.
int findFont(const DesignModel& model, std::string_view name, int32_t size, uint32_t style);

// Puts the font into the table unless it is there already (announcing
// fontAdded with its number); returns its number, 0 for an empty name, which
// is never added.
int addFont(DesignModel& model, std::string_view name, int32_t size, uint32_t style,
            ModelListener* listener = nullptr);

// Applies the font to every selected object of the current window that can
// carry one: its old SetGadgetFont line goes, the font is stored on the
// object, and a font with a name gets a SetGadgetFont line right below the
// object and a declaration among the top declarations (a font declared twice
// keeps only its first declaration). An empty name returns the objects to
// the default font. Announces the new fonts, each changed preview font and a
// full refresh of the Code Viewer. Returns whether any object took the font.
bool applyFont(DesignModel& model, std::string_view name, int32_t size, uint32_t style, uint32_t color,
               ModelListener* listener = nullptr);

// How many lines above a SetGadgetFont line reading looks for its object.
inline constexpr int kFontLineReach = 4;

// Whether another object that can carry a font has the object's name (a
// hand-written file may give two gadgets one name). With a lookup, only the
// lines that name it are looked at; so below.
bool sharesFontName(const DesignModel& model, const DesignLine& object, const LineLookup* lookup = nullptr);

// The SetGadgetFont line of the object: the first line that names it, or,
// when `shared` (another object has its name), the line that reading gives
// to this one: within reach below it, with no object of that name between.
DesignModel::LineIter fontLineOf(DesignModel& model, DesignModel::LineIter object, bool shared,
                                 const LineLookup* lookup = nullptr);

// Removes the SetGadgetFont line of a gadget that is being deleted, so the
// program never sets the font of a gadget it no longer makes. Returns
// whether a line went.
bool removeFontLine(DesignModel& model, std::string_view constant);

// ---------------------------------------------------------------- images

// One more than the highest picture number of the project's ButtonImage and
// Image objects (1 for the first).
int32_t nextImageNumber(const DesignModel& model);

// The decoder line a picture file needs by its extension ("UsePNGImageDecoder()"
// for ".png", "UseJPEGImageDecoder()" for ".jpg", in any letter case), or "".
std::string decoderLineFor(std::string_view file);

// Adds the decoder line the file needs, once per project, above the first
// decoder line or procedure, followed by an empty line. Returns whether a
// line was added (then announces a full refresh).
bool addDecoderLine(DesignModel& model, std::string_view file, ModelListener* listener = nullptr);

// Gives the current ButtonImage or Image object a new picture file. A file
// that does not exist or is empty only changes the caption, so that a name
// can be typed character by character. Otherwise the old picture is let go,
// the picture of another object showing the same file is shared (with its
// number and lines when embedded), or the file is loaded, with its decoder
// line and, when the project embeds pictures, its embedding lines; the
// object's line is rendered again. Returns false when the current line is
// not a ButtonImage or Image object.
bool setImageFile(DesignModel& model, std::string_view file, ToolkitServices& toolkit,
                  ModelListener* listener = nullptr);

// Writes the embedding lines of the current object's picture: the variable
// "Image<n>" declared on a "Global" line, its loading line, and its label with
// the IncludeBinary line in the first DataSection (made above the first
// procedure when there is none). Announces nothing.
void addEmbeddingLines(DesignModel& model);

// Removes the embedding lines of the current object, unless it does not
// embed its picture or another object still needs them. Announces nothing;
// returns whether lines were removed.
bool removeEmbeddedImage(DesignModel& model);

// The variable an image gadget's line passes to ImageID(), or "".
std::string embeddedImageVariable(const DesignLine& line);

}  // namespace fw
