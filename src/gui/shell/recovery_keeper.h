// Keeps a recovery copy of the open project while it has unsaved changes,
// and offers the copies a crashed or killed instance left behind.
//
// A few seconds after the last change (and at least once a minute while
// changes keep coming) the file body is built here, on the GUI thread, and
// handed to a writer thread that puts it into "Recovery/" of the working
// folder. Saving, discarding the changes and a clean quit remove the copy.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/files/recovery.h"
#include "core/files/recovery_schedule.h"
#include "core/files/recovery_writer.h"

namespace fw::gui {

class Designer;

enum class RecoveryChoice { Restore, Discard, Later };

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    using Chooser = std::function<RecoveryChoice(const RecoveryCopy& copy)>;

    explicit RecoveryKeeper(Designer& designer, std::chrono::milliseconds quietTime = std::chrono::seconds(5),
                            std::chrono::milliseconds longestWait = std::chrono::seconds(60));
    // A clean end: the copy goes.
    ~RecoveryKeeper() override;

    // Offers each copy left by an instance that is gone, newest first; the
    // first one restored ends the offers (the others wait for the next
    // start). Without a chooser a message box asks.
    void offerCopies();
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    // Blocks until the writer has nothing left to do (for tests).
    void waitUntilWritten() { m_writer->waitUntilIdle(); }

signals:
    // A copy was written (or could not be).
    void copyWritten(bool ok);

private:
    void noteEdited();
    void noteChangedFlag(bool changed);
    void writeWhenDue();
    void rearm();
    void onWritten(bool ok, const std::string& reason);
    RecoveryChoice askAbout(const RecoveryCopy& copy);

    Designer& m_designer;
    RecoverySchedule m_schedule;
    std::unique_ptr<RecoveryWriter> m_writer;
    QTimer m_timer;
    Chooser m_chooser;
    bool m_toldCannotWrite = false;
};

}  // namespace fw::gui
