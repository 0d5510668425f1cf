#include "gui/ErrorBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/common/Error.h"
#include "gui/DialogSize.h"
#include "gui/Text.h"
#include "gui/WindowPlacement.h"
#include "gui/access/Announcer.h"

namespace tidewick {

void ShowErrorBox(QWidget* parent, const QString& message)
{
    const std::string text = ErrorBoxText(FromQt(message));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tidewick 2002"), ToQt(text),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    FitCaption(box);
    // Qt centres a box over its window; before that window has ever been shown, as when the
    // records fail to load at start-up, that is at the screen's top-left corner.
    if (parent == nullptr || !parent->window()->isVisible()) {
        WindowPlacement::Install(&box);
    }
    Announce(&box, ToQt(text));
    box.exec();
}

void SaveWithRetry(QWidget* parent, const std::function<void()>& save)
{
    for (;;) {
        try {
            save();
            return;
        } catch (const Error& error) {
            const std::string text = ErrorBoxText(error.Message());
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Tidewick 2002"), ToQt(text),
                            QMessageBox::Retry | QMessageBox::Cancel, parent);
            box.setObjectName(QStringLiteral("ErrorBox"));
            box.setDefaultButton(QMessageBox::Retry);
            box.button(QMessageBox::Retry)->setText(QStringLiteral("&Retry"));
            FitCaption(box);
            if (parent == nullptr || !parent->window()->isVisible()) {
                WindowPlacement::Install(&box);
            }
            Announce(&box, ToQt(text));
            if (box.exec() != QMessageBox::Retry) {
                return;
            }
        }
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
