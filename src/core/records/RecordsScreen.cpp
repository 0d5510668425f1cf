#include "core/records/RecordsScreen.h"

#include <cstddef>

#include "core/common/NumberText.h"

namespace tidewick {

namespace {

std::string Sides(const std::string& team, const std::string& opponent)
{
    return team + " v " + opponent;
}

// A line's controls share a stem; each cell it has adds a word. The texts are found through the
// same row, so a name and its text cannot part.
struct LineRow {
    const char* Stem;
    const char* Words[4];  // by RecordCell; null where the line has no such cell
    std::string RecordsScreenTexts::*Texts[4];
};

using T = RecordsScreenTexts;
constexpr LineRow kLineRows[] = {
    {"HTot", {"Val", "Wkt", nullptr, "Team"}, {&T::HTotVal, &T::HTotWkt, nullptr, &T::HTotTeam}},
    {"LTot", {"Val", "Wkt", nullptr, "Team"}, {&T::LTotVal, &T::LTotWkt, nullptr, &T::LTotTeam}},
    {"HSR", {"Val", nullptr, nullptr, "Team"}, {&T::HSRVal, nullptr, nullptr, &T::HSRTeam}},
    {"Ind", {"Val", nullptr, "Name", "Team"}, {&T::IndVal, nullptr, &T::IndName, &T::IndTeam}},
    {"HBowl",
     {"Wkt", "Run", "Name", "Team"},
     {&T::HBowlWkt, &T::HBowlRun, &T::HBowlName, &T::HBowlTeam}},
    {"LBowl",
     {"Wkt", "Run", "Name", "Team"},
     {&T::LBowlWkt, &T::LBowlRun, &T::LBowlName, &T::LBowlTeam}},
};

const LineRow& RowOf(RecordLine line)
{
    return kLineRows[static_cast<std::size_t>(line)];
}

std::size_t Place(RecordCell cell)
{
    return static_cast<std::size_t>(cell);
}

}  // namespace

std::string ControlName(RecordsScreenCell cell)
{
    const LineRow& row = RowOf(cell.Line);
    const char* word = row.Words[Place(cell.Cell)];
    return word == nullptr ? std::string() : std::string(row.Stem) + word;
}

const std::string& TextOf(const RecordsScreenTexts& texts, RecordsScreenCell cell)
{
    static const std::string none;
    const auto text = RowOf(cell.Line).Texts[Place(cell.Cell)];
    return text == nullptr ? none : texts.*text;
}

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
