#pragma once

#include <vector>

#include "app/career/CareerWindow.h"
#include "core/career/CareerViews.h"
#include "gui/GameWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tidewick {

// A side's rating at each season's end, drawn as a line against the starting rating.
class RatingChart : public QWidget {
public:
    explicit RatingChart(QWidget* parent = nullptr);
    void SetPoints(std::vector<RatingPoint> points);
    const std::vector<RatingPoint>& Points() const { return points_; }
    QSize sizeHint() const override { return {560, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<RatingPoint> points_;
};

// The world rankings of a career: each side's position, rating and movement since the last
// season, and a chart of any side's rating over the seasons.
class RankingsWindow : public GameWindow {
    Q_OBJECT

public:
    RankingsWindow();
    void Show(const RankingsView& view);

private:
    void SideChange();

    RankingsView view_;
    QLabel* heading_;
    QTableWidget* table_;
    QComboBox* side_;
    RatingChart* chart_;
    QPushButton* close_;
};

}  // namespace tidewick
