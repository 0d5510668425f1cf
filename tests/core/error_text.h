#pragma once

#include <string>

#include "core/common/Error.h"

namespace tidewick {

// The message a game error carries, so a table of cases can compare failures as plain text.
inline std::string ErrorOf(auto&& action)
{
    try {
        action();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace tidewick
