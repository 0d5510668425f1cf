#include "support/RealDialogs.h"

#include <QtTest>

namespace tidewick::testing {


RealDialogs::RealDialogs() : installed_(qt_)
{
    qt_.SetBeforeWaiting([this](QDialog& dialog) { Waiting(dialog); });
}

RealDialogs::~RealDialogs()
{
    if (!answers_.empty()) {
        QTest::qFail(
            qPrintable(QStringLiteral("%1 answers were never given a dialog").arg(answers_.size())),
            __FILE__, __LINE__);
    }
}

RealDialogs& RealDialogs::Then(std::function<void(QDialog&)> answer)
{
    answers_.push_back(std::move(answer));
    return *this;
}

void RealDialogs::Waiting(QDialog& dialog)
{
    ++shown_;
    std::function<void(QDialog&)> answer;
    if (answers_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog %1: %2")
                                    .arg(dialog.objectName(), dialog.windowTitle())),
                     __FILE__, __LINE__);
        answer = [](QDialog& unexpected) { unexpected.reject(); };
    } else {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    // The file dialog's model lists its folder from a thread of its own; its signal is only
    // delivered through the event loop, so connecting before exec() misses nothing.
    // Posted now, delivered once exec() has shown the dialog and runs its own loop.
    QMetaObject::invokeMethod(
        &dialog, [&dialog, answer = std::move(answer)] { answer(dialog); }, Qt::QueuedConnection);
}

}  // namespace tidewick::testing
