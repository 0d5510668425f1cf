#include "shell/Swanage.h"

namespace tidewick {

TSwanageForm::TSwanageForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"SwanageForm", "Swanage", "Live from Swanage, Dorset", "SWANAGE", 7, false})
{
}

}  // namespace tidewick
