// Constant and variable declarations at the top of the file: the two
// Enumeration blocks of the constant form and the "Global" lines of the
// #KX_Any form.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/codegen/fonts_images.h"
#include "core/codegen/line_text.h"
#include "core/codegen/removals.h"
#include "core/codegen/source_file.h"
#include "core/model/source_line.h"
#include "core/text.h"

namespace fw {

using linetext::globalNames;
using linetext::isGlobalLine;
using linetext::plainLine;

namespace {

// Names beyond this many start a new "Global" line.
constexpr std::size_t kNamesPerGlobalLine = 5;

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) out += ", ";
        out += names[i];
    }
    return out;
}

// "Global" as a keyword: alone, or followed by a blank or a tab.
bool isGlobalDeclaration(std::string_view trimmed) {
    constexpr std::string_view kKeyword = "Global";
    return startsWith(trimmed, kKeyword) &&
           (trimmed.size() == kKeyword.size() || trimmed[kKeyword.size()] == ' ' || trimmed[kKeyword.size()] == '\t');
}

// Whether the code closes every string it opens. A hand-written line may
// leave one open ("Global FontID1 = LoadFont(1, \"Tahoma" and no more):
// the string runs to the end of the line, and a name written after it would
// be part of the string, a font's name among them, and declare nothing.
bool closesItsStrings(std::string_view code) { return std::count(code.begin(), code.end(), '"') % 2 == 0; }

// Collapses every run of blanks to one blank.
std::string collapseBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out.push_back(c);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- Enumeration

void addEnumerationEntry(DesignModel& model, int block) {
    if (!model.lines.hasCurrent()) return;
    const std::string name = model.lines.currentItem().constant;
    addEnumerationEntry(model, block, name);
}

void addEnumerationEntry(DesignModel& model, int block, std::string_view name) {
    auto& lines = model.lines;
    CurrentGuard<DesignLine> guard(lines);
    if (block < 1) block = 1;
    auto anchor = lines.end();
    DesignModel::Found* found = block <= 2 ? &model.change.enumerationEnds[block - 1] : nullptr;
    if (found && stillHolds(model, *found)) {
        anchor = found->at;
    } else {
        int seen = 0;
        // The declarations the designer adds belong to the program, above the
        // options block, whatever that block holds. A block a hand-written file
        // keeps inside a window's procedure is none of them: an entry there
        // could push a gadget's font line out of the few lines reading looks
        // through.
        bool inWindow = false;
        for (auto it = lines.begin(); it != lines.end() && !it->optionLine; ++it) {
            const std::string_view t = blankTrimmed(it->text);
            if (it->kind == GadgetKind::Window) inWindow = true;
            if (startsWith(t, "EndProcedure")) inWindow = false;
            if (!inWindow && startsWith(t, "EndEnumeration") && ++seen == block) {
                anchor = it;
                break;
            }
        }
    }
    if (anchor == lines.end()) {
        // Not that many blocks: both blocks are made afresh at the top.
        auto top = lines.begin();
        lines.insert(top, plainLine("Enumeration"));
        auto firstEnd = lines.insert(top, plainLine("EndEnumeration"));
        lines.insert(top, plainLine(""));
        lines.insert(top, plainLine("Enumeration"));
        auto secondEnd = lines.insert(top, plainLine("EndEnumeration"));
        anchor = block == 1 ? firstEnd : secondEnd;
    }
    lines.insert(anchor, plainLine("  " + std::string(name)));
    // The entry passes every lookup of the declarations: the block still
    // ends where it did.
    if (found) holdFound(model, *found, anchor);
}

bool removeEnumerationEntry(DesignModel& model, std::string_view name) {
    auto& lines = model.lines;
    bool removed = false;
    {
        CurrentGuard<DesignLine> guard(lines);
        bool inside = false;
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            std::string_view t = blankTrimmed(it->text);
            if (startsWith(t, "EndEnumeration")) {
                inside = false;
            } else if (startsWith(t, "Enumeration")) {
                inside = true;
            } else if (inside && blankTrimmed(codePart(it->text)) == name) {
                lines.erase(it);
                removed = true;
                break;
            }
        }
    }
    globalsChanged(model);
    return removed;
}

// ---------------------------------------------------------------- Global

bool passesDeclarationLookups(const DesignLine& line) {
    const std::string_view t = blankTrimmed(line.text);
    return !line.optionLine && !t.empty() && !startsWith(t, "Procedure") && !startsWith(t, "EndEnumeration") &&
           !isGlobalDeclaration(t);
}

