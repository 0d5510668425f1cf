#include "app/match/TickerWindow.h"

#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "core/engine/Match.h"
#include "core/setup/Options.h"
#include "gui/DesktopColours.h"
#include "gui/ErrorBox.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"
#include "gui/scoreboard/TickerHeadline.h"

namespace tidewick {

namespace {

constexpr int kLabelTop = 36;
constexpr int kWidestPhrase = 480;
constexpr int kPhrasePoints = 14;
// Every phrase the game writes fits well above this; it only stops a runaway text from looping.
constexpr int kSmallestPhrasePoints = 1;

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

TickerWindow::TickerWindow(const Match& match, TickerColours& colours, const Options& options)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      match_(match),
      colours_(colours),
      options_(options)
{
    setObjectName(QStringLiteral("CommDispForm"));
    // The strip only shows; the match window keeps the keyboard so its accelerators work again
    // the moment the ball has played out.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kStripWidth, kStripHeight);
    setAutoFillBackground(true);

    QFont phraseFont(QStringLiteral("Comic Sans MS"));
    phraseFont.setPointSize(kPhrasePoints);
    phrase_ = MakeLabel(this, "Label1", phraseFont);
    headline_ = MakeLabel(this, "Label2", TickerHeadlineFont());
    phrase_->move(0, kLabelTop);
    headline_->move(0, kLabelTop);

    headlineTimer_ = MakeTimer(this, "Timer1");
    phraseTimer_ = MakeTimer(this, "Timer2");
    connect(headlineTimer_, &QTimer::timeout, this, [this] { ShowPhrase(); });
    connect(phraseTimer_, &QTimer::timeout, this, [this] { EndBall(); });
}

void TickerWindow::PlaceOver(QWidget* window)
{
    anchor_ = window;
    // Hidden until the first ball, as a window of its own would be.
    setParent(window, Qt::Widget);
    hide();
}

void TickerWindow::ShowBall()
{
    phrase_->setText(ToQt(match_.Ticker.Line));
    if (isVisible()) {
        return;
    }
    ShowHeadline();
    PlaceOverAnchor();
    show();
    raise();
    // Activation follows every show at once, as it would for a window of its own.
    TakeBall();
    Say(headline_->text());
}

void TickerWindow::SetPaused(bool paused)
{
    if (paused) {
        for (QTimer* phase : {headlineTimer_, phraseTimer_}) {
            if (phase->isActive()) {
                heldPhase_ = phase;
                heldPhaseLeftMs_ = std::max(0, phase->remainingTime());
                phase->stop();
            }
        }
        return;
    }
    if (heldPhase_ != nullptr) {
        // Every ball sets its phases' lengths afresh, so this one's shorter time ends with it.
        heldPhase_->start(heldPhaseLeftMs_);
        heldPhase_ = nullptr;
    }
}

// The lines are read from the match window, which outlives the strip: a reader that comes to a
// line late still finds it after the strip has gone.
void TickerWindow::Say(const QString& line)
{
    Announce(anchor_ != nullptr ? anchor_.data() : this, line);
}

void TickerWindow::ShowHeadline()
{
    ApplyColours(colours_.Normal());
    emit lockRequested(true);
    headline_->setText(ToQt(match_.Ticker.Headline));
    headlineTimer_->start();
    phraseTimer_->stop();
    phrase_->hide();
    headline_->show();
    FitPhrase();
}

void TickerWindow::TakeBall()
{
    const int phaseMs = options_.TickerPhaseMs();
    headlineTimer_->setInterval(phaseMs);
    phraseTimer_->setInterval(phaseMs);
    // A colour line that is no colour ends the activation with its error box; the timers still
    // play the ball out and unlock the match window.
    RunHandler(nullptr, [this] {
        colours_.TakeFrom(match_.Ticker);
        ApplyColours(colours_.Normal());
        PlaceCentred(headline_);
        emit outcomeFieldsVisibilityRequested(false);
    });
}

void TickerWindow::ShowPhrase()
{
    headlineTimer_->stop();
    phraseTimer_->start();
    headline_->hide();
    phrase_->show();
    if (match_.Ticker.WicketFell) {
        FitPhrase();
        ApplyColours(colours_.Wicket());
    }
    Say(phrase_->text());
    emit phraseShown();
}

void TickerWindow::EndBall()
{
    phraseTimer_->stop();
    hide();
    emit lockRequested(false);
    emit outcomeFieldsVisibilityRequested(true);
    // The close of an innings and the result are first seen on the scoreboard's line.
    if (const std::string& line = match_.CommentaryB;
        anchor_ != nullptr && line != match_.Ticker.Line) {
        Announce(anchor_, ToQt(line));
    }
}

void TickerWindow::FitPhrase()
{
    QFont font = phrase_->font();
    int points = kPhrasePoints;
    font.setPointSize(points);
    phrase_->setFont(font);
    phrase_->adjustSize();
    while (phrase_->width() > kWidestPhrase && points > kSmallestPhrasePoints) {
        --points;
        font.setPointSize(points);
        phrase_->setFont(font);
        phrase_->adjustSize();
    }
    PlaceCentred(phrase_);
}

void TickerWindow::PlaceCentred(QLabel* label)
{
    label->adjustSize();
    label->move((kStripWidth - label->width()) / 2, kLabelTop);
}

void TickerWindow::ApplyColours(TickerColours::Pair colours)
{
    const QColor backColour = DesktopColour(colours.Back);
    const QColor textColour = DesktopColour(colours.Text);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, backColour);
    setPalette(strip);
    for (QLabel* label : {phrase_, headline_}) {
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::Window, backColour);
        labelPalette.setColor(QPalette::WindowText, textColour);
        label->setPalette(labelPalette);
    }
}

void TickerWindow::PlaceOverAnchor()
{
    if (anchor_ == nullptr) {
        return;
    }
    move((anchor_->width() - kStripWidth) / 2, (anchor_->height() - kStripHeight) / 2);
}

}  // namespace tidewick
