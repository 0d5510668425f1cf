#include "app/shell/HelpWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidewick {

HelpWindow::HelpWindow() : GameWindow(Frame::Dialog)
{
    setObjectName(QStringLiteral("HelpBox"));
    setWindowTitle(QStringLiteral("Help for Tidewick 2002"));

    auto* heading = new QLabel(QStringLiteral("Tidewick 2002"));
    heading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 24));
    auto* readme = new QLabel(QStringLiteral("See README.TXT for help on Tidewick 2002"));
    auto* later =
        new QLabel(QStringLiteral("Later Versions should have Fully Integrated Online Help"));
    OK = new QPushButton(QStringLiteral("OK"));
    OK->setObjectName(QStringLiteral("OK"));
    QFont bold = OK->font();
    bold.setBold(true);
    OK->setFont(bold);
    SetDefaultButton(OK);
    SetCancelButton(OK);
    OpenGuide = new QPushButton(QStringLiteral("Open the &Guide"));
    OpenGuide->setObjectName(QStringLiteral("OpenGuide"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    for (QLabel* line : {heading, readme, later}) {
        line->setAlignment(Qt::AlignCenter);
        layout->addWidget(line);
    }
    layout->addSpacing(6);
    // "OK" stays first, so the box opens with the focus on it and Enter still closes it.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(OpenGuide);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, [this] { close(); });
    connect(OpenGuide, &QPushButton::clicked, this, &HelpWindow::guideRequested);
}

}  // namespace tidewick