void addGlobalName(DesignModel& model, std::string_view name) {
    auto& lines = model.lines;
    {
        CurrentGuard<DesignLine> guard(lines);
        auto anchor = lines.end();
        bool seen = false;
        bool newLineNeeded = false;
        bool found = false;
        // Where the walk below ended before, when nothing came or went since:
        // the last "Global" line of the first block of them.
        DesignModel::Found& known = model.change.globalsEnd;
        const bool holds = stillHolds(model, known) && isGlobalDeclaration(blankTrimmed(known.at->text)) &&
                           !startsWith(blankTrimmed(known.at->text), "Global NewList");
        if (holds) anchor = known.at, found = true;
        for (auto it = holds ? lines.end() : lines.begin(); it != lines.end() && !it->optionLine; ++it) {
            std::string_view t = blankTrimmed(it->text);
            if (isGlobalDeclaration(t) && !startsWith(t, "Global NewList")) {
                anchor = it;
                seen = found = true;
            } else if (startsWith(t, "Procedure")) {
                auto blank = lines.insert(it, plainLine(""));
                anchor = blank == lines.begin() ? lines.end() : std::prev(blank);
                newLineNeeded = found = true;
                break;
            } else if (seen && t.empty()) {
                // A block ended by an empty line ends there again next
                // time: only it is remembered.
                holdFound(model, known, anchor);
                break;
            }
        }
        const std::string declaration = "Global " + std::string(name);
        // A declaration line made here is the last of the first block of
        // them; followed by an empty line, the walk ends there next time.
        auto remember = [&](DesignModel::LineIter line) {
            const auto next = std::next(line);
            if (next != lines.end() && !next->optionLine && blankTrimmed(next->text).empty())
                holdFound(model, known, line);
        };
        if (!found) {
            // Neither declarations nor procedures: the declaration opens the file.
            remember(lines.insert(lines.begin(), plainLine(declaration)));
        } else if (anchor == lines.end()) {
            remember(lines.insert(lines.begin(), plainLine(declaration)));
        } else if (!newLineNeeded && closesItsStrings(anchor->text) &&
                   globalNames(codePart(anchor->text)).size() < kNamesPerGlobalLine) {
            std::string& text = anchor->text;
            const std::string comment = trailingComment(text);
            // A "Global" that declares nothing yet takes the name as its first.
            const bool bare = blankTrimmed(codePart(text)) == "Global";
            const std::string joint = bare ? " " : ", ";
            if (comment.empty()) {
                while (bare && text.back() == ' ') text.pop_back();
                text += joint + std::string(name);
            } else {
                // The name goes before the comment, or it would be commented out.
                std::string code = text.substr(0, text.size() - comment.size());
                std::string_view kept = code;
                while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
                std::string gap = code.substr(kept.size());
                text = std::string(kept) + joint + std::string(name) + gap + comment;
            }
            lines.touch(anchor);
        } else {
            remember(lines.insert(std::next(anchor), plainLine(declaration)));
        }
        // Appending moved no line: what was found still holds.
    }
    globalsChanged(model);
}

namespace {

// `walk` hands every line of the model in list order to its argument.
template <typename Walk>
void indexGlobalsOf(Walk walk) {
    // One walk over the lines, which a big project's caches cannot hold: it
    // clears the marks and gathers the "Global" lines and the object and
    // window open lines. The declared names, few beside the objects of a
    // big project in constant form, are then looked up by name, and each
    // goes to the first of those lines carrying it.
    std::vector<DesignLine*> owners;
    std::vector<DesignLine*> declarations;
    walk([&](DesignLine& line) {
        line.globalLine = 0;
        line.globalSlot = 0;
        if (line.isObject || line.kind == GadgetKind::Window) owners.push_back(&line);
        if (isGlobalLine(line.text)) declarations.push_back(&line);
    });
    if (declarations.empty()) return;
    struct Place {
        int16_t line, slot;
    };
    // A name declared twice takes its last place, as it did when the lines
    // were numbered one after the other.
    std::unordered_map<std::string, Place> declared;
    int16_t number = 0;
    for (DesignLine* line : declarations) {
        line->globalLine = ++number;
        const auto names = globalNames(codePart(line->text));
        for (std::size_t i = 0; i < names.size(); ++i) declared[names[i]] = Place{number, int16_t(i + 1)};
    }
    for (DesignLine* owner : owners) {
        if (declared.empty()) break;
        const std::string_view name = blankTrimmed(owner->constant);
        if (name.empty()) continue;
        auto place = declared.find(std::string(name));
        if (place == declared.end()) continue;
        // Were the line a declaration itself, the later of its own number
        // and the naming one would be its mark.
        owner->globalLine = std::max(owner->globalLine, place->second.line);
        owner->globalSlot = place->second.slot;
        declared.erase(place);
    }
}

}  // namespace

void indexGlobals(DesignModel& model) {
    model.change.globalMarksStale = false;
    indexGlobalsOf([&](auto&& visit) {
        for (DesignLine& line : model.lines) visit(line);
    });
}

