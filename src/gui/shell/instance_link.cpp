/*
 * Lets one running instance ask another to show itself, over a local socket named after the
 * instance id. The listening side reads one request line per connection, answers a valid one and
 * hangs up; the asking side blocks until it has a reply, a failure or a timeout. Both sides share
 * the name builder and the two message constants.
 */
#include "gui/shell/instance_link.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace fw::gui {

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShownReply[] = "shown\n";

QString serverName(const std::string& instanceId) {
    return QStringLiteral("formwright-") + QString::fromStdString(instanceId);
}

}  // namespace

InstanceLink::InstanceLink(const std::string& instanceId, QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(instanceId);
    // A socket file left by a killed process of the same id cannot be
    // anyone's: ids hold the process id and its start time.
    QLocalServer::removeServer(name);
    m_server->listen(name);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceLink::serve);
}

bool InstanceLink::isListening() const { return m_server->isListening(); }

void InstanceLink::serve() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request may arrive in pieces: "sh" alone stays buffered until a later readyRead
            // completes the line.
            if (!socket->canReadLine()) return;
            if (socket->readLine() != kShowRequest) {
                socket->disconnectFromServer();
                return;
            }
            emit showRequested();
            // Sent after the signal, so directly connected slots have already run when the asker
            // reads it.
            socket->write(kShownReply);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

// The timeout applies to each wait separately, so the whole call can take longer than timeoutMs.
bool InstanceLink::askToShow(const std::string& instanceId, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName(instanceId));
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    QByteArray reply;
    while (!reply.contains('\n')) {
        if (!socket.waitForReadyRead(timeoutMs)) break;
        reply += socket.readAll();
    }
    return reply == kShownReply;
}

}  // namespace fw::gui
