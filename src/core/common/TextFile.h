#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tidewick {

// Reads the game's 8-bit text: a line is everything up to the next CR, an LF right after the CR
// belongs to the line end, a Ctrl-Z ends the text wherever it stands, and reading past the end
// yields empty lines.
class LineReader {
public:
    explicit LineReader(std::string bytes);

    std::string ReadLine();
    bool AtEnd() const { return pos_ >= end_; }
    // Bytes consumed so far, line ends included: what follows is the rest of the file.
    std::size_t Position() const { return pos_; }
    // Lines read so far, counted from 1 as a player counts them in an editor.
    int LinesRead() const { return linesRead_; }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    int linesRead_ = 0;
};

// No line of the game's files is ever longer than this: a name, a rating or a colour takes a few
// dozen bytes. A longer line means a damaged file, refused at once rather than carried through
// the windows, which would spend minutes measuring it.
inline constexpr std::size_t kMaxLineBytes = 4096;

// The most bytes that `lines` lines of at most kMaxLineBytes can take with their CR LF ends.
// Reading that many is enough to see them all, or to see that one of them is too long.
constexpr std::size_t BytesForLines(std::size_t lines)
{
    return lines * (kMaxLineBytes + 2);
}

// The next line, or an Error when it is longer than kMaxLineBytes.
std::string ReadBoundedLine(LineReader& reader);

// A keyword line of the game's files taken apart at each single space: "side 0 9" is "side", "0"
// and "9"; two spaces make an empty word between them, so a damaged line never reads as a good one.
std::vector<std::string> Words(const std::string& line);

// Builds the game's text with CR LF line ends.
class LineWriter {
public:
    void WriteLine(std::string_view line);
    void Write(std::string_view text) { bytes_ += text; }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The whole content of a file, or an Error with the system's text ("File not found",
// "File access denied"); a pipe, a device or a folder is refused at once ("Not a file but a
// named pipe").
std::string ReadFileBytes(const std::filesystem::path& path);
// At most the first `maxBytes` bytes of a file: a reader that needs only the start of a file never
// reads a huge one whole.
std::string ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Where the bytes of a safe write go. Tests inject one that fails part-way to show that a failed
// save never harms the file that was there.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes everything or returns an errno value.
    virtual int Write(int fd, std::string_view bytes) = 0;
};

// Replaces `path` with `bytes` so that the old file stays whole unless every byte of the new one
// reached the disk: the bytes go to a temporary file beside the target, are flushed, and the
// temporary file is renamed over the target. Where the folder refuses a new file (a read-only
// folder) but the file itself is writable, the file is rewritten in place after a journal copy
// of the new text (`SaveInPlace`). Only a regular file, or nothing, is ever replaced: anything
// else at `path` is refused before a byte is written. Failures raise an Error with the system's
// text
// ("File access denied", "Disk full", "Invalid filename", "File not found").
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         ByteSink* sink = nullptr);

// Removes the temporary files that a save of `path` left behind when it was killed between
// writing them and the rename. Only safe while no other save of `path` can be under way: hold
// its FileLock.
void RemoveStrayTemporaries(const std::filesystem::path& path);

// The system's text for an errno value, in the game's words.
std::string_view SystemErrorText(int errnoValue);

}  // namespace tidewick
