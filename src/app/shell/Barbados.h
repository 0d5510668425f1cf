#pragma once

#include "shell/VenueScreen.h"

namespace tidewick {

class TBarbadosForm : public TVenueScreen {
public:
    TBarbadosForm(AppState& state, Windows& windows);
};

}  // namespace tidewick
