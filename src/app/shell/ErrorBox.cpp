#include "shell/ErrorBox.h"

#include <QMessageBox>

#include "access/Announcer.h"
#include "common/Error.h"
#include "shell/DialogSize.h"
#include "shell/Text.h"

namespace tidewick {

void ShowErrorBox(QWidget* parent, const QString& message)
{
    const std::string text = ErrorBoxText(FromQt(message));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tidewick 2002"), ToQt(text),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    FitCaption(box);
    Announce(&box, ToQt(text));
    box.exec();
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
