#pragma once

#include <QImage>
#include <QWidget>

#include "app/match/WinChanceChart.h"

class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;

namespace tidewick {

struct Match;

// The worm charts: each side's running total plotted ball by ball, with a mark at every wicket,
// drawn on request over whatever the window already shows so both worms can be compared. Under
// them the home side's win chance, ball by ball, as the match window last showed it.
class WormWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 492;
    static constexpr int kClientHeight = 371;

    explicit WormWindow(const Match& match);

    // What has been drawn so far, in client-area pixels.
    const QImage& Chart() const { return chart_; }

    // The win chance's chart as the match window shows it now; kept while the window is hidden,
    // so that it opens on the chart so far.
    void ShowWinChance(const ChancePoints& points);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormActivate();
    void HomeTeamClick();
    void AwayTeamClick();
    void ResetClick();

    void DrawWorm(int side);
    void DrawAxes(QPainter& painter);
    void CaptionWinChance();

    const Match& match_;
    QPushButton* homeTeam_;
    QPushButton* awayTeam_;
    QLabel* chanceCaption_;
    WinChanceChart* chance_;
    QImage chart_;
};

}  // namespace tidewick
