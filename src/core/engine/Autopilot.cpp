#include "core/engine/Autopilot.h"

namespace tidewick {

void SteerAggression(Match& match, Random& random)
{
    SetAggression(match, SteeredAggression(match, random));
}

}  // namespace tidewick
