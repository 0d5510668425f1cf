#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TFileyForm : public TVenueScreen {
public:
    TFileyForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
