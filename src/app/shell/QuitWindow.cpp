#include "app/shell/QuitWindow.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ErrorBox.h"

namespace tidewick {

QuitWindow::QuitWindow() : GameWindow(Frame::Dialog)
{
    setObjectName(QStringLiteral("VerifyQuit"));
    setWindowTitle(QStringLiteral("Quit?"));

    auto* question = new QLabel(QStringLiteral("Quit Tidewick 2002?"));
    question->setAlignment(Qt::AlignCenter);
    Yes = new QPushButton(QStringLiteral("&Yes"));
    Yes->setObjectName(QStringLiteral("Yes"));
    No = new QPushButton(QStringLiteral("&No"));
    No->setObjectName(QStringLiteral("No"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Yes);
    buttons->addWidget(No);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(16);
    layout->addWidget(question);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Yes, &QPushButton::clicked, this, &QuitWindow::YesClick);
    connect(No, &QPushButton::clicked, this, &QuitWindow::NoClick);
}

void QuitWindow::hideEvent(QHideEvent* event)
{
    GameWindow::hideEvent(event);
    emit dismissed();
}

void QuitWindow::YesClick()
{
    RunHandler(this, [this] { emit quitConfirmed(); });
}

void QuitWindow::NoClick()
{
    RunHandler(this, [this] { close(); });
}

}  // namespace tidewick
