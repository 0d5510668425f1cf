#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TScarboroughForm : public TVenueScreen {
public:
    TScarboroughForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
