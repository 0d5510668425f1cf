#include "core/setup/FriendlyConfiguration.h"

#include "core/common/NumberText.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

// Picking a side that the other list already shows redraws the list just picked, but only among
// the first twelve sides: that is how the game has always done it.
void RedrawWhileSameSide(int& changed, int other, Random& random)
{
    while (changed == other) {
        changed = random.RandomInt(12);
    }
}

int DrawSideOtherThan(int other, Random& random)
{
    int side = 0;
    do {
        side = random.RandomInt(kTeamCount);
    } while (side == other);
    return side;
}

int DrawMonth(int season, Random& random)
{
    const int third = Truncate(3 * random.RandomReal());
    switch (season) {
        case kSpring:
            return 3 + third;
        case kSummer:
            return 6 + third;
        case kAutumn:
            return 9 + third;
        default:
            return third == 0 ? 12 : third;
    }
}

int DrawTemperatureC(int season, Random& random)
{
    const double r = random.RandomReal();
    switch (season) {
        case kSpring:
            return 7 + Truncate(9 * r);
        case kSummer:
            return 16 + Truncate(13 * r);
        case kAutumn:
            return 6 + Truncate(8 * r);
        default:
            return Truncate(9 * r) - 3;
    }
}

// Rounding half up makes day 0 and the last day come up half as often; 0 is drawn again.
int DrawDayOf(int days, Random& random)
{
    int day = 0;
    do {
        day = Truncate(days * random.RandomReal() + 0.5);
    } while (day == 0);
    return day;
}

// The 31-day draw is always made, and then replaced for the shorter months, so the number of
// draws (and everything drawn after) depends on the month.
int DrawDay(int month, Random& random)
{
    int day = DrawDayOf(31, random);
    if (month == 2) {
        day = DrawDayOf(28, random);
    }
    if (month == 4 || month == 6 || month == 9 || month == 11) {
        day = DrawDayOf(30, random);
    }
    return day;
}

int FahrenheitOf(int celsius)
{
    return Truncate(celsius * 1.8 + 32.5);
}

}  // namespace

void FriendlyConfiguration::PickHomeTeam(int picked, Random& random)
{
    selections_.HomeTeam = picked;
    random.Reseed();
    RedrawWhileSameSide(selections_.HomeTeam, selections_.AwayTeam, random);
}

void FriendlyConfiguration::PickAwayTeam(int picked, Random& random)
{
    selections_.AwayTeam = picked;
    random.Reseed();
    RedrawWhileSameSide(selections_.AwayTeam, selections_.HomeTeam, random);
}

void FriendlyConfiguration::PickVenue(int picked, Random& random)
{
    selections_.Venue = picked;
    ApplyCoherenceRules(random);
}

void FriendlyConfiguration::PickWeather(int picked, Random& random)
{
    selections_.Weather = picked;
    ApplyCoherenceRules(random);
}

void FriendlyConfiguration::PickSeason(int picked, Random& random)
{
    selections_.Season = picked;
    ApplyCoherenceRules(random);
}

void FriendlyConfiguration::MakeRandomSelection(Random& random)
{
    random.Reseed();
    selections_.HomeTeam = random.RandomInt(kTeamCount);
    selections_.AwayTeam = DrawSideOtherThan(selections_.HomeTeam, random);
    selections_.Venue = random.RandomInt(kVenueCount);
    selections_.Weather = random.RandomInt(kWeatherCount);
    selections_.Season = random.RandomInt(kSeasonCount);
    ApplyCoherenceRules(random);
}

void FriendlyConfiguration::DrawHomeTeam(Random& random)
{
    random.Reseed();
    selections_.HomeTeam = DrawSideOtherThan(selections_.AwayTeam, random);
}

void FriendlyConfiguration::DrawAwayTeam(Random& random)
{
    random.Reseed();
    selections_.AwayTeam = DrawSideOtherThan(selections_.HomeTeam, random);
}

void FriendlyConfiguration::DrawVenue(Random& random)
{
    random.Reseed();
    selections_.Venue = random.RandomInt(kVenueCount);
    // Snowy weather already means Winter, so the first rule has nothing to do here.
    NoSnowOverseas(random);
    BarbadosInSummer();
}

