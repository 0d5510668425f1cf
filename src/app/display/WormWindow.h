#pragma once

#include <QImage>
#include <QWidget>

class QKeyEvent;
class QPainter;
class QPushButton;

namespace tidewick {

struct Match;

// The worm charts: each side's running total plotted ball by ball, with a mark at every wicket,
// drawn on request over whatever the window already shows so both worms can be compared.
class WormWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 492;
    static constexpr int kClientHeight = 371;

    explicit WormWindow(const Match& match);

    // What has been drawn so far, in client-area pixels.
    const QImage& Chart() const { return chart_; }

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

    const Match& match_;
    QPushButton* homeTeam_;
    QPushButton* awayTeam_;
    QImage chart_;
};

}  // namespace tidewick
