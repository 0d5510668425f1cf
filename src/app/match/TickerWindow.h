#pragma once

#include <QWidget>

#include <QPointer>

#include "core/engine/TickerColours.h"
#include "gui/scoreboard/TickerHeadline.h"

class QLabel;
class QTimer;

namespace tidewick {

struct Match;
struct Options;
struct TickerColours;

// The commentary ticker: a borderless strip over the match window that plays each ball in two
// timed phases, the headline and then the phrase, while the match window is locked and its
// scoreboard hidden, so that the phrase is what first tells the outcome. The strip is a part of
// the match window, not a window of its own: a window of its own would take the keyboard from
// the match window on some desktops, and on Wayland could not even be placed over it.
class TickerWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStripWidth = kTickerStripWidth;
    static constexpr int kStripHeight = 101;

    TickerWindow(const Match& match, TickerColours& colours, const Options& options);

    // The window the strip stands over, in its middle; the strip becomes a part of it.
    void PlaceOver(QWidget* window);

    // The engine's hand-off after a press of "&Next Ball": plays the ball the match holds in its
    // ticker record. A request while the strip is up only replaces the phrase.
    void ShowBall();

    // While the window it plays over waits on a box, the ball holds its phase, and goes on with
    // the time that phase had left.
    void SetPaused(bool paused);

signals:
    // The window the strip plays over takes no input while a ball plays...
    void lockRequested(bool locked);
    // ...and hides the fields that would tell the ball's outcome before the phrase does.
    void outcomeFieldsVisibilityRequested(bool visible);
    // The phrase that tells the ball's outcome has come up: the moment the ground makes its
    // sound.
    void phraseShown();

private:
    // A ball's two phases: the headline comes up with the ball's colours and timing, the phrase
    // follows when the headline's time is up, and the strip goes when the phrase's is.
    void ShowHeadline();
    void TakeBall();
    void ShowPhrase();
    void EndBall();

    void FitPhrase();
    void PlaceCentred(QLabel* label);
    void ApplyColours(TickerColours::Pair colours);
    void PlaceOverAnchor();
    void Say(const QString& line);

    const Match& match_;
    TickerColours& colours_;
    const Options& options_;
    QPointer<QWidget> anchor_;
    QLabel* phrase_;
    QLabel* headline_;
    QTimer* headlineTimer_;  // ends the headline phase
    QTimer* phraseTimer_;    // ends the phrase phase
    QTimer* heldPhase_ = nullptr;
    int heldPhaseLeftMs_ = 0;
};

}  // namespace tidewick
