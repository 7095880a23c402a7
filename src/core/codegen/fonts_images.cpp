#include "core/codegen/fonts_images.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_set>
#include <vector>

#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/model/design_model.h"
#include "core/model/kind_table.h"
#include "core/model/lines_by_name.h"
#include "core/model/property_field.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw {

namespace {

using LineIter = DesignModel::LineIter;

DesignLine textLine(std::string text) {
    DesignLine l;
    l.text = std::move(text);
    return l;
}

// Inserts before pos without moving the current line.
LineIter insertBefore(DesignModel& model, LineIter pos, std::string text) {
    const LineIter keep = model.lines.current();
    const LineIter added = model.lines.insert(pos, textLine(std::move(text)));
    model.lines.setCurrent(keep);
    return added;
}

LineIter insertAfter(DesignModel& model, LineIter pos, std::string text) {
    return insertBefore(model, pos == model.lines.end() ? model.lines.begin() : std::next(pos), std::move(text));
}

// What a line says without the blanks around it, tabs as well as spaces:
// reading finds a font line, a label or a declaration however its author
// indented it, so the lines looked for here must be found the same way.
std::string trimmedText(const DesignLine& line) { return std::string(blankTrimmed(line.text)); }

bool isImageObject(const DesignLine& line) { return line.isObject == 1 && showsPicture(line.kind); }

std::size_t indexOf(DesignModel& model, LineIter it) {
    return std::size_t(std::distance(model.lines.begin(), it));
}

// What a gadget's SetGadgetFont line starts with, blanks left out.
std::string fontLineProbe(std::string_view constant) {
    return removeAll("SetGadgetFont(" + std::string(constant) + ",", " ");
}

LineIter findFontLine(DesignModel& model, std::string_view constant, const LineLookup* lookup = nullptr) {
    const std::string probe = fontLineProbe(constant);
    const std::vector<LineIter> found = findLines(
        model.lines, [&](std::vector<LineLookup::LineIter>& out) { return lookup && lookup->linesNaming(constant, out); },
        [&](LineLookup::LineIter it) { return startsWith(trimmedText(*it), probe); }, true);
    return found.empty() ? model.lines.end() : found.front();
}

// The font variable a SetGadgetFont line names: its second argument.
std::string fontVariableOf(std::string_view fontLine) {
    const std::string_view head = fontLine.substr(0, fontLine.find(')'));
    return removeAll(trimBlanks(stringField(head, 2, ',')), ")");
}

// Puts a font declaration after the last of the top declarations, or, when
// there are none, on a line of its own above the first procedure. The top
// ends at the first procedure or window: a Global line a hand-written file
// keeps among a window's objects is no place for it, since a declaration
// there could push a gadget's font line out of the few lines reading looks
// through.
void declareFont(DesignModel& model, std::string declaration) {
    auto& lines = model.lines;
    LineIter anchor = lines.current();
    bool seen = false;
    bool atTop = false;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        const std::string t = trimmedText(*it);
        if ((startsWith(t, "Global") && !startsWith(t, "Global NewList")) || t.find("LoadFont(") != std::string::npos) {
            anchor = it;
            seen = true;
            continue;
        }
        if (startsWith(t, "Procedure") || it->kind == GadgetKind::Window) {
            const LineIter gap = insertBefore(model, it, "");
            atTop = gap == lines.begin();
            anchor = atTop ? lines.end() : std::prev(gap);
            break;
        }
        if (seen && t.empty()) break;
    }
    if (atTop)
        insertBefore(model, lines.begin(), std::move(declaration));
    else
        insertAfter(model, anchor, std::move(declaration));
    globalsChanged(model);
}

