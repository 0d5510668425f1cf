#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tidewick {

// Keeps from assistive technology the churn a window goes through while a ball is played in it:
// the fields rewritten, every control greyed and back, the scoreboard hidden and shown, the
// keyboard lost and found. A reader queues every such event and, at a fast commentary speed, a
// reader such as Orca calls the queue a flood and drops what comes next, the ball's headline
// among it. The window's announcements still go out; on release the reader is told only what
// differs from the start.
class ReaderHold : public QObject {
    Q_OBJECT

public:
    explicit ReaderHold(QWidget* window);
    ~ReaderHold() override;

    void Begin();
    void End();
    bool Holding() const { return holding_; }

private:
    struct Control {
        QPointer<QWidget> widget;
        bool enabled;
        bool visible;
    };

    void TellWhatChanged();

    QWidget* window_;
    bool holding_ = false;
    std::vector<Control> before_;
    QPointer<QWidget> focusBefore_;
};

}  // namespace tidewick
