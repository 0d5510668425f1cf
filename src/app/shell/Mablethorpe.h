#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TMablethorpeForm : public TVenueScreen {
public:
    TMablethorpeForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
