#pragma once

namespace tidewick {

class SplashWindow;
class AboutWindow;
class HelpWindow;
class OptionsWindow;
class ConfigurationWindow;
class TossWindow;
class MatchWindow;
class MainMenuWindow;
class CreditsWindow;
class VenueWindow;
class QuitWindow;
class WormWindow;
class RecordsWindow;
class StatisticsWindow;
class SideStatsWindow;
class TickerWindow;
class CompetitionWindow;
class GuideWindow;
class CareerWindow;
class RankingsWindow;
class AlmanackWindow;

// Every window of the game, created once at start-up in this order and only shown, hidden and
// closed afterwards. Only the application (and the tests) hold it: a window asks for the next
// one with a signal and never knows which window answers.
struct Windows {
    SplashWindow* SplashScreen = nullptr;
    AboutWindow* AboutTK2K = nullptr;
    HelpWindow* HelpBox = nullptr;
    OptionsWindow* OptionsForm = nullptr;
    ConfigurationWindow* ConFriendly = nullptr;
    TossWindow* TossAndChoose = nullptr;
    MatchWindow* FriendlyWatch = nullptr;
    MainMenuWindow* WelcomeMenu = nullptr;
    CreditsWindow* TeamCredits = nullptr;
    // Cleethorpes, Blackpool, Filey, Great Yarmouth, Mablethorpe, Skegness, Scarborough, Swanage,
    // Sydney, Majorca, Tenerife, Barbados: the order of creation.
    VenueWindow* Venues[12] = {};
    QuitWindow* VerifyQuit = nullptr;
    WormWindow* WormForm = nullptr;
    RecordsWindow* RecForm = nullptr;
    StatisticsWindow* StatForm = nullptr;
    // One side's page of the statistics, for any of the twenty.
    SideStatsWindow* SideStatForm = nullptr;
    TickerWindow* CommDispForm = nullptr;
    CompetitionWindow* CompForm = nullptr;
    // The guide, which every window opens with F1.
    GuideWindow* Guide = nullptr;
    // The careers, and the world rankings of the career under way.
    CareerWindow* CareerForm = nullptr;
    RankingsWindow* RankForm = nullptr;
    AlmanackWindow* AlmanackForm = nullptr;
};

}  // namespace tidewick
