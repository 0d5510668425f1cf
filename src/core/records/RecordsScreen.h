#pragma once

#include <string>

#include "core/records/GameRecords.h"

namespace tidewick {

// The texts of the records screen, by the control that shows each. Team totals read runs then
// wickets, bowling figures wickets then runs; every side label names the record holder's side,
// " v " and the other side of that match.
struct RecordsScreenTexts {
    std::string HTotVal, HTotWkt, HTotTeam;
    std::string LTotVal, LTotWkt, LTotTeam;
    std::string HSRVal, HSRTeam;
    std::string IndVal, IndName, IndTeam;
    std::string HBowlWkt, HBowlRun, HBowlName, HBowlTeam;
    std::string LBowlWkt, LBowlRun, LBowlName, LBowlTeam;
};

// What the records screen shows of the records as they stand. A not-out highest score carries a
// "*" (57*); only a stored 1 means not out, whatever else a hand-edited file may hold.
RecordsScreenTexts RecordsScreenTextsOf(const GameRecords& records);

}  // namespace tidewick
