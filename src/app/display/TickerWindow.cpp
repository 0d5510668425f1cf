#include "app/display/TickerWindow.h"

#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "app/access/Announcer.h"
#include "app/base/ErrorBox.h"
#include "app/base/Text.h"
#include "app/display/DesktopColours.h"
#include "core/engine/Match.h"
#include "core/setup/Options.h"

namespace tidewick {

namespace {

constexpr int kLabelTop = 36;
constexpr int kWidestPhrase = 480;
constexpr int kPhrasePoints = 14;
// Every phrase the game writes fits well above this; it only stops a runaway text from looping.
constexpr int kSmallestPhrasePoints = 1;
constexpr int kHeadlinePixels = 19;

QFont HeadlineFont()
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(kHeadlinePixels);
    return font;
}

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
    label1_ = MakeLabel(this, "Label1", phraseFont);
    label2_ = MakeLabel(this, "Label2", HeadlineFont());
    label1_->move(0, kLabelTop);
    label2_->move(0, kLabelTop);

    timer1_ = MakeTimer(this, "Timer1");
    timer2_ = MakeTimer(this, "Timer2");
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(timer2_, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

bool TickerWindow::ShowsHeadlineWhole(const QString& headline)
{
    QLabel probe;
    probe.setFont(HeadlineFont());
    probe.setTextFormat(Qt::PlainText);
    probe.setText(headline);
    return probe.sizeHint().width() <= kStripWidth;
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
    label1_->setText(ToQt(match_.Ticker.Line));
    if (isVisible()) {
        return;
    }
    FormShow();
    PlaceOverAnchor();
    show();
    raise();
    // Activation follows every show at once, as it would for a window of its own.
    FormActivate();
    Say(label2_->text());
}

// The lines are read from the match window, which outlives the strip: a reader that comes to a
// line late still finds it after the strip has gone.
void TickerWindow::Say(const QString& line)
{
    Announce(anchor_ != nullptr ? anchor_.data() : this, line);
}

void TickerWindow::FormShow()
{
    ApplyColours(colours_.Normal());
    emit lockRequested(true);
    label2_->setText(ToQt(match_.Ticker.Headline));
    timer1_->start();
    timer2_->stop();
    label1_->hide();
    label2_->show();
    FitLabel1();
}

void TickerWindow::FormActivate()
{
    const int phaseMs = options_.TickerPhaseMs();
    timer1_->setInterval(phaseMs);
    timer2_->setInterval(phaseMs);
    // A colour line that is no colour ends the activation with its error box; the timers still
    // play the ball out and unlock the match window.
    RunHandler(nullptr, [this] {
        colours_.TakeFrom(match_.Ticker);
        ApplyColours(colours_.Normal());
        PlaceCentred(label2_);
        emit outcomeFieldsVisibilityRequested(false);
    });
}

void TickerWindow::Timer1Timer()
{
    timer1_->stop();
    timer2_->start();
    label2_->hide();
    label1_->show();
    if (match_.Ticker.WicketFell) {
        FitLabel1();
        ApplyColours(colours_.Wicket());
    }
    Say(label1_->text());
}

void TickerWindow::Timer2Timer()
{
    timer2_->stop();
    hide();
    emit lockRequested(false);
    emit outcomeFieldsVisibilityRequested(true);
    // The close of an innings and the result are first seen on the scoreboard's line.
    if (const std::string& line = match_.CommentaryB;
        anchor_ != nullptr && line != match_.Ticker.Line) {
        Announce(anchor_, ToQt(line));
    }
}

void TickerWindow::FitLabel1()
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
    for (QLabel* label : {label1_, label2_}) {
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
