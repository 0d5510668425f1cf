#include "core/records/RecordsScreen.h"

#include "core/common/NumberText.h"

namespace tidewick {

namespace {

std::string Sides(const std::string& team, const std::string& opponent)
{
    return team + " v " + opponent;
}

}  // namespace

RecordsScreenTexts RecordsScreenTextsOf(const GameRecords& records)
{
    const TeamTotalRecord& high = records.HighTotal;
    const TeamTotalRecord& low = records.LowTotal;
    const StrikeRateRecord& rate = records.HighStrikeRate;
    const BattingRecord& score = records.HighScore;
    const BowlingRecord& best = records.BestBowling;
    const BowlingRecord& worst = records.WorstBowling;

    RecordsScreenTexts texts;
    texts.HTotVal = IntToText(high.Runs);
    texts.HTotWkt = IntToText(high.Wickets);
    texts.HTotTeam = Sides(high.Team, high.Opponent);
    texts.LTotVal = IntToText(low.Runs);
    texts.LTotWkt = IntToText(low.Wickets);
    texts.LTotTeam = Sides(low.Team, low.Opponent);
    texts.HSRVal = IntToText(rate.Rate);
    texts.HSRTeam = Sides(rate.Team, rate.Opponent);
    texts.IndVal = IntToText(score.Runs) + (score.NotOut == 1 ? "*" : "");
    texts.IndName = score.Player;
    texts.IndTeam = Sides(score.Team, score.Opponent);
    texts.HBowlWkt = IntToText(best.Wickets);
    texts.HBowlRun = IntToText(best.Runs);
    texts.HBowlName = best.Player;
    texts.HBowlTeam = Sides(best.Team, best.Opponent);
    texts.LBowlWkt = IntToText(worst.Wickets);
    texts.LBowlRun = IntToText(worst.Runs);
    texts.LBowlName = worst.Player;
    texts.LBowlTeam = Sides(worst.Team, worst.Opponent);
    return texts;
}

}  // namespace tidewick
