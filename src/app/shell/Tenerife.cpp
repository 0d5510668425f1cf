#include "shell/Tenerife.h"

namespace tidewick {

TTenerifeForm::TTenerifeForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"TenerifeForm", "Tenerife", "Live from Tenerife, Canary Islands, Spain",
                    "TENERIFE", 11, false})
{
}

}  // namespace tidewick
