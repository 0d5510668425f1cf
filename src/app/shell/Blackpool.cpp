#include "shell/Blackpool.h"

namespace tidewick {

TBlackpoolForm::TBlackpoolForm(AppState& state, Windows& windows)
    : TVenueScreen(
          state, windows,
          {"BlackpoolForm", "Blackpool", "Live from Blackpool, Lancashire", "BLACKPOOL", 0, false})
{
}

}  // namespace tidewick
