#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TSydneyForm : public TVenueScreen {
public:
    TSydneyForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
