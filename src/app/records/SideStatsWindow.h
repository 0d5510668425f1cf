#pragma once

#include <QWidget>

#include <filesystem>
#include <vector>

#include "core/history/HistoryStats.h"
#include "core/history/SideStatsKeeper.h"
#include "gui/GameWindow.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tidewick {

// The side's results match by match, oldest on the left: a worm of its totals with a mark for
// each result, drawn as the worm charts are.
class ResultsChart : public QWidget {
public:
    explicit ResultsChart(QWidget* parent = nullptr);

    void SetResults(std::vector<SideMatchResult> results);
    QSize sizeHint() const override { return {520, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<SideMatchResult> results_;
};

// One side's page of the statistics, for whichever of the twenty sides was asked for: its
// results, best and worst, every player's career and its last matches, kept from the match
// history: each opening reads only the matches played since that side was last shown.
class SideStatsWindow : public GameWindow {
    Q_OBJECT

public:
    explicit SideStatsWindow(const std::filesystem::path& folder);

    // Reads the history and shows `team`'s figures (a place in the team list).
    void ShowSide(int team);
    int Team() const { return team_; }

signals:
    void statisticsRequested();

private:
    void Fill(const SideStats& stats, const std::string& warning);
    void BackToSides();

    const std::filesystem::path& folder_;
    SideStatsKeeper kept_;
    int team_ = -1;
    QLabel* flag_;
    QLabel* heading_;
    QLabel* note_;
    QTableWidget* winLoss_;
    QTableWidget* best_;
    QTableWidget* careers_;
    QTableWidget* lastResults_;
    ResultsChart* chart_;
    QPushButton* backButton_;
};

}  // namespace tidewick
