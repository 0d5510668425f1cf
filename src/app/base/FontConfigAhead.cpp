#include "app/base/FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

namespace tidewick {

namespace {
constexpr int kLowestPriority = 19;
}  // namespace

FontConfigAhead::FontConfigAhead()
{
    try {
        reader_ = std::thread([] {
            // Behind the main thread and the X server for the processor: the reading fills the
            // time they spend waiting on each other, rather than slowing them down.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
            FcInit();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first font reads the configuration, as it always could.
    }
}

FontConfigAhead::~FontConfigAhead()
{
    Wait();
}

void FontConfigAhead::Wait()
{
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace tidewick
