#include "app/shell/AboutWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/CreditsWindow.h"
#include "gui/ErrorBox.h"

namespace tidewick {

AboutWindow::AboutWindow() : GameWindow(Frame::Dialog)
{
    setObjectName(QStringLiteral("AboutTK2K"));
    setWindowTitle(QStringLiteral("About Tidewick 2002"));

    auto* heading = new QLabel(QStringLiteral("Tidewick 2002"));
    heading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 24));
    auto* maker = new QLabel(QStringLiteral("Developed by Brackenfold"));
    auto* web = new QLabel(QStringLiteral("www.brackenfold.example"));
    OK = new QPushButton(QStringLiteral("OK"));
    OK->setObjectName(QStringLiteral("OK"));
    SetDefaultButton(OK);
    SetCancelButton(OK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 16, 32, 16);
    layout->setSpacing(10);
    for (QLabel* line : {heading, maker, web}) {
        line->setAlignment(Qt::AlignCenter);
        layout->addWidget(line);
    }
    layout->addSpacing(6);
    layout->addWidget(OK, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, &AboutWindow::OKClick);
}

void AboutWindow::OKClick()
{
    RunHandler(this, [this] {
        close();
        emit creditsRequested();
    });
}

}  // namespace tidewick
