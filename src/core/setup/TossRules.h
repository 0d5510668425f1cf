#pragma once

#include <string>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/setup/TossState.h"

namespace tidewick {

// Everything the toss window shows: which controls can be used, which options are selected, and
// the texts. A disabled BatOrBowl group makes its radio buttons and ConfirmBatBowl unusable
// whatever their own state.
struct TossControls {
    bool CancelEnabled = true;
    bool HeadsEnabled = true, HeadsSelected = false;
    bool TailsEnabled = true, TailsSelected = false;
    bool TossCoinEnabled = true;
    bool BatOrBowlEnabled = false;
    bool BatEnabled = false, BatSelected = false;
    bool BowlEnabled = false, BowlSelected = false;
    bool ConfirmBatBowlEnabled = true;
    bool GoEnabled = false;
    std::string DisplayCoin;
    std::string DisplayChoice;
    std::string BatOrBowlCaption = "Choose which option to take";
    std::string CallCaption = "Choose Heads or Tails, Player One";
    std::string Played = "the friendly match";  // ends the sentence "You will" ... "in"
    // What "&Bat First" and "&Field First" mean, as a screen reader tells it.
    std::string BatMeaning = "The home side bats first";
    std::string FieldMeaning = "The home side fields first";

    bool ConfirmUsable() const { return BatOrBowlEnabled && ConfirmBatBowlEnabled; }
    bool BatUsable() const { return BatOrBowlEnabled && BatEnabled; }
    bool BowlUsable() const { return BatOrBowlEnabled && BowlEnabled; }
};

// The rules of the toss window. The caller has the home side; the winner chooses, the computer
// choosing at once when it wins a one-player toss. Every click on a control that cannot
// be used does nothing and says so by returning false, so a stray event can never skip a step.
class CoinToss {
public:
    const TossControls& Controls() const { return controls_; }

    // Every time the window becomes active: back to the start, ready to call, toss or cancel,
    // the players named as the match to be played names them.
    void FormActivate(const TossPlayers& players = {});

    bool CallHeads();
    bool CallTails();
    bool ChooseBat();
    bool ChooseField();

    bool TossCoin(int playerCount, Random& random, TossState& toss);
    bool ConfirmChoice(TossState& toss);

    // Writes the decision into Batbowl; the window then hides itself and the configuration
    // window and shows the venue screen of the header's venue.
    bool WriteBattingOrder(MatchHeader& header) const;

    // Whether "&Cancel" may close the window (only before the coin is tossed).
    bool MayCancel() const { return controls_.CancelEnabled; }

private:
    void Toss(Random& random, TossState& toss);
    void OfferChoice(const std::string& player);
    void ComputerChooses(Random& random, TossState& toss);

    TossControls controls_;
    TossPlayers players_;
    bool callerChooses_ = true;
};

}  // namespace tidewick
