#pragma once

#include <QWidget>

#include "core/competition/Bracket.h"

namespace tidewick {

// The knock-out rounds drawn as a bracket: a box for each tie with its two sides, their scores
// once played and the winner marked, lines from each tie to the one its winner goes on to, and
// the sides that go through on a bye. The drawing fits whatever room it is given. A screen reader
// reaches it as any other control and hears the bracket as text, tie by tie.
class BracketView : public QWidget {
public:
    explicit BracketView(QWidget* parent = nullptr);

    void SetBracket(Bracket bracket);
    const Bracket& Shown() const { return bracket_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {240, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bracket bracket_;
};

}  // namespace tidewick