// Keeps only the first declaration of every font variable that a gadget's
// SetGadgetFont line names.
void removeDuplicateFontDeclarations(DesignModel& model) {
    // The first SetGadgetFont line of each gadget, by what it starts with up
    // to its first comma: the same line a probe finds.
    std::map<std::string, const DesignLine*> firstFontLine;
    for (const DesignLine& l : model.lines) {
        const std::string t = trimmedText(l);
        if (!startsWith(t, "SetGadgetFont(")) continue;
        const std::size_t comma = t.find(',');
        if (comma != std::string::npos) firstFontLine.try_emplace(t.substr(0, comma + 1), &l);
    }
    std::vector<std::string> prefixes;
    std::unordered_set<std::string> known;
    for (const DesignLine& l : model.lines) {
        if (!l.isObject || l.constant.empty()) continue;
        const std::string probe = fontLineProbe(l.constant);
        const DesignLine* fontLine = nullptr;
        if (probe.find(',') == probe.size() - 1) {
            auto it = firstFontLine.find(probe);
            if (it != firstFontLine.end()) fontLine = it->second;
        } else {
            // A name with a comma in it: the probe reaches past the first comma.
            for (const DesignLine& f : model.lines)
                if (startsWith(trimmedText(f), probe)) {
                    fontLine = &f;
                    break;
                }
        }
        if (!fontLine) continue;
        const std::string variable = fontVariableOf(fontLine->text);
        if (variable.empty()) continue;
        std::string prefix = "Global " + variable + " = LoadFont(";
        if (known.insert(prefix).second) prefixes.push_back(std::move(prefix));
    }
    if (prefixes.empty()) return;
    std::unordered_set<std::string> kept;
    bool removed = false;
    for (auto it = model.lines.begin(); it != model.lines.end();) {
        const std::string t = trimmedText(*it);
        bool duplicate = false;
        if (startsWith(t, "Global "))
            for (const std::string& p : prefixes)
                if (startsWith(t, p)) {
                    duplicate = !kept.insert(p).second;
                    break;
                }
        removed |= duplicate;
        it = duplicate ? model.lines.erase(it) : std::next(it);
    }
    // The "Global" lines below a removed one moved up by one.
    if (removed) globalsChanged(model);
}

