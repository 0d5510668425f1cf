#include "shell/Barbados.h"

namespace tidewick {

TBarbadosForm::TBarbadosForm(AppState& state, Windows& windows)
    : TVenueScreen(
          state, windows,
          {"BarbadosForm", "Barbados", "Live from Bridgetown, Barbados", "BARBADOS", 8, false})
{
}

}  // namespace tidewick
