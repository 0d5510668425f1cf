#pragma once

#include <QWidget>

#include <filesystem>
#include <vector>

#include "core/history/HistoryStats.h"
#include "gui/GameWindow.h"

class QLabel;
class QProgressBar;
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

class SideReading;
struct SideReadResult;

// One side's page of the statistics, for whichever of the twenty sides was asked for: its
// results, best and worst, every player's career and its last matches, kept from the match
// history: each opening reads only the matches played since that side was last shown. A long
// read (the first showing of a long history, or a great many matches played since) is done on a
// thread of its own while the page says how far it has gone; a short one is done at once.
class SideStatsWindow : public GameWindow {
    Q_OBJECT

public:
    explicit SideStatsWindow(const std::filesystem::path& folder);

    // Reads the history and shows `team`'s figures (a place in the team list): at once when
    // there is little to read, otherwise once figuresShown says so.
    void ShowSide(int team);
    int Team() const { return team_; }

signals:
    void statisticsRequested();
    // `team`'s figures are on the page, read to the end of the history.
    void figuresShown(int team);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Fill(const SideStats& stats, const std::string& warning);
    void ShowReading(bool reading);
    void Progressed(int team, int thousandths);
    void Finished(const SideReadResult& result);
    QString SideName() const;
    void BackToSides();

    const std::filesystem::path& folder_;
    SideReading* reading_;
    int team_ = -1;
    int quartersSaid_ = 0;    // of the read under way, so each is announced once
    bool calledOff_ = false;  // a read given up when the page was closed, to take up again
    QLabel* flag_;
    QLabel* heading_;
    QLabel* note_;
    QWidget* readingRow_;
    QProgressBar* progress_;
    QTableWidget* winLoss_;
    QTableWidget* best_;
    QTableWidget* careers_;
    QTableWidget* lastResults_;
    ResultsChart* chart_;
    QPushButton* backButton_;
};

}  // namespace tidewick
