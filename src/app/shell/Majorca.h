#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TMajorcaForm : public TVenueScreen {
public:
    TMajorcaForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
