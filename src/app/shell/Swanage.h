#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TSwanageForm : public TVenueScreen {
public:
    TSwanageForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
