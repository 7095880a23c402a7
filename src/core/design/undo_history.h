// The undo history of the open project.
//
// A step is what one user-level change did to the project: the line records
// it inserted, removed or gave other contents (with their positions), and,
// when they changed, the windows, the fonts, the options, the name counters
// and the base-language texts as they were before and after. Undoing plays a
// step back inverted, redoing plays it forward; both cost about what the
// change cost, whatever the size of the project.
//
// To find what a change did without every operation reporting it, the
// history keeps one shadow copy of the line records as they stood after the
// last recorded change. At the end of a change the model is walked against
// the shadow once: records of a std::list stay where they are while they
// live, so a record's address identifies it, and only records that came,
// went or differ end up in the step. The shadow is brought up to date on the
// way. The memory this takes is one copy of the line list plus the records
// the steps hold; the steps are bounded in number and in bytes, the oldest
// going first.
//
// Only what the file and later changes depend on is compared and played
// back: a record's preview widget numbers, its selection and its Objects
// viewer bookkeeping stay as the live record has them (a record put back
// gets none), and a window keeps its canvas and handles.
//
// Consecutive steps with the same non-empty merge key become one, so that
// typing in one field is one step while that field keeps the focus. A step is
// never merged into the saved state, nor after an undo or a redo.
//
// Each step keeps the label of what made it (see StepLabel), for the Edit
// menu to name; a merged step keeps the label of its first part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/design/step_label.h"
#include "core/model/design_model.h"

namespace fw {

class UndoHistory {
public:
    struct Limits {
        std::size_t steps = 1000;
        std::size_t bytes = std::size_t(64) << 20;
    };

    // What playing a step did, for the announcements that follow.
    struct Replayed {
        // Lines that were inserted or given other contents and are still
        // there, in list order.
        std::vector<DesignModel::LineIter> written;
        // Their indexes in the list as the step left it.
        std::vector<std::size_t> writtenIndexes;
        // The history's own copy of each of them, in the same order. What
        // the caller gives them afterwards that stands for no change of the
        // project (a picture loaded again for a record put back) is given to
        // the copy too, or the next change recorded would seem to make it.
        std::vector<DesignLine*> writtenCopies;
        // Preview widgets of the lines taken out.
        std::vector<int32_t> removedWidgets;
        // Picture ids the image lines taken out or overwritten held.
        std::vector<int32_t> droppedPictures;
        bool linesInsertedOrRemoved = false;
        // Windows came or went, or changed in more than their geometry.
        bool windowsReplaced = false;
        std::vector<int32_t> windowsMoved;
        bool fontsChanged = false;
        bool optionsChanged = false;
        // The window the change was made on, when it still exists, else the
        // window that was current in the state played to.
        int32_t window = 0;
        // Index of the first line the step touched.
        std::size_t firstIndex = 0;
    };

    UndoHistory() = default;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Forgets every step and takes the model as it stands as the saved,
    // unchanged state.
    void reset(const DesignModel& model);
    // Records what changed since the last recorded state as one step (merged
    // into the last one when the keys allow it). Steps that were undone are
    // dropped. Returns false when nothing the history keeps had changed.
    // The lines that stood before and whose text or note the change
    // rewrote are added to `rewritten` when given.
    bool record(const DesignModel& model, const std::string& mergeKey = {}, const StepLabel& label = {},
                std::vector<const DesignLine*>* rewritten = nullptr);

    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position < m_steps.size(); }
    // The labels of the steps undo and redo would play; empty when there is
    // none (or it was made without one).
    const StepLabel& undoLabel() const;
    const StepLabel& redoLabel() const;
    // Plays the last step back (or the next one forward) on the model.
    // Lines changed meanwhile without being recorded are put back as they
    // were recorded first when lines came or went (the step's positions need
    // that); other such changes are kept, and go into the next step
    // recorded. The current line is left alone.
    std::optional<Replayed> undo(DesignModel& model);
    std::optional<Replayed> redo(DesignModel& model);