void FriendlyConfiguration::DrawWeather(Random& random)
{
    random.Reseed();
    selections_.Weather = random.RandomInt(kWeatherCount);
    ApplyCoherenceRules(random);
}

void FriendlyConfiguration::DrawSeason(Random& random)
{
    random.Reseed();
    selections_.Season = random.RandomInt(kSeasonCount);
    ApplyCoherenceRules(random);
}

void FriendlyConfiguration::ApplyCoherenceRules(Random& random)
{
    SnowMeansWinter();
    NoSnowOverseas(random);
    BarbadosInSummer();
}

void FriendlyConfiguration::SnowMeansWinter()
{
    if (selections_.Weather == kSnowy) {
        selections_.Season = kWinter;
    }
}

void FriendlyConfiguration::NoSnowOverseas(Random& random)
{
    if (!IsOverseasVenue(selections_.Venue)) {
        return;
    }
    while (selections_.Weather == kSnowy) {
        selections_.Weather = random.RandomInt(kWeatherCount);
    }
}

void FriendlyConfiguration::BarbadosInSummer()
{
    if (selections_.Venue == kBarbados) {
        selections_.Season = kSummer;
    }
}

PlayMatchOutcome FriendlyConfiguration::HandOverToMatch(Match& match, Random& random,
                                                        TossState& toss)
{
    const FriendlySelections& s = selections_;
    config_.HomeTeamIndex = s.HomeTeam;
    config_.HomeTeamName = TeamList[static_cast<std::size_t>(s.HomeTeam)];
    config_.AwayTeamIndex = s.AwayTeam;
    config_.AwayTeamName = TeamList[static_cast<std::size_t>(s.AwayTeam)];
    config_.VenueIndex = s.Venue;
    config_.VenueName = VenueList[static_cast<std::size_t>(s.Venue)].ShortName;
    config_.WeatherIndex = s.Weather;
    config_.WeatherName = WeatherList[static_cast<std::size_t>(s.Weather)];
    config_.SeasonIndex = s.Season;
    config_.SeasonName = SeasonList[static_cast<std::size_t>(s.Season)];
    DrawDateAndTemperature(random);
    config_.PlayerCount = s.PlayerCount;

    WriteHeader(match.Header);
    match.PlayerCount = config_.PlayerCount;
    // The friendly's toss; a competition names its own after the hand-over.
    toss.Players = TossPlayers{};

    if (config_.PlayerCount != 0) {
        return {NextWindow::CoinToss, config_.VenueIndex};
    }
    toss.ChoiceDraw = random.RandomInt(1000);
    match.Header.Batbowl = WatchedChoiceText(toss.ChoiceDraw);
    return {NextWindow::VenueScreen, config_.VenueIndex};
}

void FriendlyConfiguration::DrawDateAndTemperature(Random& random)
{
    config_.MonthNumber = DrawMonth(config_.SeasonIndex, random);
    config_.MonthName = MonthNames[static_cast<std::size_t>(config_.MonthNumber)];
    config_.TemperatureC = DrawTemperatureC(config_.SeasonIndex, random);
    config_.MatchDay = DrawDay(config_.MonthNumber, random);
    config_.TemperatureF = FahrenheitOf(config_.TemperatureC);
}

void FriendlyConfiguration::WriteHeader(MatchHeader& header) const
{
    header.FriendlyHomeTeamDisplayed = config_.HomeTeamName;
    header.FriendlyAwayTeamDisplayed = config_.AwayTeamName;
    header.MatchTeams = config_.HomeTeamName + " vs " + config_.AwayTeamName;
    header.WeatherDisplayed = config_.WeatherName;
    header.VenueDisplayed = config_.VenueName;
    header.DateDisplayed = IntToText(config_.MatchDay) + " " + config_.MonthName;
    header.TempDisplayed =
        IntToText(config_.TemperatureC) + "C (" + IntToText(config_.TemperatureF) + "F)";
    header.TemperatureC = config_.TemperatureC;
    header.TemperatureF = config_.TemperatureF;
}

}  // namespace tidewick
