#include "sim/SimSettings.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <set>

#include "core/common/Random.h"
#include "core/competition/Competition.h"
#include "core/setup/FixedLists.h"

namespace tidewick::sim {

namespace {

constexpr std::string_view kUsageBeforeFormats =
    "usage: tidewick-sim [options]\n"
    "Plays watched friendlies exactly as the game would, on a virtual clock.\n"
    "  --data DIR           directory of the squad files (default: current directory)\n"
    "  --home TEAM          home side (default England)\n"
    "  --away TEAM          away side (default Australia)\n"
    "  --venue VENUE        venue as listed, e.g. \"Great Yarmouth\" (default Cleethorpes)\n"
    "  --weather WEATHER    Sunny, Fine, Cloudy, Overcast, Windy, Rainy or Snowy (default Sunny)\n"
    "  --season SEASON      Spring, Summer, Autumn or Winter (default Summer)\n"
    "  --players 0|1|2      human players; nobody presses + or - (default 0)\n"
    "  --bat-first home|away  who bats first with 1 or 2 players (default home)\n"
    "  --level L            difficulty bar moved to L, 1 to 20 (default: never moved)\n"
    "  --seed S             generator seed at the start (default 0)\n"
    "  --clock MS           milliseconds of the UTC day at the first press (default: now)\n"
    "  --ball-ms N          milliseconds between presses (default 3600)\n"
    "  --jitter-ms J        up to J more milliseconds between presses, drawn from --seed (default "
    "0)\n"
    "  --random             \"Random Selections\" before each match\n"
    "  --matches N          matches to play (default 1)\n"
    "  --log                print CommentaryA, a tab and CommentaryB after every press\n"
    "  --records FILE       load the records from FILE, update them after every match and save\n"
    "                       them back at the end\n"
    "  --history FILE       append every completed match to FILE, the game's match history\n"
    "  --scorecards DIR     save the scorecard of match N as DIR/match-N.txt\n"
    "  --player-stats       after the summary, one line per player of every side met\n"
    "  --csv FILE           with --player-stats, the same rows as CSV into FILE\n"
    "  --league M           every side plays every other M times at home and M times away;\n"
    "                       prints the table sorted by wins after the summary\n";

// The help from --sides on; the --competition option's lines go between, made from the formats.
constexpr std::string_view kUsageAfterFormats =
    "  --sides LIST         the competition's sides, comma-separated, or N for the first N in\n"
    "                       the list (default: all twenty; a series: the first two)\n"
    "  --legs 1|2           a league's sides meet once, or twice home and away (default 1)\n"
    "  --best-of 3|5|7      a series' length (default 3)\n"
    "  --win-chance         with --log, the home side's chance of winning in per cent after\n"
    "                       every press, as a third column\n"
    "  --follow-advice      the human sides take the captain's advice before every ball\n"
    "  --play-outs N        times the look ahead plays the rest of the match out (default 6000)\n"
    "  --career SIDE        a whole career with SIDE as the player's, every match watched; prints\n"
    "                       each season's series, World Cup champion and rankings\n"
    "  --seasons N          the career's seasons to play (default 1)\n"
    "  --first-year YEAR    the career's first season (default 2002)\n"
    "  --almanack DIR       with --career, write each season's almanack page to DIR, as the\n"
    "                       almanack window exports it (almanack-2002.txt, ...)\n"
    "  --help               show this text\n"
    "  --version            show the version\n"
    "The squad files are read once, when the run starts, and every match replays them: a run\n"
    "sees the files as they were when it started (the game reads them at every match start).\n";

[[noreturn]] void Fail(const std::string& message)
{
    throw UsageError{message};
}

template <typename Number>
Number WholeNumber(std::string_view option, std::string_view text, Number low, Number high)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        Fail(std::string(option) + " wants a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not '" + std::string(text) + "'");
    }
    return value;
}

int ListIndex(std::string_view option, std::string_view text, std::optional<int> index)
{
    if (!index) {
        Fail(std::string(option) + ": unknown '" + std::string(text) + "'");
    }
    return *index;
}

