#pragma once

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

#include "core/report/SideTrial.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace tidewick::workshop {

// "Test this side": the edited side and the shipped one play every other side at home and away
// on worker threads, while the window stays free; the figures of both are shown side by side.
class TrialPanel : public QWidget {
    Q_OBJECT

public:
    explicit TrialPanel(QWidget* parent = nullptr);
    ~TrialPanel() override;

    // Starts a trial of `team` on the shelves given (the edited side first, then the shipped
    // one, when there is one). Does nothing while a trial runs.
    void Start(int team, std::vector<SquadShelf> shelves);
    // Stops a running trial and waits for the matches under way.
    void Stop();
    // Stops any trial and empties the figures, for another side.
    void Clear();
    bool Running() const { return worker_.joinable(); }
    // Whether the side in the editor could be played at all; a side the game would not load
    // cannot be tested.
    void SetTestable(bool testable);

    // Where every trial's clock starts, so the same side always meets the same matches.
    static constexpr std::uint32_t kTrialClockMs = 12u * 60u * 60u * 1000u;

signals:
    void TestRequested();
    void Finished();

private:
    void Poll();
    void ShowOutcome(const TrialOutcome& outcome);
    void ShowSideRows(const TrialOutcome& outcome);
    void ShowPlayerRows(const TrialOutcome& outcome);

    QSpinBox* matches_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* sideTable_ = nullptr;
    QTableWidget* playerTable_ = nullptr;
    QTimer* poll_ = nullptr;

    int team_ = 0;
    bool testable_ = true;
    std::thread worker_;
    std::atomic<bool> cancelRequested_{false};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> total_{0};
    std::atomic<bool> finished_{false};
    TrialOutcome outcome_;  // written by the worker before `finished_`
};

}  // namespace tidewick::workshop
