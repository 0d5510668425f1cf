#pragma once

#include <span>

#include "core/engine/ScoreboardField.h"
#include "core/records/RecordsScreen.h"

namespace tidewick {

// Which controls one row of the table names. A row written for each side stands for the home
// control and the away control: "{Side}" in its control name becomes "Home" or "Away", and a
// scoreboard field is taken on each side. A row for the batsmen also stands for players 1 to 5,
// one for the bowlers for players 3 to 5: "{n}" in its control name and in its texts becomes the
// player's number.
enum class Repeat { Once, EachSide, EachBatsman, EachBowler };

// The control a row is about: named by its objectName, a field of the match window's scoreboard
// by what it shows, whose name ControlName makes for each side and player the row stands for, or
// a place on the records screen, whose name ControlName makes too.
struct ControlKey {
    constexpr ControlKey(const char* objectName) : Name(objectName) {}
    constexpr ControlKey(ScoreKind field) : Scoreboard(true), Field(field) {}
    constexpr ControlKey(RecordLine line, RecordCell cell) : Record(true), Cell{line, cell} {}

    const char* Name = "";
    bool Scoreboard = false;
    ScoreKind Field = ScoreKind::BatsmanName;
    bool Record = false;
    RecordsScreenCell Cell{RecordLine::HighTotal, RecordCell::Figure};
};

// What assistive technology is told about one control. In the name and the description, "{team}"
// is the name of the side the control belongs to and "{other}" the opposing side's, filled in when
// a match starts.
struct AccessibleRow {
    const char* window;  // the window's objectName
    ControlKey control;
    const char* name;         // empty: the control's own caption or text serves
    const char* description;  // empty when the name says it all
    const char* caption;      // text of the label beside it that becomes its buddy; may be empty
    Repeat repeat = Repeat::Once;
    // A tip shown when the pointer rests on a control whose caption does not say what it does
    // ("+", "Random", a bare scroll bar); empty for none.
    const char* tip = "";
};

// Every window's controls in reading order, for the keyboard's tab order.
struct TabChain {
    const char* window;
    std::span<const char* const> controls;
};

std::span<const AccessibleRow> AccessibleRows();
std::span<const TabChain> TabChains();

}  // namespace tidewick