// "India,Kenya,Sri Lanka" or a count of the first sides in the list.
std::vector<int> SidesOf(std::string_view text)
{
    std::vector<int> sides;
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) {
        const int count = WholeNumber("--sides", text, 2, kTeamCount);
        for (int side = 0; side < count; ++side) {
            sides.push_back(side);
        }
        return sides;
    }
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t comma = std::min(text.find(',', pos), text.size());
        const std::string_view name = text.substr(pos, comma - pos);
        sides.push_back(ListIndex("--sides", name, TeamIndexOf(name)));
        pos = comma + 1;
    }
    return sides;
}

// A competition makes its own pairings, conditions and clock steps, and its matches between
// computer sides play at the neutral difficulty; nobody plays and no records are kept.
void CheckCompetitionCanStand(const std::set<std::string_view>& given)
{
    for (const std::string_view option :
         {"--home", "--away", "--random", "--matches", "--players", "--bat-first", "--league",
          "--venue", "--weather", "--season", "--level", "--seed", "--ball-ms", "--jitter-ms",
          "--records", "--win-chance", "--follow-advice"}) {
        if (given.contains(option)) {
            Fail("--competition draws and plays every match itself, on its own clock; leave out " +
                 std::string(option));
        }
    }
}

// A career makes its own calendar, conditions and clock steps, like a competition.
void CheckCareerCanStand(const std::set<std::string_view>& given)
{
    for (const std::string_view option :
         {"--home",        "--away",       "--random",     "--matches",       "--players",
          "--bat-first",   "--league",     "--venue",      "--weather",       "--season",
          "--level",       "--seed",       "--ball-ms",    "--jitter-ms",     "--records",
          "--competition", "--sides",      "--legs",       "--best-of",       "--player-stats",
          "--csv",         "--scorecards", "--win-chance", "--follow-advice", "--play-outs"}) {
        if (given.contains(option)) {
            Fail("--career draws and plays every match itself, on its own clock; leave out " +
                 std::string(option));
        }
    }
}

using OptionHandler = std::function<void(SimSettings&, std::string_view)>;

