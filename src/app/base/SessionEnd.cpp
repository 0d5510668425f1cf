#include "app/base/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

namespace tidewick {

namespace {

int pipeEnds[2] = {-1, -1};

extern "C" void CarryIntoEventLoop(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request: nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent)
{
    if (pipeEnds[0] >= 0) {
        return;  // another game in this process (a test's) answers for both
    }
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the game plays on; only an outside end would lose the session's records
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::Drain);
    Handle(SIGTERM, CarryIntoEventLoop);
    Handle(SIGHUP, CarryIntoEventLoop);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            // Nothing to ask the player: the records are saved without a box.
            manager.release();
            emit saveRequested();
        });
    }
}

SessionEnd::~SessionEnd()
{
    if (notifier_ == nullptr) {
        return;
    }
    Handle(SIGTERM, SIG_DFL);
    Handle(SIGHUP, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void SessionEnd::Drain()
{
    char bytes[16];
    bool any = false;
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        any = true;
    }
    if (any) {
        emit endRequested();
    }
}

}  // namespace tidewick
