#pragma once

#include <QWidget>

#include "core/common/Colour.h"

class QLabel;
class QTimer;

namespace tidewick {

struct AppState;
struct Windows;

// The commentary ticker: a borderless strip over the match window that plays each ball in two
// timed phases, the headline and then the phrase, while the match window is locked and its
// scoreboard hidden, so that the phrase is what first tells the outcome.
class TickerWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStripWidth = 492;
    static constexpr int kStripHeight = 101;

    TickerWindow(AppState& state, Windows& windows);

    // The engine's hand-off after a press of "&Next Ball": plays the ball the match holds in its
    // ticker record. A request while the strip is up only replaces the phrase.
    void ShowBall();

private:
    void FormShow();
    void FormActivate();
    void ConvertColours();
    void Timer1Timer();
    void Timer2Timer();

    void FitLabel1();
    void PlaceCentred(QLabel* label);
    void ApplyColours(ColourValue back, ColourValue text);
    void PlaceOverMatchWindow();
    void LockMatchWindow(bool locked);

    AppState& state_;
    Windows& windows_;
    QLabel* label1_;  // the phrase
    QLabel* label2_;  // the headline
    QTimer* timer1_;  // ends the headline phase
    QTimer* timer2_;  // ends the phrase phase
};

}  // namespace tidewick
