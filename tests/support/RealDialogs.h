#pragma once

// Qt's own boxes and dialogs, for the tests that drive them end to end. Each answer is handed the
// next dialog once it is up and waiting for the player, from inside the dialog's own event loop:
// no timer decides when, and no test looks for the active modal widget. While it lives it is the
// program's prompter; a dialog it was given no answer for fails the test and is closed.

#include <QDialog>

#include <deque>
#include <functional>

#include "gui/Prompter.h"

namespace tidewick::testing {

class RealDialogs {
public:
    RealDialogs();
    // Fails the test when an answer was never given a dialog.
    ~RealDialogs();
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

    // `answer` gets the next dialog, and must close it (or leave it to a later answer that does).
    RealDialogs& Then(std::function<void(QDialog&)> answer);

    int Shown() const { return shown_; }
    bool Done() const { return answers_.empty(); }

private:
    void Waiting(QDialog& dialog);

    QtPrompter qt_;
    PrompterInstalled installed_;
    std::deque<std::function<void(QDialog&)>> answers_;
    int shown_ = 0;
};

}  // namespace tidewick::testing
