#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TTenerifeForm : public TVenueScreen {
public:
    TTenerifeForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
