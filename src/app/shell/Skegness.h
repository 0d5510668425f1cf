#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TSkegnessForm : public TVenueScreen {
public:
    TSkegnessForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