const std::map<std::string_view, OptionHandler>& OptionsWithValue()
{
    static const std::map<std::string_view, OptionHandler> options{
        {"--data", [](SimSettings& s, std::string_view v) { s.DataDir = std::string(v); }},
        {"--records", [](SimSettings& s, std::string_view v) { s.RecordsFile = std::string(v); }},
        {"--csv", [](SimSettings& s, std::string_view v) { s.CsvFile = std::string(v); }},
        {"--history", [](SimSettings& s, std::string_view v) { s.HistoryFile = std::string(v); }},
        {"--almanack", [](SimSettings& s, std::string_view v) { s.AlmanackDir = std::string(v); }},
        {"--league",
         [](SimSettings& s, std::string_view v) {
             s.League = WholeNumber<std::uint64_t>("--league", v, 1, UINT32_MAX);
         }},
        {"--scorecards",
         [](SimSettings& s, std::string_view v) { s.ScorecardDir = std::string(v); }},
        {"--home",
         [](SimSettings& s, std::string_view v) {
             s.Selections.HomeTeam = ListIndex("--home", v, TeamIndexOf(v));
         }},
        {"--away",
         [](SimSettings& s, std::string_view v) {
             s.Selections.AwayTeam = ListIndex("--away", v, TeamIndexOf(v));
         }},
        {"--venue",
         [](SimSettings& s, std::string_view v) {
             s.Selections.Venue = ListIndex("--venue", v, VenueIndexOfListText(v));
         }},
        {"--weather",
         [](SimSettings& s, std::string_view v) {
             s.Selections.Weather = ListIndex("--weather", v, WeatherIndexOf(v));
         }},
        {"--season",
         [](SimSettings& s, std::string_view v) {
             s.Selections.Season = ListIndex("--season", v, SeasonIndexOf(v));
         }},
        {"--players",
         [](SimSettings& s, std::string_view v) {
             s.Selections.PlayerCount = WholeNumber("--players", v, 0, 2);
         }},
        {"--bat-first",
         [](SimSettings& s, std::string_view v) {
             if (v != "home" && v != "away") {
                 Fail("--bat-first wants home or away, not '" + std::string(v) + "'");
             }
             s.HomeBatsFirst = v == "home";
         }},
        {"--level",
         [](SimSettings& s, std::string_view v) { s.Level = WholeNumber("--level", v, 1, 20); }},
        {"--seed",
         [](SimSettings& s, std::string_view v) {
             s.Seed = WholeNumber<std::uint32_t>("--seed", v, 0, UINT32_MAX);
         }},
        {"--clock",
         [](SimSettings& s, std::string_view v) {
             s.ClockMs = WholeNumber<std::uint32_t>("--clock", v, 0,
                                                    ScriptedClock::kMillisecondsPerDay - 1);
         }},
        {"--ball-ms",
         [](SimSettings& s, std::string_view v) {
             s.BallMs = WholeNumber<std::uint32_t>("--ball-ms", v, 0, UINT32_MAX);
         }},
        {"--jitter-ms",
         [](SimSettings& s, std::string_view v) {
             s.JitterMs = WholeNumber<std::uint32_t>("--jitter-ms", v, 0,
                                                     ScriptedClock::kMillisecondsPerDay);
         }},
        {"--competition",
         [](SimSettings& s, std::string_view v) {
             if (FormatOfKey(v) == nullptr) {
                 Fail("--competition wants " + FormatKeysList() + ", not '" + std::string(v) + "'");
             }
             s.Competition = std::string(v);
         }},
        {"--sides", [](SimSettings& s, std::string_view v) { s.CompetitionSides = SidesOf(v); }},
        {"--legs",
         [](SimSettings& s, std::string_view v) { s.Legs = WholeNumber("--legs", v, 1, 2); }},
        {"--best-of",
         [](SimSettings& s, std::string_view v) {
             s.BestOf = WholeNumber("--best-of", v, 3, 7);
             if (s.BestOf % 2 == 0) {
                 Fail("--best-of wants 3, 5 or 7");
             }
         }},
        {"--play-outs",
         [](SimSettings& s, std::string_view v) {
             s.PlayOuts = WholeNumber("--play-outs", v, 1, 1000000);
         }},
        {"--career",
         [](SimSettings& s, std::string_view v) {
             s.CareerSide = ListIndex("--career", v, TeamIndexOf(v));
         }},
        {"--seasons",
         [](SimSettings& s, std::string_view v) {
             s.Seasons = WholeNumber<std::uint64_t>("--seasons", v, 1, 10000);
         }},
        {"--first-year",
         [](SimSettings& s, std::string_view v) {
             s.FirstYear = WholeNumber("--first-year", v, 1900, 8999);
         }},
        {"--matches",
         [](SimSettings& s, std::string_view v) {
             s.Matches = WholeNumber<std::uint64_t>("--matches", v, 0, UINT64_MAX);
         }},
    };
    return options;
}

// The configuration window never lets these stand: a pick of the other list's side is redrawn,
// and snow, overseas venues, Barbados and the season are kept coherent by its rules. Some of
// those fixes draw from the clock, so a selection that would need one is refused instead.
void CheckSelectionsCanStand(const FriendlySelections& s)
{
    if (s.HomeTeam == s.AwayTeam) {
        Fail("--home and --away must be different sides");
    }
    if (s.Weather == kSnowy && s.Season != kWinter) {
        Fail("Snowy weather comes only in Winter");
    }
    if (s.Weather == kSnowy && IsOverseasVenue(s.Venue)) {
        Fail("it never snows at " +
             std::string(VenueList[static_cast<std::size_t>(s.Venue)].ListText));
    }
    if (s.Venue == kBarbados && s.Season != kSummer) {
        Fail("Barbados is played only in Summer");
    }
}

