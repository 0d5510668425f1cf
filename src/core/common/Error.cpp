#include "core/common/Error.h"

namespace tidewick {

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    return text;
}

std::string FileErrorText(std::string_view failed, const std::filesystem::path& file,
                          const Error& error)
{
    std::string text(failed);
    text += " \"" + file.string() + "\"";
    if (error.Line() > 0) {
        text += " at line " + std::to_string(error.Line());
    }
    return text + ": " + error.Message();
}

std::string Excerpt(std::string_view text)
{
    if (text.size() <= kExcerptBytes) {
        return std::string(text);
    }
    return std::string(text.substr(0, kExcerptBytes)) + "...";
}

void ThrowInvalidInteger(std::string_view text)
{
    throw Error("'" + Excerpt(text) + "' is not a valid integer value");
}

void ThrowInvalidFloat(std::string_view text)
{
    throw Error("'" + Excerpt(text) + "' is not a valid floating point value");
}

}  // namespace tidewick
