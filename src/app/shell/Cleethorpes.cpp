#include "shell/Cleethorpes.h"

namespace tidewick {

TCleethorpesForm::TCleethorpesForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"CleethorpesForm", "Cleethorpes",
                    "Live from Cleethorpes, North East Lincolnshire", "CLEETHORPES", 1, true})
{
}

}  // namespace tidewick
