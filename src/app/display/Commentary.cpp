#include "display/Commentary.h"

#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "access/Announcer.h"
#include "common/Colour.h"
#include "display/DesktopColours.h"
#include "shell/AppState.h"
#include "shell/ErrorBox.h"
#include "shell/Text.h"
#include "shell/Windows.h"
#include "ui/FriendlyInGame.h"

namespace tidewick {

namespace {

constexpr int kLabelTop = 36;
constexpr int kWidestPhrase = 480;
constexpr int kPhrasePoints = 14;
// Every phrase the game writes fits well above this; it only stops a runaway text from looping.
constexpr int kSmallestPhrasePoints = 1;
constexpr int kHeadlinePixels = 19;

QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QTimer* MakeTimer(QObject* parent, const char* name)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setSingleShot(true);
    return timer;
}

}  // namespace

TCommDispForm::TCommDispForm(AppState& state, Windows& windows)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      state_(state),
      windows_(windows)
{
    setObjectName(QStringLiteral("CommDispForm"));
    // The strip only shows; the match window keeps the keyboard so its accelerators work again
    // the moment the ball has played out.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kStripWidth, kStripHeight);
    setAutoFillBackground(true);

    QFont phraseFont(QStringLiteral("Comic Sans MS"));
    phraseFont.setPointSize(kPhrasePoints);
    QFont headlineFont(QStringLiteral("Comic Sans MS"));
    headlineFont.setPixelSize(kHeadlinePixels);
    label1_ = MakeLabel(this, "Label1", phraseFont);
    label2_ = MakeLabel(this, "Label2", headlineFont);
    label1_->move(0, kLabelTop);
    label2_->move(0, kLabelTop);

    timer1_ = MakeTimer(this, "Timer1");
    timer2_ = MakeTimer(this, "Timer2");
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(timer2_, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

void TCommDispForm::ShowBall()
{
    label1_->setText(ToQt(state_.CurrentMatch.Ticker.Line));
    if (isVisible()) {
        return;
    }
    FormShow();
    PlaceOverMatchWindow();
    show();
    // Activation follows every show at once; the window system may never report it for a window
    // that does not take the focus.
    FormActivate();
    Announce(this, label2_->text());
}

void TCommDispForm::FormShow()
{
    ApplyColours(state_.Ticker.TickerBackColour, state_.Ticker.TickerTextColour);
    LockMatchWindow(true);
    label2_->setText(ToQt(state_.CurrentMatch.Ticker.Headline));
    timer1_->start();
    timer2_->stop();
    label1_->hide();
    label2_->show();
    FitLabel1();
}

void TCommDispForm::FormActivate()
{
    const int phaseMs = state_.GameOptions.TickerPhaseMs();
    timer1_->setInterval(phaseMs);
    timer2_->setInterval(phaseMs);
    // A colour line that is no colour ends the activation with its error box; the timers still
    // play the ball out and unlock the match window.
    RunHandler(nullptr, [this] {
        ConvertColours();
        ApplyColours(state_.Ticker.TickerBackColour, state_.Ticker.TickerTextColour);
        PlaceCentred(label2_);
        if (windows_.FriendlyWatch != nullptr) {
            windows_.FriendlyWatch->SetScoreboardFieldsVisible(false);
        }
    });
}

void TCommDispForm::ConvertColours()
{
    const TickerBall& ball = state_.CurrentMatch.Ticker;
    // One at a time, so the ones before a bad text take effect.
    state_.Ticker.TickerBackColour = ColourFromText(ball.BattingBackColour);
    state_.Ticker.TickerTextColour = ColourFromText(ball.BattingTextColour);
    state_.Ticker.WicketBackColour = ColourFromText(ball.FieldingBackColour);
    state_.Ticker.WicketTextColour = ColourFromText(ball.FieldingTextColour);
}

void TCommDispForm::Timer1Timer()
{
    timer1_->stop();
    timer2_->start();
    label2_->hide();
    label1_->show();
    if (state_.CurrentMatch.Ticker.WicketFell) {
        FitLabel1();
        ApplyColours(state_.Ticker.WicketBackColour, state_.Ticker.WicketTextColour);
    }
    Announce(this, label1_->text());
}

void TCommDispForm::Timer2Timer()
{
    timer2_->stop();
    hide();
    LockMatchWindow(false);
    if (windows_.FriendlyWatch != nullptr) {
        windows_.FriendlyWatch->SetScoreboardFieldsVisible(true);
        // The close of an innings and the result are first seen on the scoreboard's line.
        if (const std::string& line = state_.CurrentMatch.CommentaryB;
            line != state_.CurrentMatch.Ticker.Line) {
            Announce(windows_.FriendlyWatch, ToQt(line));
        }
    }
}

void TCommDispForm::FitLabel1()
{
    QFont font = label1_->font();
    int points = kPhrasePoints;
    font.setPointSize(points);
    label1_->setFont(font);
    label1_->adjustSize();
    while (label1_->width() > kWidestPhrase && points > kSmallestPhrasePoints) {
        --points;
        font.setPointSize(points);
        label1_->setFont(font);
        label1_->adjustSize();
    }
    PlaceCentred(label1_);
}

void TCommDispForm::PlaceCentred(QLabel* label)
{
    label->adjustSize();
    label->move((kStripWidth - label->width()) / 2, kLabelTop);
}

void TCommDispForm::ApplyColours(ColourValue back, ColourValue text)
{
    const QColor backColour = DesktopColour(back);
    const QColor textColour = DesktopColour(text);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, backColour);
    setPalette(strip);
    for (QLabel* label : {label1_, label2_}) {
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::Window, backColour);
        labelPalette.setColor(QPalette::WindowText, textColour);
        label->setPalette(labelPalette);
    }
}

void TCommDispForm::PlaceOverMatchWindow()
{
    QWidget* match = windows_.FriendlyWatch;
    if (match == nullptr) {
        return;
    }
    const QPoint centre = match->geometry().center();
    move(centre.x() - kStripWidth / 2, centre.y() - kStripHeight / 2);
}

void TCommDispForm::LockMatchWindow(bool locked)
{
    if (windows_.FriendlyWatch != nullptr) {
        windows_.FriendlyWatch->SetLocked(locked);
    }
}

}  // namespace tidewick
