#include "app/base/FontListAhead.h"

#include <QFontDatabase>
#include <QStringList>

#include <system_error>

namespace tidewick {

FontListAhead::FontListAhead()
{
    try {
        reader_ = std::thread([] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread to be had: the first font reads the list, as it always could.
    }
}

FontListAhead::~FontListAhead()
{
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace tidewick
