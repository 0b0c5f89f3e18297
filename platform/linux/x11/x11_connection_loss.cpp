#include "platform/linux/x11/x11_connection_loss.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

namespace ampelle {

namespace {

// Qt gives no word of a broken X connection but the warning it prints just
// before it ends the program, from the user-interface thread, where it
// processes the X events. So the watch is a message handler that looks at
// the connection whenever that thread says something; a message handler is
// a plain function and reaches nothing but process-wide state, so the one
// watch is this pointer, set while it is kept.
struct ConnectionLossWatch;
ConnectionLossWatch *activeWatch = nullptr;

struct ConnectionLossWatch {
    xcb_connection_t *connection = nullptr;
    std::function<void()> lastMoment;
    QtMessageHandler previous = nullptr;
    bool called = false;

    ~ConnectionLossWatch()
    {
        if (activeWatch != this)
            return;
        qInstallMessageHandler(previous);
        activeWatch = nullptr;
    }
};

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    ConnectionLossWatch *watch = activeWatch;
    if (!watch)
        return;
    // Qt's own words first, so they stand before anything the program says.
    if (watch->previous)
        watch->previous(type, context, text);
    const QCoreApplication *app = QCoreApplication::instance();
    if (watch->called || !app || QThread::currentThread() != app->thread()
        || !xcb_connection_has_error(watch->connection))
        return;
    watch->called = true;
    watch->lastMoment();
}

} // namespace

std::shared_ptr<void> watchX11ConnectionLoss(std::function<void()> lastMoment)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || activeWatch)
        return nullptr;
    auto watch = std::make_shared<ConnectionLossWatch>();
    watch->connection = x11->connection();
    watch->lastMoment = std::move(lastMoment);
    activeWatch = watch.get();
    watch->previous = qInstallMessageHandler(onMessage);
    return watch;
}

} // namespace ampelle
