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

// The screen's six lines, and the places in a line: its figure (runs, a rate, wickets), its
// second figure (the wickets of a total, the runs of bowling figures), the holder's name and the
// two sides of the match.
enum class RecordLine { HighTotal, LowTotal, HighStrikeRate, HighScore, BestBowling, WorstBowling };
enum class RecordCell { Figure, SecondFigure, Holder, Sides };
inline constexpr RecordLine kRecordLines[] = {RecordLine::HighTotal,      RecordLine::LowTotal,
                                              RecordLine::HighStrikeRate, RecordLine::HighScore,
                                              RecordLine::BestBowling,    RecordLine::WorstBowling};
inline constexpr RecordCell kRecordCells[] = {RecordCell::Figure, RecordCell::SecondFigure,
                                              RecordCell::Holder, RecordCell::Sides};

struct RecordsScreenCell {
    RecordLine Line;
    RecordCell Cell;
};

// The name of the control that shows a cell, made here and nowhere else ("HTotVal",
// "HBowlRun"); empty for a cell its line does not have (a team total has no holder).
std::string ControlName(RecordsScreenCell cell);

// The text a cell shows; empty for a cell its line does not have.
const std::string& TextOf(const RecordsScreenTexts& texts, RecordsScreenCell cell);

// What the records screen shows of the records as they stand. A not-out highest score carries a
// "*" (57*); only a stored 1 means not out, whatever else a hand-edited file may hold.
RecordsScreenTexts RecordsScreenTextsOf(const GameRecords& records);

}  // namespace tidewick
