#include "app/setup/TossWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/setup/TossState.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"

namespace tidewick {

namespace {

// The minimum width keeps a gap in the sentence while the label is empty and has no word to show.
QLabel* ResultLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMinimumWidth(40);
    return label;
}

// Radio buttons of a group may all be unselected, which an exclusive group does not allow.
void Select(QRadioButton* radio, bool selected)
{
    // While a button is exclusive, Qt ignores a request to uncheck the one that is on.
    // Exclusiveness goes back on afterwards, so the user's own clicks still switch between the
    // two.
    radio->setAutoExclusive(false);
    radio->setChecked(selected);
    radio->setAutoExclusive(true);
}

}  // namespace

// The three Add functions append to the layout from top to bottom and create the controls that
// ConnectControls and ShowControls use, so those two must come after them.
TossWindow::TossWindow(Match& match, Random& rng, TossState& toss)
    : GameWindow(Frame::MinimiseOnly), match_(match), rng_(rng), tossState_(toss)
{
    setObjectName(QStringLiteral("TossAndChoose"));
    setWindowTitle(QStringLiteral("Toss of Coin"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    AddCallAndCoin(layout);
    AddChoice(layout);
    AddButtons(layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ConnectControls();
    ShowControls();
}

// Player One's call, the toss and the side the coin came up.
void TossWindow::AddCallAndCoin(QVBoxLayout* layout)
{
    ChoseHeads = Named<QRadioButton>("ChoseHeads", QStringLiteral("&Heads"));
    ChoseTails = Named<QRadioButton>("ChoseTails", QStringLiteral("&Tails"));
    HeadOrTail = new QGroupBox(QStringLiteral("Choose Heads or Tails, Player One"));
    HeadOrTail->setObjectName(QStringLiteral("HeadOrTail"));
    // Each pair of radio buttons gets its own group box as parent. Exclusiveness works by parent,
    // so choosing to bat or field does not clear the call of heads or tails.
    auto* calls = new QHBoxLayout(HeadOrTail);
    calls->addWidget(ChoseHeads);
    calls->addWidget(ChoseTails);

    TossCoin = Named<QPushButton>("TossCoin", QStringLiteral("T&oss the Coin"));
    DisplayCoin = ResultLabel("DisplayCoin");
    auto* coin = new QHBoxLayout;
    coin->addWidget(new QLabel(QStringLiteral("The Coin has come up as:")));
    coin->addWidget(DisplayCoin);
    coin->addStretch();

    layout->addWidget(HeadOrTail);
    layout->addWidget(TossCoin, 0, Qt::AlignHCenter);
    layout->addLayout(coin);
}

// The winner's choice to bat or field, and the sentence that tells it.
void TossWindow::AddChoice(QVBoxLayout* layout)
{
    ChoseBat = Named<QRadioButton>("ChoseBat", QStringLiteral("&Bat First"));
    ChoseBowl = Named<QRadioButton>("ChoseBowl", QStringLiteral("&Field First"));
    ConfirmBatBowl = Named<QPushButton>("ConfirmBatBowl", QStringLiteral("&Confirm Choice"));
    BatOrBowl = new QGroupBox(QStringLiteral("Choose which option to take"));
    BatOrBowl->setObjectName(QStringLiteral("BatOrBowl"));
    BatOrBowl->setMinimumWidth(320);
    auto* options = new QHBoxLayout(BatOrBowl);
    options->addWidget(ChoseBat);
    options->addWidget(ChoseBowl);
    options->addStretch();
    options->addWidget(ConfirmBatBowl);

    DisplayChoice = ResultLabel("DisplayChoice");
    DisplayChoice->setAlignment(Qt::AlignCenter);
    auto* sentence = new QHBoxLayout;
    sentence->addStretch();
    sentence->addWidget(new QLabel(QStringLiteral("You will")));
    sentence->addWidget(DisplayChoice);
    Played = new QLabel(QStringLiteral("in the friendly match"));
    Played->setObjectName(QStringLiteral("DisplayPlayed"));
    sentence->addWidget(Played);
    sentence->addStretch();

    layout->addWidget(BatOrBowl);
    layout->addLayout(sentence);
}

void TossWindow::AddButtons(QVBoxLayout* layout)
{
    Go = Named<QPushButton>("Go", QStringLiteral("&Start the Match!"));
    Cancel = Named<QPushButton>("Cancel", QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Go);
    buttons->addWidget(Cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Esc goes back to the configuration exactly as the button does, and so only while it may.
    SetCancelButton(Cancel);
}

void TossWindow::ConnectControls()
{
    // "clicked" comes from the user and not from setChecked, so ShowControls can select and clear
    // these buttons without setting off their rules.
    connect(ChoseHeads, &QRadioButton::clicked, this,
            [this] { Click([this] { toss_.CallHeads(); }); });
    connect(ChoseTails, &QRadioButton::clicked, this,
            [this] { Click([this] { toss_.CallTails(); }); });
    connect(ChoseBat, &QRadioButton::clicked, this,
            [this] { Click([this] { toss_.ChooseBat(); }); });
    connect(ChoseBowl, &QRadioButton::clicked, this,
            [this] { Click([this] { toss_.ChooseField(); }); });
    connect(TossCoin, &QPushButton::clicked, this, &TossWindow::TossCoinClick);
    connect(ConfirmBatBowl, &QPushButton::clicked, this, &TossWindow::ConfirmBatBowlClick);
    connect(Go, &QPushButton::clicked, this, &TossWindow::GoClick);
    connect(Cancel, &QPushButton::clicked, this, &TossWindow::CancelClick);
}

// The toss is set out afresh as the window is shown, not only when it is next activated: the
// window manager activates it later than the show, on a busy machine noticeably so, or not at
// all, and meanwhile the window named the caller of the toss before.
bool TossWindow::event(QEvent* event)
{
    const bool handled = GameWindow::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return handled;
}

// Every return to this window starts the toss over, so a player who looked at the
// configuration behind it may call, toss or cancel again.
void TossWindow::FormActivate()
{
    Click([this] { toss_.FormActivate(tossState_.Players); });
    TossCoin->setFocus();
}

void TossWindow::TossCoinClick()
{
    // The same tossState_ goes to ConfirmChoice later, so the toss and the confirmed choice work
    // on one shared record.
    Click([this] { toss_.TossCoin(match_.PlayerCount, rng_, tossState_); });
}

void TossWindow::ConfirmBatBowlClick()
{
    Click([this] { toss_.ConfirmChoice(tossState_); });
}

void TossWindow::GoClick()
{
    RunHandler(this, [this] {
        // If no order is written, no signal goes out and the window stays as it is. On success the
        // window does not close itself; it only sends the signal.
        if (toss_.WriteBattingOrder(match_.Header)) {
            emit matchStartRequested();
        }
    });
}

void TossWindow::CancelClick()
{
    RunHandler(this, [this] {
        // The question must be asked here, because closeEvent accepts a close made by code without
        // asking.
        if (toss_.MayCancel()) {
            close();
        }
    });
}

// The window asks for no close box, but a window manager may draw one anyway, and Alt+F4 is
// always there: the window system's close does what "&Cancel" does while that is allowed, and
// nothing once the coin is tossed.
void TossWindow::closeEvent(QCloseEvent* event)
{
    // spontaneous() is true for a close that comes from the window system and false for close()
    // called in the program. The flag starts as false, so the window stays open unless MayCancel
    // says yes.
    if (event->spontaneous()) {
        bool cancelled = false;
        RunHandler(this, [&] { cancelled = toss_.MayCancel(); });
        event->setAccepted(cancelled);
        return;
    }
    event->accept();
}

// The controls are set again after every rule, inside the same handler. A radio button that Qt has
// just switched on by the click therefore ends up as the rules have it.
void TossWindow::Click(const std::function<void()>& rule)
{
    RunHandler(this, [&] {
        rule();
        ShowControls();
    });
}

void TossWindow::ShowControls()
{
    const TossControls& controls = toss_.Controls();
    Cancel->setEnabled(controls.CancelEnabled);
    ChoseHeads->setEnabled(controls.HeadsEnabled);
    Select(ChoseHeads, controls.HeadsSelected);
    ChoseTails->setEnabled(controls.TailsEnabled);
    Select(ChoseTails, controls.TailsSelected);
    TossCoin->setEnabled(controls.TossCoinEnabled);
    BatOrBowl->setEnabled(controls.BatOrBowlEnabled);
    BatOrBowl->setTitle(ToQt(controls.BatOrBowlCaption));
    ChoseBat->setEnabled(controls.BatEnabled);
    Select(ChoseBat, controls.BatSelected);
    ChoseBowl->setEnabled(controls.BowlEnabled);
    Select(ChoseBowl, controls.BowlSelected);
    ConfirmBatBowl->setEnabled(controls.ConfirmBatBowlEnabled);
    Go->setEnabled(controls.GoEnabled);
    HeadOrTail->setTitle(ToQt(controls.CallCaption));
    ChoseBat->setAccessibleDescription(ToQt(controls.BatMeaning));
    ChoseBowl->setAccessibleDescription(ToQt(controls.FieldMeaning));
    Played->setText(QStringLiteral("in ") + ToQt(controls.Played));
    const QString said = TossAnnouncement(
        DisplayCoin->text(), ToQt(controls.DisplayCoin), DisplayChoice->text(),
        ToQt(controls.DisplayChoice), controls.BatOrBowlEnabled ? BatOrBowl->title() : QString(),
        ToQt(controls.Played));
    DisplayCoin->setText(ToQt(controls.DisplayCoin));
    DisplayChoice->setText(ToQt(controls.DisplayChoice));
    if (!said.isEmpty()) {
        Announce(this, said);
    }
}

}  // namespace tidewick
