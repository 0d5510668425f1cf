#pragma once

#include <QObject>

class QSocketNotifier;

namespace tidewick {

// What asks the game to end from outside its windows: SIGTERM (a desktop logout, a shutdown, a
// kill), SIGHUP (the terminal it started from went away) and the session manager's request to
// save before the session ends. A signal handler may do next to nothing, so it only writes a
// byte to a pipe; the event loop reads it and asks for the end there, where the records can be
// saved as they are at any other moment. One at a time: the handlers are process-wide.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

signals:
    // The game should end now, as a close of the main menu ends it, without asking anything.
    void endRequested();
    // The session manager wants every program's data on disk; the session may still go on.
    void saveRequested();

private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tidewick
