#include "Error.h"

namespace tidewick {

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    return text;
}

void ThrowInvalidInteger(std::string_view text)
{
    throw Error("'" + std::string(text) + "' is not a valid integer value");
}

void ThrowInvalidFloat(std::string_view text)
{
    throw Error("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace tidewick
