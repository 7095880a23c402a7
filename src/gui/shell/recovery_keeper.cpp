/*
 * Edits feed a schedule, the schedule arms a single-shot timer, and the timer's slot builds the
 * project's bytes on this thread and passes them to the writer. The writer reports from its own
 * thread, so its result comes back as a queued call that updates the schedule. When the changed
 * flag goes off, the timer stops and the copy is removed. At start-up, offerCopies goes through
 * what other instances left and takes over one at most, deleting the old copy only once a new one
 * is on disk.
 */
#include "gui/shell/recovery_keeper.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

#include "core/files/catalog_code_page.h"
#include "core/files/file_text.h"
#include "core/files/recovery_text.h"
#include "gui/shell/designer.h"
#include "gui/workbench/main_window.h"

namespace fw::gui {

namespace {

using Clock = RecoverySchedule::Clock;

// The cast is there to call state(), from which only the language name is read. The text is turned
// from that language's code page into UTF-8 before Qt gets it.
QString text(const Designer& d, RecoveryText id) {
    const std::string& language = const_cast<Designer&>(d).state().settings().currentLanguage;
    return QString::fromStdString(catalogTextToUtf8(recoveryText(id, language), catalogCodePage(language)));
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(Designer& designer, std::chrono::milliseconds quietTime,
                               std::chrono::milliseconds longestWait)
    : m_designer(designer), m_schedule(quietTime, longestWait) {
    m_writer = std::make_unique<RecoveryWriter>(
        designer.state().folder, currentInstanceId(), [this](std::uint64_t, const RecoveryWriteResult& result) {
            // The report comes on the writer's thread: hand it to ours.
            const bool ok = result.written();
            // Copied out, because the queued call runs after this callback has returned and must
            // not hold on to `result`.
            const std::string reason = result.reason;
            QMetaObject::invokeMethod(this, [this, ok, reason] { onWritten(ok, reason); }, Qt::QueuedConnection);
        });
    // One timeout per start: rearm() replaces a pending one, so at most one write is waiting.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeWhenDue);
    connect(&designer, &Designer::edited, this, &RecoveryKeeper::noteEdited);
    connect(&designer, &Designer::changedFlag, this, &RecoveryKeeper::noteChangedFlag);
}

// The writer goes in the body, while this object is still whole, since its callback holds `this`.
// Left to the members' own destruction it would still be there when parts declared after it were
// gone.
RecoveryKeeper::~RecoveryKeeper() {
    m_timer.stop();
    m_writer->remove();
    m_writer.reset();  // finishes the removal
}

void RecoveryKeeper::noteEdited() {
    m_schedule.noteChange(Clock::now());
    rearm();
}

// Only the flag going off matters here; edits start the clock through noteEdited.
void RecoveryKeeper::noteChangedFlag(bool changed) {
    if (changed) return;
    // Saved, or the changes were let go: nothing is left to recover.
    m_schedule.noteSaved();
    m_timer.stop();
    m_writer->remove();
}

// Starting a running timer restarts it with the new wait. A due time 2.5 s ahead gives 2500 ms;
// one already past gives 0 and fires on the next turn of the event loop, as a negative interval is
// no valid wait. With nothing due the timer stays as it is.
void RecoveryKeeper::rearm() {
    const std::optional<Clock::time_point> due = m_schedule.dueAt();
    if (!due) return;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*due - Clock::now());
    m_timer.start(int(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
}

void RecoveryKeeper::writeWhenDue() {
    const Clock::time_point now = Clock::now();
    // The timer may fire a little early: the wait was cut to whole milliseconds (4999.7 becomes
    // 4999) and Qt's default timers are coarse. Then only the rest is waited for.
    if (!m_schedule.isDue(now)) {
        rearm();
        return;
    }
    // Returning without rearming leaves the timer idle until the next edit or a failed write
    // starts it again.
    if (!m_designer.project().isChanged()) return;
    m_writer->write(m_designer.project().fileBytes(), m_designer.files().currentFileName(), WallClock::now());
    // Counted as written on handing over, before the result is known; a failure arrives later in
    // onWritten, which tells the schedule and rearms.
    m_schedule.noteWritten(now);
    rearm();
}

void RecoveryKeeper::onWritten(bool ok, const std::string&) {
    if (!ok) {
        m_schedule.noteWriteFailed(Clock::now());
        rearm();
        // Said once: editing goes on, the status bar only tells.
        if (!m_toldCannotWrite) {
            m_toldCannotWrite = true;
            m_designer.mainWindow().statusBar()->showMessage(text(m_designer, RecoveryText::CannotWrite));
        }
    }
    emit copyWritten(ok);
}

RecoveryChoice RecoveryKeeper::askAbout(const RecoveryCopy& copy) {
    if (m_chooser) return m_chooser(copy);
    const bool named = !copy.projectPath.empty();
    const std::string& language = m_designer.state().settings().currentLanguage;
    // The project's path is the file system's bytes, not catalog text.
    std::string found = fillRecoveryText(
        recoveryText(named ? RecoveryText::FoundNamedProject : RecoveryText::FoundUnnamedProject, language),
        fileNameInCatalogText(copy.projectPath, language), recoveryTimeText(copy.writtenEpoch));
    QMessageBox box(QMessageBox::Question, text(m_designer, RecoveryText::DialogTitle),
                    QString::fromStdString(catalogTextToUtf8(found, catalogCodePage(language))), QMessageBox::NoButton,
                    &m_designer.mainWindow());
    QPushButton* restore = box.addButton(text(m_designer, RecoveryText::RestoreButton), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(text(m_designer, RecoveryText::DiscardButton), QMessageBox::DestructiveRole);
    box.addButton(text(m_designer, RecoveryText::LaterButton), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.exec();
    // The Later button needs no pointer: pressing it, or closing the box with Escape, falls
    // through to Later, which leaves the copy on disk.
    if (box.clickedButton() == restore) return RecoveryChoice::Restore;
    if (box.clickedButton() == discard) return RecoveryChoice::Discard;
    return RecoveryChoice::Later;
}

void RecoveryKeeper::offerCopies() {
    const std::string& folder = m_designer.state().folder;
    removeStaleRecoveryLeftovers(folder, WallClock::now());
    std::vector<RecoveryCopy> copies = listRecoveryCopies(folder);
    std::reverse(copies.begin(), copies.end());  // newest first
    for (const RecoveryCopy& copy : copies) {
        // A copy whose owner still runs belongs to that instance, and this instance's own copy is
        // no leftover.
        if (copy.ownerRunning || copy.instanceId == currentInstanceId()) continue;
        switch (askAbout(copy)) {
        case RecoveryChoice::Restore: {
            const std::optional<std::string> bytes = readRecoveryBody(copy);
            // This `continue` belongs to the loop, not the switch: a copy that cannot be read
            // stays on disk and the next one is offered.
            if (!bytes) continue;
            m_designer.project().openRestored(*bytes, m_designer.state().texts()[TextId::WindowWord]);
            m_designer.files().adoptRestoredName(copy.projectPath);
            // The copy is this instance's now; the old one may go once it is.
            m_writer->write(*bytes, copy.projectPath, WallClock::now());
            // The write happens on the writer's thread, so without this wait the listing below
            // could miss the new copy.
            m_writer->waitUntilIdle();
            const std::vector<RecoveryCopy> now = listRecoveryCopies(folder);
            // If the write failed, this instance is not in the list and the old copy stays, so the
            // restored work still has a copy on disk.
            if (std::any_of(now.begin(), now.end(),
                            [](const RecoveryCopy& c) { return c.instanceId == currentInstanceId(); }))
                removeRecoveryCopy(folder, copy.instanceId);
            return;
        }
        case RecoveryChoice::Discard:
            removeRecoveryCopy(folder, copy.instanceId);
            break;
        case RecoveryChoice::Later:
            break;
        }
    }
}

}  // namespace fw::gui
