#include "core/setup/TossRules.h"

namespace tidewick {

namespace {

constexpr int kFieldFirstDraw = 750;
constexpr int kBatFirstDraw = 250;

const char* PlayerName(int player)
{
    return player == 2 ? "Player Two" : "Player One";
}

std::string Named(const std::string& side, int player)
{
    return player == 0 ? side : side + " (" + PlayerName(player) + ")";
}

}  // namespace

TossPlayers CompetitionTossPlayers(const std::string& competition, const std::string& homeSide,
                                   int homePlayer, const std::string& awaySide, int awayPlayer)
{
    TossPlayers players;
    players.Caller = Named(homeSide, homePlayer);
    players.Other = Named(awaySide, awayPlayer);
    players.Played = "the " + competition + " match";
    players.WinnerChoosesForOwnSide = true;
    return players;
}

void CoinToss::FormActivate(const TossPlayers& players)
{
    // The group caption keeps naming the player of the last toss.
    std::string caption = std::move(controls_.BatOrBowlCaption);
    controls_ = TossControls{};
    controls_.BatOrBowlCaption = std::move(caption);
    players_ = players;
    callerChooses_ = true;
    controls_.CallCaption = "Choose Heads or Tails, " + players_.Caller;
    controls_.Played = players_.Played;
    if (players_.WinnerChoosesForOwnSide) {
        controls_.BatMeaning = "The winner's side bats first";
        controls_.FieldMeaning = "The winner's side fields first";
    }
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
    const bool callerWon = toss.TossResult == toss.TossCall;
    callerChooses_ = callerWon;
    if (playerCount == 2) {
        OfferChoice(callerWon ? players_.Caller : players_.Other);
    } else if (callerWon) {
        OfferChoice(players_.Caller);
        controls_.DisplayChoice.clear();
    } else {
        // The computer's choice is told to the player as his own side's lot, as always.
        callerChooses_ = true;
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
    // The away side's player chose for his own side: its batting first is the home side's
    // fielding first.
    const bool turned = players_.WinnerChoosesForOwnSide && !callerChooses_;
    header.Batbowl =
        !turned ? controls_.DisplayChoice : (controls_.DisplayChoice == "bat" ? "field" : "bat");
    return true;
}

}  // namespace tidewick
