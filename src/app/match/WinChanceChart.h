#pragma once

#include <QWidget>

#include <optional>
#include <vector>

namespace tidewick {

// The home side's chance at each position of the chart: 0 before the first ball, 1 to 80 after
// the balls of the first innings, 81 to 160 after those of the chase; a gap where none is known.
using ChancePoints = std::vector<std::optional<double>>;

// The home side's chance ball by ball across both innings: the first innings on the left half,
// the chase on the right, 50% across the middle. It draws what it was last given and nothing
// else, so the panel decides when a ball's chance may show.
class WinChanceChart : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBallsAcross = 160;

    explicit WinChanceChart(QWidget* parent);

    void SetPoints(ChancePoints points);
    const ChancePoints& Points() const { return points_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChancePoints points_;
};

}  // namespace tidewick
