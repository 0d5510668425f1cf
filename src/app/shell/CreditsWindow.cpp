#include "app/shell/CreditsWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace tidewick {

namespace {

struct Role {
    const char* title;
    std::initializer_list<const char*> people;
};

// A framed panel of roles, each a bold heading with its people beneath.
QFrame* Panel(std::initializer_list<Role> roles)
{
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 10, 16, 10);
    for (const Role& role : roles) {
        auto* title = new QLabel(QString::fromLatin1(role.title));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        column->addWidget(title);
        for (const char* person : role.people) {
            column->addWidget(new QLabel(QString::fromLatin1(person)));
        }
        column->addSpacing(8);
    }
    column->addStretch();
    return panel;
}

}  // namespace

CreditsWindow::CreditsWindow() : GameWindow(Frame::Dialog)
{
    setObjectName(QStringLiteral("TeamCredits"));
    setWindowTitle(QStringLiteral("The Brackenfold Team"));

    auto* heading = new QLabel(QStringLiteral("The Brackenfold Team"));
    heading->setFont(BoldFont(QStringLiteral("Comic Sans MS"), 22));
    heading->setAlignment(Qt::AlignCenter);

    auto* panels = new QHBoxLayout;
    panels->addWidget(Panel(
        {{"Head of Development", {"Edwin Marchbank"}}, {"Programming", {"Rosalind Quayle"}}}));
    panels->addWidget(
        Panel({{"Head of Testing", {"Tobias Fennimore"}},
               {"Testers",
                {"Hattie Brindlecombe", "Osric Pellowe", "Minnie Starkwood", "Jory Tallantire"}}}));

    ButtonOK = new QPushButton(QStringLiteral("&OK"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    SetDefaultButton(ButtonOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addLayout(panels);
    layout->addWidget(ButtonOK, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { close(); });
}

}  // namespace tidewick
