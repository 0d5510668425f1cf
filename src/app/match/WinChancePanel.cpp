/*
 * Shows the home side's chance of winning and gives advice on request, both from reports that a
 * look-ahead service sends later from its own thread. Start and BallBowled hand a state to Post,
 * which keeps the ticket the service returns. Received, back on the panel's thread, files each
 * chance in the history under its ticket's ball, and shows it only when the ticket is the latest
 * and nothing is held; Reveal ends the hold. Start comes before a match's balls, since it empties
 * the history and the ticket map.
 */
#include "app/match/WinChancePanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <thread>

#include "core/winchance/ChanceText.h"
#include "core/winchance/LookAheadService.h"
#include "gui/Text.h"
#include "gui/access/Announcer.h"

namespace tidewick {

namespace {

// The largest size_t, which no ball's index in the history can reach, so one map serves the
// opening and the balls.
constexpr std::size_t kOpening = std::numeric_limits<std::size_t>::max();

// Two workers answer a ball well inside a tenth of a second; more only share the machine out.
unsigned LookAheadThreads()
{
    // hardware_concurrency gives 0 when the count is not known, and the clamp makes that 1; 16
    // cores give 4.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

QLabel* LineLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    // The window keeps its size whatever the line says: a window placed beside it stays clear.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // With the size hint ignored across, this minimum alone keeps the line from being squeezed to
    // nothing.
    label->setMinimumWidth(480);
    label->setMinimumHeight(label->fontMetrics().height() + 4);
    return label;
}

}  // namespace

WinChancePanel::WinChancePanel(QWidget* parent)
    : QWidget(parent),
      line_(LineLabel(this, "WinChanceLine")),
      adviceLine_(LineLabel(this, "AdviceLine")),
      chart_(new WinChanceChart(this)),
      advice_(new QPushButton(QStringLiteral("Captain's Ad&vice"), this))
{
    setObjectName(QStringLiteral("WinChancePanel"));
    advice_->setObjectName(QStringLiteral("Advice"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line_, 0, 0);
    layout->addWidget(adviceLine_, 1, 0);
    layout->addWidget(chart_, 0, 1, 2, 1);
    layout->addWidget(advice_, 0, 2, 2, 1, Qt::AlignVCenter);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    connect(advice_, &QPushButton::clicked, this, [this] { AdviceRequested(); });
    service_ = std::make_unique<LookAheadService>(
        LookAheadThreads(), [this](const LookAheadReport& report) {
            // From the look ahead's thread to this one; dropped if the panel has gone.
            QMetaObject::invokeMethod(
                this, [this, report] { Received(report); }, Qt::QueuedConnection);
        });
}

// Defined here because unique_ptr needs LookAheadService complete to delete it. service_ is
// declared last and so goes first, while the other members still stand.
WinChancePanel::~WinChancePanel() = default;

void WinChancePanel::Start(const Match& match)
{
    history_.Clear();
    // A report still on its way for the earlier match now finds no ball and cannot write into the
    // new history.
    ballOfTicket_.clear();
    chances_.reset();
    held_ = false;
    adviceWanted_ = false;
    line_->clear();
    adviceLine_->clear();
    ShowChart({});
    if (!match.NextBallEnabled) {
        service_->Cancel();
        advice_->setEnabled(false);
        return;
    }
    Post(match);
    // Filing the ticket after Post is early enough: the report is queued to this thread's event
    // loop, which cannot deliver it before this method returns.
    ballOfTicket_[latest_] = kOpening;
}

void WinChancePanel::BallBowled(const Match& before, const Match& after, bool held)
{
    // The qualified name reaches the free function, which the method of the same name would hide.
    // The ball's chance is filled in later by Received.
    const std::size_t ball = history_.AddBall(tidewick::BallBowled(before, after));
    held_ = held;
    Post(after);
    ballOfTicket_[latest_] = ball;
}

void WinChancePanel::Post(const Match& state)
{
    // Stored first, because HumanSides reads match_ in the calls below.
    match_ = state;
    chances_.reset();
    latestAdvice_.clear();
    adviceReady_ = false;
    latest_ = service_->Post(state, state.NextBallEnabled ? HumanSides() : std::vector<int>{});
    advice_->setEnabled(state.NextBallEnabled && !HumanSides().empty());
}

void WinChancePanel::Reveal()
{
    // If the report is still on its way the line keeps its old text, and Received shows the chance
    // when it comes, as nothing is held any more.
    held_ = false;
    Show();
}

void WinChancePanel::Stop()
{
    service_->Cancel();
    adviceWanted_ = false;
}

std::vector<int> WinChancePanel::HumanSides() const
{
    if (match_.PlayerCount == 1) {
        return {kHome};
    }
    if (match_.PlayerCount == 2) {
        return {kHome, kAway};
    }
    return {};
}

void WinChancePanel::Received(const LookAheadReport& report)
{
    // A chance for ball 5 that comes in after ball 6 was bowled still goes to ball 5 in the
    // history, but leaves the line alone.
    const auto ball = ballOfTicket_.find(report.Ticket);
    if (ball != ballOfTicket_.end() && report.Chances) {
        if (ball->second == kOpening) {
            history_.SetOpening(report.Chances->Home);
        } else {
            history_.SetChance(ball->second, report.Chances->Home);
        }
    }
    if (report.Ticket == latest_) {
        chances_ = report.Chances;
        // The flag is lowered only in Post, so a later report without advice does not take back
        // what an earlier one brought.
        if (report.AdviceReady) {
            latestAdvice_ = report.Advices;
            adviceReady_ = true;
        }
        if (!held_) {
            Show();
        }
    }
    emit reportArrived();
}

void WinChancePanel::Show()
{
    if (chances_) {
        line_->setText(ToQt(WinChanceLine(match_, *chances_)));
    }
    ShowChart(ChartPoints());
    const bool decided = !match_.NextBallEnabled && !history_.Balls().empty();
    if (decided && chances_ && history_.BiggestSwing()) {
        const QString verdict = ToQt(BiggestSwingText(match_, history_) + ". " +
                                     PlayerOfTheMatchText(match_, history_));
        // Said once, when the last ball's chance is in: a reader hears who turned the match
        // without going looking for the line.
        if (adviceLine_->text() != verdict) {
            adviceLine_->setText(verdict);
            Announce(window(), verdict);
        }
    } else if (adviceWanted_ && adviceReady_) {
        // Answers a request made before the advice was ready; SpeakAdvice lowers the wish, so the
        // next Show does not repeat it.
        SpeakAdvice();
    }
    advice_->setEnabled(match_.NextBallEnabled && !HumanSides().empty());
}

void WinChancePanel::ShowChart(ChancePoints points)
{
    if (points != chart_->Points()) {
        chart_->SetPoints(std::move(points));
        // points has been moved from by now, so the signal carries the chart's own copy.
        emit chartShown(chart_->Points());
    }
}

ChancePoints WinChancePanel::ChartPoints() const
{
    ChancePoints points(WinChanceChart::kBallsAcross + 1);
    points[0] = history_.Opening();
    for (const ChanceBall& ball : history_.Balls()) {
        const int innings = ball.BattingSide == match_.FirstBatSide ? 0 : 1;
        // Slot 0 is the opening's, so ball 3 of the second innings goes to kInningsBalls + 3.
        // Balls that share a position overwrite one another, and the latest in the history stays.
        const int position = innings * kInningsBalls + ball.Ball;
        if (position >= 1 && position <= WinChanceChart::kBallsAcross) {
            points[static_cast<std::size_t>(position)] = ball.Home;
        }
    }
    return points;
}

QString WinChancePanel::ChanceLine() const
{
    return line_->text();
}

void WinChancePanel::AdviceRequested()
{
    if (HumanSides().empty() || !match_.NextBallEnabled) {
        adviceLine_->setText(QStringLiteral("The captain's advice is for a side a player has"));
        Announce(window(), adviceLine_->text());
        return;
    }
    if (!adviceReady_) {
        adviceWanted_ = true;
        adviceLine_->setText(QStringLiteral("The captain is thinking it over"));
        return;
    }
    SpeakAdvice();
}

void WinChancePanel::SpeakAdvice()
{
    adviceWanted_ = false;
    QStringList lines;
    for (const Advice& advice : latestAdvice_) {
        const QString text = ToQt(AdviceText(advice));
        lines << (latestAdvice_.size() > 1 ? ToQt(match_.TeamName(advice.Side)) + ": " + text
                                           : text);
    }
    adviceLine_->setText(lines.join(QStringLiteral("; ")));
    Announce(window(), adviceLine_->text());
}

}  // namespace tidewick
