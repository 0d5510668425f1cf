#include "shell/Skegness.h"

namespace tidewick {

TSkegnessForm::TSkegnessForm(AppState& state, Windows& windows)
    : TVenueScreen(
          state, windows,
          {"SkegnessForm", "Skegness", "Live from Skegness, Lincolnshire", "SKEGNESS", 6, false})
{
}

}  // namespace tidewick
