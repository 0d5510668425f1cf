#include "shell/Sydney.h"

namespace tidewick {

TSydneyForm::TSydneyForm(AppState& state, Windows& windows)
    : TVenueScreen(state, windows,
                   {"SydneyForm", "Sydney", "Live from Sydney, New South Wales, Australia",
                    "SYDNEY", 10, false})
{
}

}  // namespace tidewick
