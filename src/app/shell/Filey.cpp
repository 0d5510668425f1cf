#include "shell/Filey.h"

namespace tidewick {

TFileyForm::TFileyForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"FileyForm", "Filey", "Live from Filey, North Yorkshire", "FILEY", 2, false})
{
}

}  // namespace tidewick
