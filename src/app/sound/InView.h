#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tidewick {

// Tells whenever a window comes into view or goes out of it: shown and not minimised, or hidden
// or minimised. Told after the window has handled the change, so that what its showing sets up
// (a match's attendance) is there to be read.
class InView : public QObject {
public:
    InView(QWidget* window, std::function<void(bool inView)> changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(bool)> changed_;
};

}  // namespace tidewick
