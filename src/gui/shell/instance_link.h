// Lets another Formwright bring this one to the front.
//
// A second instance that finds this one holding unsaved changes to the file
// it was asked to open may offer the user to switch here instead. Each
// instance listens on a local socket named after its recovery instance id
// (which the recovery copies' listing already names as running), so the
// other one needs nothing but that id to reach it. Only the user who runs
// the instance may connect.
#pragma once

#include <QObject>

#include <string>

class QLocalServer;

namespace fw::gui {

class InstanceLink : public QObject {
    Q_OBJECT
public:
    // Starts listening under the id; an instance that cannot listen (no
    // room in the temporary folder) only cannot be reached.
    explicit InstanceLink(const std::string& instanceId, QObject* parent = nullptr);
    bool isListening() const;

    // Asks the instance of that id to come to the front and waits up to
    // `timeoutMs` for it to say it did.
    static bool askToShow(const std::string& instanceId, int timeoutMs = 3000);

signals:
    // Another instance asked for this one to come to the front.
    void showRequested();

private:
    void serve();

    QLocalServer* m_server;
};

}  // namespace fw::gui
