#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TCleethorpesForm : public TVenueScreen {
public:
    TCleethorpesForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
