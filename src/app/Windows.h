#pragma once

namespace tidewick {

class TSplashScreen;
class TAboutTK2K;
class THelpBox;
class TOptionsForm;
class TConFriendly;
class TTossAndChoose;
class TFriendlyWatch;
class TWelcomeMenu;
class TTeamCredits;
class TVenueScreen;
class TVerifyQuit;
class TWormForm;
class TRecForm;
class TStatForm;
class TCommDispForm;

// Every window of the game, created once at start-up in this order and only shown, hidden and
// closed afterwards. Windows reach one another through this registry.
struct Windows {
    TSplashScreen* SplashScreen = nullptr;
    TAboutTK2K* AboutTK2K = nullptr;
    THelpBox* HelpBox = nullptr;
    TOptionsForm* OptionsForm = nullptr;
    TConFriendly* ConFriendly = nullptr;
    TTossAndChoose* TossAndChoose = nullptr;
    TFriendlyWatch* FriendlyWatch = nullptr;
    TWelcomeMenu* WelcomeMenu = nullptr;
    TTeamCredits* TeamCredits = nullptr;
    // Cleethorpes, Blackpool, Filey, Great Yarmouth, Mablethorpe, Skegness, Scarborough, Swanage,
    // Sydney, Majorca, Tenerife, Barbados: the order of creation.
    TVenueScreen* Venues[12] = {};
    TVerifyQuit* VerifyQuit = nullptr;
    TWormForm* WormForm = nullptr;
    TRecForm* RecForm = nullptr;
    TStatForm* StatForm = nullptr;
    TCommDispForm* CommDispForm = nullptr;
};

}  // namespace tidewick