    // The state now is the saved one; undoing or redoing away from it makes
    // the project changed, back to it unchanged.
    void markSaved();
    bool isAtSaved() const { return m_saved == m_position; }

    std::size_t stepCount() const { return m_steps.size(); }
    std::size_t position() const { return m_position; }
    // The bytes a step holds (0-based, oldest first), the bytes of all
    // steps, and the bytes of the shadow copy.
    std::size_t stepBytes(std::size_t step) const;
    std::size_t bytes() const { return m_bytes; }
    std::size_t shadowBytes() const;

    void setLimits(const Limits& limits);
    const Limits& limits() const { return m_limits; }

    // Told of every line text the history's copy of the lines takes in or
    // lets go, so that an index of what the file held at the last recorded
    // change follows it without a walk of its own. Undo and redo tell it
    // too; a line whose text stayed the same is not told of.
    class TextWatcher {
    public:
        virtual ~TextWatcher() = default;
        virtual void textCame(const std::string& text) = 0;
        virtual void textWent(const std::string& text) = 0;
        // The copy was made afresh from another project: the texts it
        // holds now are those forEachRecordedText gives.
        virtual void textsReplaced() = 0;
    };
    void setTextWatcher(TextWatcher* watcher) { m_watcher = watcher; }
    // Every line text as the last recorded change left it, in list order.
    template <class Take>
    void forEachRecordedText(Take&& take) const {
        for (const Entry& e : m_shadow) take(e.copy.text);
    }

    // Everything besides the line list that a step may change.
    struct Extras {
        std::vector<DesignWindow> windows;
        std::size_t currentWindowIndex = 0;
        int32_t currentWindow = 0;
        std::vector<FontEntry> fonts;
        ProjectOptions options;
        std::vector<int32_t> counters;
        std::vector<std::string> baseLanguageTexts;
    };

private:
    enum class EditKind : uint8_t { Insert, Remove, Replace };
    static constexpr uint32_t kNoRecord = UINT32_MAX;
    struct Edit {
        EditKind kind;
        uint32_t index;   // position in the list as it stands when the edit is played forward
        uint32_t before;  // record slot, or kNoRecord
        uint32_t after;
    };
    struct Step {
        std::vector<Edit> edits;
        std::vector<DesignLine> records;
        std::optional<Extras> extrasBefore, extrasAfter;
        int32_t window = 0;  // current window when the change was recorded
        std::string key;
        StepLabel label;
        std::size_t bytes = 0;
        bool hasStructure() const;
        bool empty() const { return edits.empty() && !extrasAfter; }
    };
    struct Entry {
        const DesignLine* node;
        DesignLine copy;
    };
    using Shadow = std::list<Entry>;
    enum class Direction { Forward, Backward };

    Step diff(const DesignModel& model, std::vector<const DesignLine*>* rewritten = nullptr);
    // The shadow holds the model's records in the model's order: until the
    // list's structure changes, undo need not look for lines that came or
    // went unrecorded.
    void noteInStep(const DesignModel& model);
    bool isInStep(const DesignModel& model) const;
    void takeExtras(const DesignModel& model);
    void compactShadow();
    Replayed play(DesignModel& model, const Step& step, Direction direction);
    void putLinesBack(DesignModel& model);
    void merge(Step& into, Step&& next);
    void enforceLimits();
    static std::size_t bytesOf(const Step& step);

    Shadow m_shadow;
    Extras m_shadowExtras;
    std::deque<Step> m_steps;
    std::size_t m_position = 0;
    std::size_t m_saved = 0;  // SIZE_MAX: the saved state is no longer in the history
    std::size_t m_bytes = 0;
    bool m_mergeable = false;
    std::size_t m_scatteredEntries = 0;  // shadow entries added since it was last laid out afresh
    const void* m_stepList = nullptr;
    unsigned long long m_stepVersion = 0;
    Limits m_limits;
    TextWatcher* m_watcher = nullptr;
};

}  // namespace fw
