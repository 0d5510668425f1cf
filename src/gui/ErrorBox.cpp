#include "gui/ErrorBox.h"

#include <optional>
#include <string>

#include "core/common/Error.h"
#include "gui/Prompter.h"
#include "gui/Text.h"

namespace tidewick {

namespace {

MessageQuestion ErrorQuestion(const QString& message, QMessageBox::StandardButtons buttons)
{
    MessageQuestion question;
    question.Name = QStringLiteral("ErrorBox");
    question.Icon = QMessageBox::Critical;
    question.Caption = QStringLiteral("Tidewick 2002");
    question.Text = ToQt(ErrorBoxText(FromQt(message)));
    question.Buttons = buttons;
    question.IsErrorBox = true;
    return question;
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& message)
{
    Prompts().Ask(parent, ErrorQuestion(message, QMessageBox::Ok));
}

void SaveWithRetry(QWidget* parent, const std::function<void()>& save)
{
    for (;;) {
        try {
            save();
            return;
        } catch (const Error& error) {
            MessageQuestion question =
                ErrorQuestion(ToQt(error.Message()), QMessageBox::Retry | QMessageBox::Cancel);
            question.Default = QMessageBox::Retry;
            question.ButtonTexts = {{QMessageBox::Retry, QStringLiteral("&Retry")}};
            if (Prompts().Ask(parent, question) != QMessageBox::Retry) {
                return;
            }
        }
    }
}

void RunSavingHandler(QWidget* parent, const std::function<void()>& handler,
                      const std::function<bool()>& unsaved, const std::function<void()>& saveAgain)
{
    std::optional<std::string> other;
    bool first = true;
    SaveWithRetry(parent, [&] {
        if (!first) {
            saveAgain();
            return;
        }
        first = false;
        try {
            handler();
        } catch (const Error& error) {
            if (!unsaved()) {
                other = error.Message();
                return;
            }
            throw;
        }
    });
    if (other) {
        ShowErrorBox(parent, ToQt(*other));
    }
}

void RunHandler(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& error) {
        ShowErrorBox(parent, ToQt(error.Message()));
    }
}

}  // namespace tidewick
