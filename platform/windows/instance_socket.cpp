/*
 * Carries a request to show the program from one process to another over a local socket. askToShow
 * is the asking side: it connects, sends one line and turns the answer into a Knock. ServedSocket
 * is the serving side: it reads a line from each connection, calls m_onShow if the line is the
 * expected request, writes one answer back and closes the connection.
 */
#include "platform/instance_socket.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace ampelle {

QString privateRuntimeFolder()
{
    // The user's own folder of local application data; its pipes are the
    // user's alone whatever the folder.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return own.isEmpty() ? QDir::tempPath() : own;
}

QString folderNotPrivate(const QString &)
{
    return {};
}

Knock askToShow(const QString &path, int answerWithinMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    // A pipe nobody serves fails at once; one being served connects at once.
    if (!socket.waitForConnected(200))
        return Knock::NobodyListens;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(answerWithinMs))
        return Knock::NoAnswer;
    QByteArray answer;
    // The answer has a deadline of its own, begun after the write: with answerWithinMs at 1000 a
    // call can take about 200 + 1000 + 1000 ms. An answer cut short by time, size or a lost
    // connection still goes to knockFor as far as it came.
    const QDeadlineTimer deadline(answerWithinMs);
    while (!answer.contains('\n') && answer.size() <= kLongestLine && !deadline.hasExpired()
        && socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.readAll();
    return knockFor(answer);
}

namespace {

// A local pipe that only the user's own processes may open.
class ServedSocket : public InstanceSocket {
public:
    explicit ServedSocket(std::function<bool()> onShow)
        : m_onShow(std::move(onShow))
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            // One signal may find several connections waiting, so the queue is emptied.
            while (QLocalSocket *socket = m_server.nextPendingConnection())
                answer(socket);
        });
    }

    bool listen(const QString &path, QString &error) override
    {
        QLocalServer::removeServer(path);
        if (m_server.listen(path))
            return true;
        error = m_server.errorString();
        return false;
    }

    void close() override { m_server.close(); }

private:
    void answer(QLocalSocket *socket)
    {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // More data is waited for until a line is whole, but not beyond kLongestLine bytes, so
            // a peer that sends no line end is cut off too.
            if (!socket->canReadLine() && socket->bytesAvailable() <= kLongestLine)
                return;
            if (socket->readLine(kLongestLine) == kShowRequest) {
                socket->write(m_onShow() ? kShownAnswer : kNotShownAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }

    std::function<bool()> m_onShow;
    QLocalServer m_server;
};

} // namespace

std::unique_ptr<InstanceSocket> createInstanceSocket(std::function<bool()> onShow)
{
    return std::make_unique<ServedSocket>(std::move(onShow));
}

} // namespace ampelle