// A league picks its own sides, one pairing after another, and nobody plays: every match is
// watched.
void CheckLeagueCanStand(const SimSettings& settings, const std::set<std::string_view>& given)
{
    for (const std::string_view option :
         {"--home", "--away", "--random", "--matches", "--players", "--bat-first"}) {
        if (given.contains(option)) {
            Fail("--league plays every pairing itself, watched; leave out " + std::string(option));
        }
    }
    CheckSelectionsCanStand(FriendlySelections{0, 1, settings.Selections.Venue,
                                               settings.Selections.Weather,
                                               settings.Selections.Season, 0});
}

}  // namespace

SimSettings ParseArguments(const std::vector<std::string_view>& arguments)
{
    SimSettings settings;
    std::set<std::string_view> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        given.insert(option);
        if (option == "--random") {
            settings.Random = true;
        } else if (option == "--player-stats") {
            settings.PlayerStats = true;
        } else if (option == "--log") {
            settings.Log = true;
        } else if (option == "--win-chance") {
            settings.WinChance = true;
        } else if (option == "--follow-advice") {
            settings.FollowAdvice = true;
        } else if (option == "--help") {
            settings.Help = true;
        } else if (option == "--version") {
            settings.Version = true;
        } else if (const auto handler = OptionsWithValue().find(option);
                   handler != OptionsWithValue().end()) {
            if (i + 1 == arguments.size()) {
                Fail(std::string(option) + " needs a value");
            }
            handler->second(settings, arguments[++i]);
        } else {
            Fail("unknown argument '" + std::string(option) + "'");
        }
    }
    if (given.contains("--bat-first") && settings.Selections.PlayerCount == 0) {
        Fail("--bat-first needs --players 1 or 2: a watched match draws its batting order");
    }
    if (settings.WinChance && !settings.Log) {
        Fail("--win-chance adds a column to the lines of --log; give both");
    }
    if (settings.FollowAdvice && settings.Selections.PlayerCount == 0) {
        Fail("--follow-advice needs --players 1 or 2: the advice is for a human side");
    }
    if (given.contains("--play-outs") && !settings.WinChance && !settings.FollowAdvice) {
        Fail("--play-outs belongs to --win-chance and --follow-advice");
    }
    if (settings.CsvFile && !settings.PlayerStats) {
        Fail("--csv writes the rows of --player-stats; give both");
    }
    for (const std::string_view option : {"--sides", "--legs", "--best-of"}) {
        if (given.contains(option) && !settings.Competition) {
            Fail(std::string(option) + " belongs to --competition");
        }
    }
    for (const std::string_view option : {"--seasons", "--first-year", "--almanack"}) {
        if (given.contains(option) && !settings.CareerSide) {
            Fail(std::string(option) + " belongs to --career");
        }
    }
    if (settings.CareerSide) {
        CheckCareerCanStand(given);
    } else if (settings.Competition) {
        CheckCompetitionCanStand(given);
    } else if (settings.League) {
        CheckLeagueCanStand(settings, given);
    } else if (!settings.Random) {
        CheckSelectionsCanStand(settings.Selections);
    }
    return settings;
}

// An option's description word-wrapped under its column, at the help's widest line.
std::string OptionLines(std::string_view option, std::string_view description)
{
    constexpr std::size_t kDescriptionColumn = 23;
    constexpr std::size_t kWidth = 95;
    std::string text = "  " + std::string(option);
    text.resize(std::max(text.size() + 1, kDescriptionColumn), ' ');
    std::size_t lineStart = 0;
    bool first = true;
    for (std::size_t at = 0; at < description.size();) {
        const std::size_t end = std::min(description.find(' ', at), description.size());
        const std::string_view word = description.substr(at, end - at);
        if (!first && text.size() - lineStart + 1 + word.size() > kWidth) {
            text += "\n";
            lineStart = text.size();
            text.append(kDescriptionColumn, ' ');
        } else if (!first) {
            text += ' ';
        }
        text += word;
        first = false;
        at = end + 1;
    }
    return text + "\n";
}

std::string UsageText()
{
    return std::string(kUsageBeforeFormats) +
           OptionLines("--competition FORMAT",
                       "a whole competition, every match watched: " + FormatKeysList() +
                           "; prints every table and every knock-out result") +
           std::string(kUsageAfterFormats);
}

}  // namespace tidewick::sim
