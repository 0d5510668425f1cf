#pragma once

#include <filesystem>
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

    // The line of a file that the reader stopped at, counted from 1; 0 when no line is to blame.
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }

private:
    std::string message_;
    int line_ = 0;
};

// The message of an error about a file, so the player knows which one to mend: what failed, the
// file, the line when there is one, then the error's own text. For example
// `Cannot read the away squad "/home/ann/Kenya.txt" at line 11: 'abc' is not a valid ...`.
std::string FileErrorText(std::string_view failed, const std::filesystem::path& file,
                          const Error& error);

// A value quoted in an error: a damaged file can hold a line of megabytes, and the box only needs
// enough of it to be recognised.
inline constexpr std::size_t kExcerptBytes = 40;
std::string Excerpt(std::string_view text);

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
