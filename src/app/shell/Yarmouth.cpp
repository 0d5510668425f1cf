#include "shell/Yarmouth.h"

namespace tidewick {

TYarmouthForm::TYarmouthForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"YarmouthForm", "Gt Yarmouth", "Live from Great Yarmouth, Norfolk",
                    "GREAT YARMOUTH", 3, false})
{
}

}  // namespace tidewick
