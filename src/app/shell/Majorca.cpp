#include "shell/Majorca.h"

namespace tidewick {

TMajorcaForm::TMajorcaForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"MajorcaForm", "Majorca", "Live from Majorca, Balearic Islands, Spain",
                    "MAJORCA", 9, false})
{
}

}  // namespace tidewick
