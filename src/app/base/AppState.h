#pragma once

#include <filesystem>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/engine/TickerColours.h"
#include "core/records/GameRecords.h"
#include "core/records/RecordsKeeper.h"
#include "core/session/CompetitionKeeper.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/Options.h"
#include "core/setup/SoundSettings.h"
#include "core/setup/TossState.h"

namespace tidewick {

// The values that live as long as the program: the match, the options, the records, the toss and
// the ticker's colours. One object, owned by main; the game's session (GameSession) loads and
// saves its records, and each window is handed only the values it uses, so tests can build a
// window with a scripted clock and a scratch directory.
struct AppState {
    explicit AppState(Clock& clock) : GameClock(&clock), Rng(clock) {}

    Clock* GameClock;
    Random Rng;
    Match CurrentMatch;
    Options GameOptions;
    // Kept between runs in the data folder, unlike the options.
    SoundSettings Sound;
    GameRecords Records;
    TickerColours Ticker;
    // The configuration window's selections and what its last "&Play Match" worked out.
    FriendlyConfiguration Friendly;
    TossState Toss;
    // Where "records.cfg" and the squad files are looked up, taken once when the records load.
    std::filesystem::path StartupDir;
    // Loads, updates and saves Records in StartupDir, at the moments GameSession chooses.
    RecordsKeeper Keeper{Records, StartupDir};
    // The competition of the data folder, which the competition window shows and its matches
    // complete into.
    CompetitionKeeper Competitions{StartupDir};
};

}  // namespace tidewick
