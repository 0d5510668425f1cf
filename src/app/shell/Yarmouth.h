#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TYarmouthForm : public TVenueScreen {
public:
    TYarmouthForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
