#pragma once

// What the fuzz targets share: a way to stop loudly on a broken promise, a scratch folder for the
// files they feed the game, and reference readings of the game's texts written apart from the
// game's own code, so that each target can say exactly what the game should have answered.

#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidewick::fuzz {

[[noreturn]] inline void Violation(std::string_view what, std::string_view detail = {})
{
    std::fprintf(stderr, "\n*** broken promise: %.*s\n", static_cast<int>(what.size()),
                 what.data());
    if (!detail.empty()) {
        std::fprintf(stderr, "*** %.*s\n", static_cast<int>(detail.size()), detail.data());
    }
    std::abort();
}

inline void Require(bool holds, std::string_view what, std::string_view detail = {})
{
    if (!holds) {
        Violation(what, detail);
    }
}

// A private folder for this process's files, removed at exit. It is made under the run's own
// TMPDIR, so a run that dies on a finding leaves nothing outside its home. The game's saves flush
// to disk, which slows the file fuzzers several times over: a long run by hand may set
// TIDEWICK_FUZZ_SCRATCH to a memory file system such as /dev/shm.
inline const std::filesystem::path& ScratchDir()
{
    // Never destroyed: the removal at exit runs after the statics are gone, and removing a
    // destroyed path left every run's folder behind.
    static const std::filesystem::path& dir = *[] {
        const char* chosen = std::getenv("TIDEWICK_FUZZ_SCRATCH");
        const std::filesystem::path base = chosen != nullptr && *chosen != '\0'
                                               ? std::filesystem::path(chosen)
                                               : std::filesystem::temp_directory_path();
        auto* made =
            new std::filesystem::path(base / ("tidewick-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*made);
        std::atexit([] {
            std::error_code ignore;
            std::filesystem::remove_all(dir, ignore);
        });
        return made;
    }();
    return dir;
}

inline void PutFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(out.good(), "the scratch file could be written", path.string());
}

inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's lines as a reader of its files must see them: a CR ends a line and takes one LF
// right after it along, a Ctrl-Z ends the text, and lines past the end are empty.
class ReferenceLines {
public:
    explicit ReferenceLines(std::string_view bytes)
    {
        const std::size_t stop = bytes.find('\x1a');
        if (stop != std::string_view::npos) {
            bytes = bytes.substr(0, stop);
        }
        std::string line;
        bool open = false;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != '\r') {
                line += bytes[i];
                open = true;
                continue;
            }
            lines_.push_back(line);
            line.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        }
        if (open) {
            lines_.push_back(line);
        }
    }
    // Line n, counted from 1.
    std::string operator[](std::size_t n) const
    {
        return n >= 1 && n <= lines_.size() ? lines_[n - 1] : "";
    }

private:
    std::vector<std::string> lines_;
};

inline bool Blank(char c)
{
    return c == ' ' || c == '\t';
}
inline bool Digit(char c)
{
    return c >= '0' && c <= '9';
}
inline bool HexDigit(char c)
{
    return Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A whole number as the game reads one: blanks, then "$" and 1 to 8 significant hex digits (the
// 32-bit pattern, read as signed), or a sign and decimal digits within 32 signed bits. Nothing
// may follow. No value means the game must answer "'text' is not a valid integer value".
inline std::optional<std::int32_t> ReferenceInt(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && Blank(rest.front())) {
        rest.remove_prefix(1);
    }
    if (!rest.empty() && rest.front() == '$') {
        rest.remove_prefix(1);
        if (rest.empty()) {
            return std::nullopt;
        }
        for (char c : rest) {
            if (!HexDigit(c)) {
                return std::nullopt;
            }
        }
        while (rest.size() > 1 && rest.front() == '0') {
            rest.remove_prefix(1);
        }
        if (rest.size() > 8) {
            return std::nullopt;
        }
        std::uint32_t pattern = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), pattern, 16);
        return static_cast<std::int32_t>(pattern);
    }
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    for (char c : rest) {
        if (!Digit(c)) {
            return std::nullopt;
        }
    }
    while (rest.size() > 1 && rest.front() == '0') {
        rest.remove_prefix(1);
    }
    if (rest.size() > 10) {
        return std::nullopt;
    }
    const long long magnitude = std::stoll(std::string(rest));
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// A real number as the game reads one: blanks, a sign, digits with at most one point (at least
// one digit in all), an exponent of "e" or "E", a sign and digits, blanks; and a finite double.
inline std::optional<double> ReferenceReal(std::string_view text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && Blank(text[first])) {
        ++first;
    }
    while (last > first && Blank(text[last - 1])) {
        --last;
    }
    const std::string core(text.substr(first, last - first));
    enum class At { Start, Sign, Whole, Point, Fraction, E, ESign, Exponent };
    At at = At::Start;
    for (char c : core) {
        const bool digit = Digit(c);
        if (digit && (at == At::Start || at == At::Sign || at == At::Whole)) {
            at = At::Whole;
        } else if (digit && (at == At::Point || at == At::Fraction)) {
            at = At::Fraction;
        } else if (digit && (at == At::E || at == At::ESign || at == At::Exponent)) {
            at = At::Exponent;
        } else if ((c == '+' || c == '-') && at == At::Start) {
            at = At::Sign;
        } else if ((c == '+' || c == '-') && at == At::E) {
            at = At::ESign;
        } else if (c == '.' && (at == At::Start || at == At::Sign || at == At::Whole)) {
            at = at == At::Whole ? At::Fraction : At::Point;
        } else if ((c == 'e' || c == 'E') && (at == At::Whole || at == At::Fraction)) {
            at = At::E;
        } else {
            return std::nullopt;
        }
    }
    if (at != At::Whole && at != At::Fraction && at != At::Exponent) {
        return std::nullopt;
    }
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double value = strtod_l(core.c_str(), nullptr, c);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

// A message quotes no more than the first 40 bytes of a bad text, and marks the cut.
inline std::string Quoted(std::string_view text)
{
    return "'" + std::string(text.substr(0, 40)) + (text.size() > 40 ? "...'" : "'");
}

inline std::string IntegerMessage(std::string_view text)
{
    return Quoted(text) + " is not a valid integer value";
}

inline std::string FloatMessage(std::string_view text)
{
    return Quoted(text) + " is not a valid floating point value";
}

inline const std::string kInvalidOperation = "Invalid floating point operation";

// Whether an error carries the expected message. what() ends at the first NUL byte, so a message
// about a text that holds one can only be compared up to it.
inline bool Says(const std::exception& error, std::string_view expected)
{
    return std::string_view(error.what()) == expected.substr(0, expected.find('\0'));
}

// The fixed system texts the game may show for a file.
inline bool IsFileMessage(std::string_view message)
{
    return message == "File not found" || message == "File access denied" ||
           message == "Disk full" || message == "Invalid filename";
}

}  // namespace tidewick::fuzz
