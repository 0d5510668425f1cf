#include "shell/Scarborough.h"

namespace tidewick {

TScarboroughForm::TScarboroughForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"ScarboroughForm", "Scarborough", "Live from Scarborough, North Yorkshire",
                    "SCARBOROUGH", 5, false})
{
}

}  // namespace tidewick