// The image variable an image gadget's line passes to ImageID(), or "".
std::string imageVariableOf(const DesignLine& line) {
    const std::size_t open = line.text.find("ImageID(");
    if (open == std::string::npos) return {};
    const std::size_t start = open + 8;
    const std::size_t close = line.text.find(')', start);
    return trimBlanks(std::string_view(line.text).substr(start, close == std::string::npos ? close : close - start));
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// The line assigns the variable itself, not a longer name starting with it
// (Image1 must not take Image12's loading line along).
bool assignsVariable(std::string_view trimmed, std::string_view variable) {
    return startsWith(trimmed, variable) && (trimmed.size() == variable.size() || !isNameCharacter(trimmed[variable.size()]));
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// ---------------------------------------------------------------- fonts

std::string fontStyleText(uint32_t style) {
    std::string text;
    auto add = [&](std::string_view part) {
        if (!text.empty()) text += " | ";
        text += part;
    };
    if (style & 0x100) add("#KX_Font_Bold");
    if (style & 0x200) add("#KX_Font_Italic");
    if (style & 0x4) add("#KX_Font_Underline");
    return text;
}

std::string fontDeclarationLine(int number, std::string_view name, int32_t size, uint32_t style) {
    const std::string n = decimal(number);
    std::string line = "Global FontID" + n + " = LoadFont(" + n + ", " + quoted(name) + ", " + decimal(size);
    // Bits the language has no constant for would leave an empty argument.
    if (const std::string styleText = fontStyleText(style); !styleText.empty()) line += ", " + styleText;
    line += ')';
    return line;
}

bool sharesFontName(const DesignModel& model, const DesignLine& object, const LineLookup* lookup) {
    if (object.constant.empty()) return false;
    auto shares = [&](const DesignLine& l) {
        return &l != &object && l.isObject && takesFont(l.kind) && l.constant == object.constant;
    };
    if (std::vector<LineLookup::LineIter> named; lookup && lookup->linesNaming(object.constant, named))
        return std::any_of(named.begin(), named.end(), [&](LineLookup::LineIter it) { return shares(*it); });
    return std::any_of(model.lines.begin(), model.lines.end(), shares);
}

DesignModel::LineIter fontLineOf(DesignModel& model, DesignModel::LineIter object, bool shared,
                                 const LineLookup* lookup) {
    if (!shared) return findFontLine(model, object->constant, lookup);
    // Reading gives a font line to the nearest object of its name among the
    // lines above it; the end of a gadget list is no line of the file.
    const std::string probe = fontLineProbe(object->constant);
    int counted = 0;
    for (auto it = std::next(object); it != model.lines.end() && counted < kFontLineReach; ++it) {
        if (it->kind == GadgetKind::GadgetListEnd) continue;
        ++counted;
        if (it->isObject && takesFont(it->kind) && it->constant == object->constant) break;
        if (startsWith(trimmedText(*it), probe)) return it;
    }
    return model.lines.end();
}

int findFont(const DesignModel& model, std::string_view name, int32_t size, uint32_t style) {
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < model.fonts.size(); ++i) {
        const FontEntry& f = model.fonts[i];
        if (f.name == name && f.size == size && f.style == style) return int(i + 1);
    }
    return 0;
}

int addFont(DesignModel& model, std::string_view name, int32_t size, uint32_t style, ModelListener* listener) {
    if (name.empty()) return 0;
    if (const int n = findFont(model, name, size, style)) return n;
    FontEntry entry;
    entry.name = std::string(name);
    entry.size = size;
    entry.style = style;
    model.fonts.push_back(std::move(entry));
    const int n = int(model.fonts.size());
    if (listener) listener->fontAdded(n);
    return n;
}

bool applyFont(DesignModel& model, std::string_view name, int32_t size, uint32_t style, uint32_t color,
               ModelListener* listener) {
    auto& lines = model.lines;
    std::unordered_set<const DesignLine*> touched;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        DesignLine& l = *it;
        if (!l.isObject || !l.selected || l.windowNumber != model.currentWindowNumber) continue;
        // A font line must name its gadget; a record without a name has none.
        if (!takesFont(l.kind) || trimBlanks(l.constant).empty()) continue;

        if (const LineIter old = fontLineOf(model, it, sharesFontName(model, l)); old != lines.end() && old != it)
            lines.erase(old);

        l.fontStyle = style;
        l.fontSize = size;
        l.fontName = std::string(name);
        // A colour the line writes as code stays the colour it is.
        if (!(l.writtenAsCode & PropertyField::Font)) l.fontColor = color;
        const int n = addFont(model, name, size, style, listener);
        touched.insert(&l);
        if (n == 0) continue;

        if (std::next(it) != lines.end()) {
            // A ListIcon's first column stays right below it: that line is
            // never written, so in the file the font line still follows the
            // ListIcon's own.
            LineIter below = it;
            if (const LineIter next = std::next(it);
                next != lines.end() && next->firstColumn && l.containerId != 0 && next->parentId == l.containerId)
                below = next;
            insertAfter(model, below, l.indent + "SetGadgetFont(" + l.constant + ", FontID" + decimal(n) + ")");
        }
        declareFont(model, fontDeclarationLine(n, name, size, style));
    }
    if (touched.empty()) return false;

    removeDuplicateFontDeclarations(model);
    if (listener) {
        std::size_t index = 0;
        for (auto it = lines.begin(); it != lines.end(); ++it, ++index)
            if (touched.count(&*it)) listener->previewFontChanged(index);
        listener->linesChanged();
    }
    return true;
}

bool removeFontLine(DesignModel& model, std::string_view constant) {
    if (trimBlanks(constant).empty()) return false;
    const LineIter line = findFontLine(model, constant);
    if (line == model.lines.end()) return false;
    model.lines.erase(line);
    return true;
}

// ---------------------------------------------------------------- images

namespace {

// The number of a picture label of the designer's own form ("Image12:"), or
// 0: reading gives ImageID(Image12) the picture after the last such label,
// whether or not an object still uses it.
int32_t imageLabelNumber(std::string_view trimmed) {
    constexpr std::string_view prefix = "Image";
    if (trimmed.size() < prefix.size() + 2 || trimmed.substr(0, prefix.size()) != prefix) return 0;
    int32_t number = 0;
    std::size_t i = prefix.size();
    for (; i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9'; ++i) {
        if (number > 100000000) return 0;
        number = number * 10 + (trimmed[i] - '0');
    }
    return i > prefix.size() && i < trimmed.size() && trimmed[i] == ':' ? number : 0;
}

}  // namespace

int32_t nextImageNumber(const DesignModel& model) {
    int32_t highest = 0;
    for (const DesignLine& l : model.lines) {
        if (showsPicture(l.kind) && l.maximum > highest) highest = l.maximum;
        // A label the file keeps without its object still names a picture.
        if (!l.isObject) highest = std::max(highest, imageLabelNumber(blankTrimmed(l.text)));
    }
    return highest + 1;
}

