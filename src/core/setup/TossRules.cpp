#include "core/setup/TossRules.h"

namespace tidewick {

namespace {

constexpr int kFieldFirstDraw = 750;
constexpr int kBatFirstDraw = 250;

}  // namespace

void CoinToss::FormActivate()
{
    // The group caption keeps naming the player of the last toss.
    std::string caption = std::move(controls_.BatOrBowlCaption);
    controls_ = TossControls{};
    controls_.BatOrBowlCaption = std::move(caption);
}

bool CoinToss::CallHeads()
{
    if (!controls_.HeadsEnabled) {
        return false;
    }
    controls_.HeadsSelected = true;
    controls_.TailsSelected = false;
    return true;
}

bool CoinToss::CallTails()
{
    if (!controls_.TailsEnabled) {
        return false;
    }
    controls_.TailsSelected = true;
    controls_.HeadsSelected = false;
    return true;
}

bool CoinToss::ChooseBat()
{
    if (!controls_.BatUsable()) {
        return false;
    }
    controls_.BatSelected = true;
    controls_.BowlSelected = false;
    return true;
}

bool CoinToss::ChooseField()
{
    if (!controls_.BowlUsable()) {
        return false;
    }
    controls_.BowlSelected = true;
    controls_.BatSelected = false;
    return true;
}

bool CoinToss::TossCoin(int playerCount, Random& random, TossState& toss)
{
    if (!controls_.TossCoinEnabled) {
        return false;
    }
    controls_.CancelEnabled = false;
    if (playerCount != 1 && playerCount != 2) {
        return true;
    }
    Toss(random, toss);
    const bool playerOneWon = toss.TossResult == toss.TossCall;
    if (playerCount == 2) {
        OfferChoice(playerOneWon ? "Player One" : "Player Two");
    } else if (playerOneWon) {
        OfferChoice("Player One");
        controls_.DisplayChoice.clear();
    } else {
        ComputerChooses(random, toss);
    }
    return true;
}

void CoinToss::Toss(Random& random, TossState& toss)
{
    random.Reseed();
    controls_.HeadsEnabled = false;
    controls_.TailsEnabled = false;
    controls_.TossCoinEnabled = false;

    toss.TossCall = 2;
    if (controls_.HeadsSelected) {
        toss.TossCall = 0;
    }
    if (controls_.TailsSelected) {
        toss.TossCall = 1;
    }
    // A coin that lands on its edge is tossed again until it falls one way or the other.
    do {
        toss.TossDraw = random.RandomInt(1000);
    } while (toss.TossDraw == 500);
    toss.TossResult = toss.TossDraw > 500 ? 1 : 0;
    controls_.DisplayCoin = toss.TossResult == 1 ? "Tails" : "Heads";
}

void CoinToss::OfferChoice(const std::string& player)
{
    controls_.BatOrBowlEnabled = true;
    controls_.BatEnabled = true;
    controls_.BowlEnabled = true;
    controls_.BatOrBowlCaption = "Choose which option to take, " + player;
}

void CoinToss::ComputerChooses(Random& random, TossState& toss)
{
    controls_.GoEnabled = true;
    controls_.BatEnabled = false;
    controls_.BowlEnabled = false;
    controls_.ConfirmBatBowlEnabled = false;
    toss.ChoiceDraw = random.RandomInt(1000);
    controls_.DisplayChoice = TossChoiceText(toss.ChoiceDraw);
}

bool CoinToss::ConfirmChoice(TossState& toss)
{
    if (!controls_.ConfirmUsable()) {
        return false;
    }
    if (controls_.BatSelected) {
        toss.ChoiceDraw = kBatFirstDraw;
    }
    if (controls_.BowlSelected) {
        toss.ChoiceDraw = kFieldFirstDraw;
    }
    controls_.DisplayChoice = TossChoiceText(toss.ChoiceDraw);
    controls_.GoEnabled = true;
    return true;
}

bool CoinToss::WriteBattingOrder(MatchHeader& header) const
{
    if (!controls_.GoEnabled) {
        return false;
    }
    header.Batbowl = controls_.DisplayChoice;
    return true;
}

}  // namespace tidewick
