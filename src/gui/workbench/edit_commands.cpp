#include "gui/workbench/edit_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <cassert>

#include "core/design/object_clipboard.h"
#include "core/design/project.h"
#include "core/files/edit_text.h"
#include "core/toolkit.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"

namespace fw::gui {

namespace {

// The clipboard takes ownership of the mime object, so it must not be deleted here. The data goes
// in with its length, which keeps any zero bytes in it.
void putOnClipboard(const CopiedObjects& copied) {
    auto* mime = new QMimeData;
    mime->setText(toQString(copied.text));
    mime->setData(QString::fromLatin1(kObjectsMimeType), QByteArray(copied.data.data(), qsizetype(copied.data.size())));
    QGuiApplication::clipboard()->setMimeData(mime);
}

}  // namespace

EditCommands::EditCommands(Designer& designer) : m_designer(designer) {
    // Connected first, so that whoever refreshes on the signal asks afresh.
    connect(this, &EditCommands::enablementMayHaveChanged, this, [this] { m_copyKnown = false; });
    connect(&designer, &Designer::edited, this, &EditCommands::enablementMayHaveChanged);
    connect(&designer, &Designer::changedFlag, this, &EditCommands::enablementMayHaveChanged);
    connect(&designer, &Designer::selectionNeedsShowing, this, &EditCommands::enablementMayHaveChanged);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::enablementMayHaveChanged);
}

bool EditCommands::canUndo() const { return m_designer.project().canUndo(); }
bool EditCommands::canRedo() const { return m_designer.project().canRedo(); }

// The answer lives in mutable members, so a change of selection must reach
// enablementMayHaveChanged or an old answer stays in use.
bool EditCommands::canCopy() const {
    // Cut and Copy ask in turn, for the menu, the popup and the buttons: the
    // answer holds until something may have changed it.
    if (!m_copyKnown) {
        m_canCopy = findCopyable();
        m_copyKnown = true;
    }
    return m_canCopy;
}

bool EditCommands::findCopyable() const {
    const DesignModel& model = m_designer.project().model();
    // Asked after every change: the current line answers at once when it
    // is selected, as it is after most of them.
    auto selectedHere = [&](const DesignLine& l) {
        return l.isObject && l.selected && l.windowNumber == model.currentWindowNumber;
    };
    if (model.lines.hasCurrent() && selectedHere(*model.lines.current())) return true;
    // After a deletion or a click beside every object nothing is selected,
    // and the selection's own set says so without a walk.
    if (model.lines.markedCount() == 0) {
        assert(std::none_of(model.lines.begin(), model.lines.end(), selectedHere));
        return false;
    }
    return std::any_of(model.lines.begin(), model.lines.end(), selectedHere);
}

// Text of spaces alone does not count. Other text does, even if paste may refuse it later.
bool EditCommands::canPaste() const {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) return false;
    return mime->hasFormat(QString::fromLatin1(kObjectsMimeType)) || !mime->text().trimmed().isEmpty();
}

void EditCommands::undo() { m_designer.project().undo(); }
void EditCommands::redo() { m_designer.project().redo(); }

void EditCommands::copy() {
    const CopiedObjects copied = copySelection(m_designer.project().model());
    if (!copied.empty()) putOnClipboard(copied);
}

// The copy is made first because the cut takes the objects out of the model. The clipboard is
// written last, so a cut that removes nothing leaves its old contents in place.
void EditCommands::cut() {
    Project& project = m_designer.project();
    const CopiedObjects copied = copySelection(project.model());
    if (copied.empty()) return;
    if (project.cutSelection().empty()) return;
    putOnClipboard(copied);
}

void EditCommands::paste() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) return;
    std::string data;
    const QString ownType = QString::fromLatin1(kObjectsMimeType);
    if (mime->hasFormat(ownType)) {
        // The byte count is passed on, since the private form need not end at the first zero byte.
        const QByteArray bytes = mime->data(ownType);
        data.assign(bytes.constData(), std::size_t(bytes.size()));
    } else {
        data = fromQString(mime->text());
    }
    AppState& state = m_designer.state();
    const std::string refusal = m_designer.project().paste(data, state.settings().pasteOffset != 0, state.surface.grid);
    // An empty text means the paste was accepted; anything else is the reason, shown below the
    // general message.
    if (refusal.empty()) return;
    const std::string& language = state.settings().currentLanguage;
    m_designer.toolkit().ask(Question::PasteRefused, editText(EditText::PasteRefused, language) + "\n\n" + refusal);
}

}  // namespace fw::gui