std::string decoderLineFor(std::string_view file) {
    if (file.size() < 4) return {};
    const std::string extension = lowerCase(file.substr(file.size() - 4));
    if (extension == ".jpg") return "UseJPEGImageDecoder()";
    if (extension == ".png") return "UsePNGImageDecoder()";
    return {};
}

bool addDecoderLine(DesignModel& model, std::string_view file, ModelListener* listener) {
    const std::string needed = decoderLineFor(file);
    if (needed.empty()) return false;
    auto& lines = model.lines;
    for (const DesignLine& l : lines)
        if (startsWith(trimmedText(l), needed)) return false;
    // Decoders stand together above the first procedure; a file without any
    // procedure gets them at its top.
    LineIter pos = lines.begin();
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        const std::string t = trimmedText(*it);
        if (startsWith(t, "UseJPEGImageDecoder") || startsWith(t, "UsePNGImageDecoder") || startsWith(t, "Procedure")) {
            pos = it;
            break;
        }
    }
    insertBefore(model, pos, needed);
    insertBefore(model, pos, "");
    globalsChanged(model);
    if (listener) listener->linesChanged();
    return true;
}

void addEmbeddingLines(DesignModel& model) {
    if (!model.lines.hasCurrent()) return;
    const DesignLine& object = model.lines.currentItem();
    const std::string variable = "Image" + decimal(object.maximum);
    const std::string file = object.caption;
    auto& lines = model.lines;

    addGlobalName(model, variable);

    LineIter sectionStart = lines.end();
    LineIter sectionEnd = lines.end();
    LineIter procedure = lines.end();
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        const std::string t = trimmedText(*it);
        if (startsWith(t, "DataSection")) {
            sectionStart = it;
        } else if (startsWith(t, "EndDataSection")) {
            sectionEnd = it;
            break;
        } else if (startsWith(t, "Procedure")) {
            procedure = it;
            break;
        }
    }
    if (sectionEnd == lines.end()) {
        // A new section above the first procedure (at the top of a file
        // that has none), set off by empty lines.
        const LineIter pos = procedure == lines.end() ? lines.begin() : procedure;
        insertBefore(model, pos, "");
        sectionStart = insertBefore(model, pos, "DataSection");
        sectionEnd = insertBefore(model, pos, "EndDataSection");
        insertBefore(model, pos, "");
    }

    insertBefore(model, sectionEnd, variable + ":");
    insertBefore(model, sectionEnd, "  IncludeBinary " + quoted(file));

    // The loading lines stand above the line over the section, in creation order.
    const std::string loading = variable + "= CatchImage(#KX_Any, ?" + variable + ")";
    if (sectionStart == lines.end())
        insertBefore(model, lines.begin(), loading);  // an EndDataSection without its start
    else if (sectionStart == lines.begin())
        insertBefore(model, sectionStart, loading);
    else
        insertBefore(model, std::prev(sectionStart), loading);

    globalsChanged(model);
}

std::string embeddedImageVariable(const DesignLine& line) { return imageVariableOf(line); }