void indexGlobals(const std::vector<DesignLine*>& lines) {
    indexGlobalsOf([&](auto&& visit) {
        for (DesignLine* line : lines) visit(*line);
    });
}

void globalsChanged(DesignModel& model) {
    if (model.change.open)
        model.change.globalMarksStale = true;
    else
        indexGlobals(model);
}

void ensureGlobalMarks(DesignModel& model) {
    if (!model.change.globalMarksStale) return;
    indexGlobals(model);
}

bool removeGlobalSlot(DesignModel& model) {
    auto& lines = model.lines;
    if (!lines.hasCurrent()) return false;
    ensureGlobalMarks(model);
    auto object = lines.current();
    const int16_t number = object->globalLine;
    const int16_t slot = object->globalSlot;
    bool changed = false;
    if (number != 0) {
        CurrentGuard<DesignLine> guard(lines);
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            if (it == object || it->globalLine != number || !isGlobalLine(it->text)) continue;
            auto names = globalNames(codePart(it->text));
            if (slot < 1 || std::size_t(slot) > names.size()) break;
            names.erase(names.begin() + (slot - 1));
            const std::string comment = trailingComment(it->text);
            // The line stays where its author, or the re-indenter, put it.
            const std::string lead(leadingBlanks(it->text));
            if (!names.empty())
                it->text = lead + "Global " + joinNames(names) + comment;
            else if (comment.empty())
                lines.erase(it);
            else
                it->text = lead + comment;
            // A line rewritten in place is the re-indenter's to look at again.
            if (!names.empty() || !comment.empty()) lines.touch(it);
            changed = true;
            break;
        }
    }
    object->globalLine = 0;
    object->globalSlot = 0;
    globalsChanged(model);
    return changed;
}

GlobalFieldRemoval removeGlobalField(std::string& text, std::string_view name) {
    std::string code(blankTrimmed(codePart(text)));
    if (!startsWith(code, "Global")) return GlobalFieldRemoval::NotThere;
    // Find the field that is exactly the name, after the keyword.
    std::size_t fieldStart = 6;
    std::size_t previousComma = std::string::npos;
    std::size_t namePos = std::string::npos, followingComma = std::string::npos;
    while (true) {
        std::size_t comma = code.find(',', fieldStart);
        std::string_view raw = std::string_view(code).substr(
            fieldStart, comma == std::string::npos ? std::string::npos : comma - fieldStart);
        std::string_view field = blankTrimmed(raw);
        if (field.empty()) break;
        if (field == name) {
            namePos = fieldStart + std::size_t(field.data() - raw.data());
            followingComma = comma;
            break;
        }
        if (comma == std::string::npos) break;
        previousComma = comma;
        fieldStart = comma + 1;
    }
    if (namePos == std::string::npos) return GlobalFieldRemoval::NotThere;
    if (followingComma != std::string::npos)
        code.erase(namePos, followingComma + 1 - namePos);
    else if (previousComma != std::string::npos)
        code.erase(previousComma, namePos + name.size() - previousComma);
    else
        code.erase(namePos, name.size());
    const std::string rest = collapseBlanks(blankTrimmed(code));
    const std::string comment(blankTrimmed(trailingComment(text)));
    const std::string lead(leadingBlanks(text));
    if (rest != "Global")
        text = lead + rest + comment;
    else if (comment.empty())
        return GlobalFieldRemoval::LineEmptied;
    else
        text = lead + comment;
    return GlobalFieldRemoval::Removed;
}

bool removeGlobalName(DesignModel& model, std::string_view name) {
    if (name.empty()) return false;
    auto& lines = model.lines;
    bool changed = false;
    {
        CurrentGuard<DesignLine> guard(lines);
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            const GlobalFieldRemoval removal = removeGlobalField(it->text, name);
            if (removal == GlobalFieldRemoval::NotThere) continue;
            if (removal == GlobalFieldRemoval::LineEmptied)
                lines.erase(it);
            else
                lines.touch(it);
            changed = true;
            break;
        }
    }
    globalsChanged(model);
    return changed;
}

// ---------------------------------------------------------------- deletion

bool removeDeclaration(DesignModel& model) {
    auto& lines = model.lines;
    if (!lines.hasCurrent() || !lines.currentItem().isObject) return false;
    const DesignLine& object = lines.currentItem();
    if (object.kind == GadgetKind::PanelTab || object.kind == GadgetKind::ListIconColumn) return false;
    removeEmbeddedImage(model);
    const std::string name = object.constant;
    if (blankTrimmed(name).empty()) return false;
    return object.useAny == 1 ? removeGlobalName(model, name) : removeEnumerationEntry(model, name);
}

}  // namespace fw
