#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TBlackpoolForm : public TVenueScreen {
public:
    TBlackpoolForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