bool removeEmbeddedImage(DesignModel& model) {
    if (!model.lines.hasCurrent()) return false;
    const DesignLine& object = model.lines.currentItem();
    if (!isImageObject(object) || object.includeBinary != 1) return false;
    const std::string variable = imageVariableOf(object);
    if (variable.empty()) return false;

    const int option = model.options.includeBinaryBitmaps;
    for (const DesignLine& other : model.lines) {
        if (&other == &object || !isImageObject(other)) continue;
        if (other.caption == object.caption && other.includeBinary == option) return false;
        // Whoever still passes the variable to ImageID needs its lines, even
        // when the project stopped embedding pictures since.
        if (other.includeBinary == 1 &&
            (imageVariableOf(other) == variable || "Image" + decimal(other.maximum) == variable))
            return false;
    }

    auto& lines = model.lines;
    bool removed = false;
    for (auto it = lines.begin(); it != lines.end();) {
        const std::string t = trimmedText(*it);
        if (assignsVariable(t, variable) && t.find("CatchImage") != std::string::npos) {
            it = lines.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    const std::string label = variable + ":";
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (!startsWith(trimmedText(*it), label)) continue;
        it = lines.erase(it);
        removed = true;
        // The data under the label goes with it, whatever file it names:
        // left alone it would join the data of the label above.
        if (it != lines.end() && startsWith(trimmedText(*it), "IncludeBinary")) {
            lines.erase(it);
            removeGlobalName(model, variable);
        }
        break;
    }
    return removed;
}

bool setImageFile(DesignModel& model, std::string_view file, ToolkitServices& toolkit, ModelListener* listener) {
    auto& lines = model.lines;
    if (!lines.hasCurrent()) return false;
    const LineIter current = lines.current();
    DesignLine& object = *current;
    if (!isImageObject(object)) return false;

    const bool captionChanged = object.caption != file;
    if (toolkit.fileSize(std::string(file)) <= 0) {
        object.caption = std::string(file);
        if (captionChanged && listener) listener->objectTreeChanged();
        return true;
    }

    const int32_t placeholder = toolkit.placeholderPicture().id;
    const int option = model.options.includeBinaryBitmaps;
    bool linesTouched = false;

    // Let go of the old picture and of lines only this object needed.
    const std::string oldFile = object.caption;
    const bool ownPicture = object.pictureId() != 0 && object.pictureId() != placeholder;
    linesTouched |= removeEmbeddedImage(model);
    bool fileShown = false;
    bool numberShared = false;
    bool pictureShared = false;
    const std::string label = "Image" + decimal(object.maximum) + ":";
    // The number names a label when the picture is or will be embedded: an
    // object that loaded its picture by name under it embeds the new one
    // under the same number.
    const bool embeds = object.includeBinary || option == 1;
    for (const DesignLine& other : lines) {
        // A file may hold two labels of one picture number; reading takes
        // the last one, so one left after the old picture's went, or one
        // the file holds of its own, would give the object that picture.
        if (embeds && !other.isObject && startsWith(blankTrimmed(other.text), label))
            numberShared = true;
        if (&other == &object || !isImageObject(other)) continue;
        if (!oldFile.empty() && other.caption == oldFile) fileShown = true;
        if (other.maximum == object.maximum) numberShared = true;
        if (other.pictureId() == object.pictureId()) pictureShared = true;
    }
    // Two objects with one number would load, or embed, into one picture.
    if ((ownPicture && fileShown) || numberShared) object.maximum = nextImageNumber(model);
    // Another object showing the old file may hold a picture of its own
    // (reading loads one for each); only one holding this very picture keeps
    // it alive.
    if (ownPicture && !pictureShared) toolkit.releasePicture(object.pictureId());
    if (ownPicture) object.pictureId() = placeholder;

    const DesignLine* sharing = nullptr;
    for (const DesignLine& other : lines)
        if (&other != &object && isImageObject(other) && other.caption == file && other.includeBinary == option) {
            sharing = &other;
            break;
        }
    if (sharing) {
        // The other object's lines serve both.
        if (option) object.maximum = sharing->maximum;
        object.pictureId() = sharing->pictureId();
        object.width = sharing->width;
        object.height = sharing->height;
        object.caption = std::string(file);
        object.includeBinary = uint8_t(option);
    } else if (const Picture picture = toolkit.loadPicture(std::string(file)); picture.isValid()) {
        object.pictureId() = picture.id;
        object.caption = std::string(file);
        if (const KindInfo* info = findKind(object.kind); info && info->sizedToPicture) {
            object.width = int16_t(picture.width);
            object.height = int16_t(picture.height);
        }
        linesTouched |= addDecoderLine(model, file);
        object.includeBinary = uint8_t(option);
        if (object.includeBinary == 1) {
            addEmbeddingLines(model);
            linesTouched = true;
        }
    } else {
        object.pictureId() = placeholder;
        // Nothing was embedded for a file that does not load: the line loads
        // it by name instead of naming a variable nobody declares.
        object.includeBinary = 0;
    }

    object.caption = std::string(file);
    renderObjectLine(model, toolkit);

    if (listener) {
        const std::size_t index = indexOf(model, current);
        if (linesTouched)
            listener->linesChanged();
        else
            listener->lineTextChanged(index);
        listener->previewNeeded(index);
        if (captionChanged) listener->objectTreeChanged();
    }
    return true;
}

}  // namespace fw
