#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tidewick {

// Every failure the game reports to the player travels as an Error whose message is already in
// the game's own words ("File not found", "'abc' is not a valid floating point value", ...).
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message), message_(message) {}

    // The whole message: what() stops at a NUL byte, which a squad file line may hold.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The error box shows the message with a full stop, unless the message already ends in one.
std::string ErrorBoxText(std::string_view message);

// The system texts the game shows for file failures.
namespace messages {
inline constexpr std::string_view FileNotFound = "File not found";
inline constexpr std::string_view FileAccessDenied = "File access denied";
inline constexpr std::string_view DiskFull = "Disk full";
inline constexpr std::string_view InvalidFilename = "Invalid filename";
inline constexpr std::string_view InvalidFloatOperation = "Invalid floating point operation";
}  // namespace messages

[[noreturn]] void ThrowInvalidInteger(std::string_view text);
[[noreturn]] void ThrowInvalidFloat(std::string_view text);

}  // namespace tidewick
