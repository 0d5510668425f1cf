#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/match/WinChanceChart.h"
#include "core/engine/Match.h"
#include "core/winchance/Advice.h"
#include "core/winchance/ChanceHistory.h"
#include "core/winchance/WinChance.h"

class QLabel;
class QPushButton;

namespace tidewick {

class LookAheadService;
struct LookAheadReport;

// The match window's win chance: the line, the chart and the captain's advice. Every ball is
// handed to the look ahead as it is bowled; what comes back is kept out of sight while the
// ticker's strip plays the ball and shown when the strip goes, so the chance never gives the
// ball away. Nothing here waits for the look ahead.
class WinChancePanel : public QWidget {
    Q_OBJECT

public:
    explicit WinChancePanel(QWidget* parent);
    ~WinChancePanel() override;

    // A match begins (or goes on from where it was kept): the history starts again.
    void Start(const Match& match);
    // A press has bowled a ball; `held` when the ticker's strip is about to play it.
    void BallBowled(const Match& before, const Match& after, bool held);
    // The strip has gone: what came back for the ball may show.
    void Reveal();
    // The window closes: work still under way is no longer needed.
    void Stop();

    // The line as shown, empty until the first chance; what the state-of-play key reads.
    QString ChanceLine() const;
    // The advice for the human sides, as shown and spoken; asked for by key or button.
    void AdviceRequested();

    const ChanceHistory& History() const { return history_; }

signals:
    // A report came in; for tests that wait for the look ahead.
    void reportArrived();
    // The chart shows other figures, at the moment it shows them: another window may show them
    // too without giving a ball away.
    void chartShown(const tidewick::ChancePoints& points);

private:
    void Post(const Match& state);
    void Received(const LookAheadReport& report);
    void Show();
    void SpeakAdvice();
    std::vector<int> HumanSides() const;
    ChancePoints ChartPoints() const;
    void ShowChart(ChancePoints points);

    QLabel* line_;
    QLabel* adviceLine_;
    WinChanceChart* chart_;
    QPushButton* advice_;
    Match match_;  // the latest state handed over
    ChanceHistory history_;
    // Which ball each ticket is for; the opening's is kOpening.
    std::map<std::uint64_t, std::size_t> ballOfTicket_;
    std::uint64_t latest_ = 0;
    std::optional<WinChances> chances_;  // for the latest state
    std::vector<Advice> latestAdvice_;   // for the latest state, once ready
    bool adviceReady_ = false;
    bool held_ = false;
    bool adviceWanted_ = false;
    std::unique_ptr<LookAheadService> service_;
};

}  // namespace tidewick
