#include "core/common/Random.h"

#include <chrono>

namespace tidewick {

std::uint32_t SystemClock::MillisecondsOfDay()
{
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(now % ScriptedClock::kMillisecondsPerDay);
}

}  // namespace tidewick
