// Turning a recognised object call of a source line back into the object's
// fields: the common box arguments, the per-kind arguments, panel tabs,
// ListIcon columns and the nesting of gadget lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "core/model/design_model.h"
#include "core/model/kind_table.h"

namespace fw {

class ToolkitServices;

// How a call was written: "ButtonGadget(#Button_0, ..." names the object's
// constant; "Button_0 = ButtonGadget(#KX_Any, ..." assigns it to a variable.
enum class CallForm { Constant, Variable };

// The first argument of a call of command-table entry `entry`, as decoding
// takes it: the variable assigned (without the blanks around it and a
// leading "Global") in variable form, else the call's first argument,
// trimmed. `working` is the line's text trimmed of blanks.
std::string callName(std::string_view working, std::size_t entry, CallForm form);

// The object pass of the reader runs one decoder over all lines in order; it
// keeps the gadget-list nesting and the lookups that later lines need (first
// line of a name, line of a container number), so that reading stays linear
// in the size of the file.
class ObjectDecoder {
public:
    // `sourceLines` are the lines of the file being read; they must outlive
    // the decoder. Embedded pictures are looked up in them.
    ObjectDecoder(DesignModel& model, ToolkitServices& toolkit, const std::vector<std::string_view>& sourceLines);

    // Decodes the call of command-table entry `entry` found on the line;
    // `working` is the line's text trimmed of blanks. Objects go to the
    // model's current window. A ListIcon gets its first-column line inserted
    // right after it.
    void decode(DesignModel::LineIter line, std::size_t entry, CallForm form, std::string_view working);

    // Container the next object is placed in; 0 = directly on the window.
    int32_t currentParent() const { return m_currentParent; }
    // A window's open line starts its own gadget list: a container an
    // earlier window left open (a CloseGadgetList missing) ends with it.
    void startWindow() { m_currentParent = 0; }

private:
    struct Call;
    bool takesFieldsAsWritten(const Call& call, const std::vector<std::string_view>& fields) const;
    bool decodeArgument(Call& call, std::size_t n, const std::string& argument);
    bool decodeCommon(Call& call, std::size_t n, const std::string& argument);
    void decodeKindArgument(Call& call, std::size_t n, const std::string& argument);
    // One argument of the meaning given.
    void decodeMeaning(Call& call, Argument meaning, const std::string& argument);
    bool decodeColumn(Call& call, std::size_t n, const std::string& argument);
    bool decodeTab(Call& call, std::size_t n, const std::string& argument);
    void closeGadgetList(DesignLine& line);
    // Ends the gadget list now open; returns what the close line of it
    // names as its parent.
    int32_t closeCurrentList();
    // Closes the lists a line's further statements close (`rest` is the
    // line's code from the ":" after the call); marks the line when that
    // closes the list it opened.
    void closeListsOnTheLine(DesignLine& line, std::string_view rest);
    // Inserts the ListIcon's first-column line right below its own.
    void addFirstColumn(Call& call, std::string title);
    void decodeImage(DesignLine& line, const std::string& argument);
    void applyFlags(DesignLine& line, const std::string& argument);
    int32_t allocateContainer(DesignLine& line);
    // The panel or ListIcon of that name read last, to which a tab or column
    // of that name belongs: it is written below its own owner, also when an
    // earlier object carries the same name.
    void noteOwner(const DesignLine& line);
    const DesignLine* ownerNamed(const std::string& name, GadgetKind kind) const;
    const std::string& includedFileOf(const std::string& label);

    DesignModel& m_model;
    ToolkitServices& m_toolkit;
    const std::vector<std::string_view>& m_sourceLines;
    int32_t m_currentParent = 0;
    int32_t m_largestContainer = 0;
    ContainerIndex m_containers;
    // Keys view the names held by the lines themselves: list records stay
    // where they are, and a name is not changed while the file is read. The
    // table's nodes live together in an arena of their own rather than
    // scattered among the line records, so that looking a name up in a big
    // project does not miss the caches.
    std::pmr::monotonic_buffer_resource m_arena;
    std::pmr::unordered_map<std::string_view, const DesignLine*> m_lastPanelByName{&m_arena};
    std::pmr::unordered_map<std::string_view, const DesignLine*> m_lastListIconByName{&m_arena};
    // Label -> file of the IncludeBinary line that follows it; built on the
    // first embedded image.
    bool m_labelsIndexed = false;
    std::unordered_map<std::string, std::string> m_includedFiles;
};

}  // namespace fw
