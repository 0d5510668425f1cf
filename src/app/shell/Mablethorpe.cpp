#include "shell/Mablethorpe.h"

namespace tidewick {

TMablethorpeForm::TMablethorpeForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"MablethorpeForm", "Mablethorpe", "Live from Mablethorpe, Lincolnshire",
                    "MABLETHORPE", 4, false})
{
}

}  // namespace tidewick
