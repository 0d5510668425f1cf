#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

private:
    std::string bytes_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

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
// "File access denied").
std::string ReadFileBytes(const std::filesystem::path& path);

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
// folder) but the file itself is writable, the file is emptied and rewritten in place instead,
// with the old bytes put back if that write fails. Failures raise an Error with the system's text
// ("File access denied", "Disk full", "Invalid filename", "File not found").
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         ByteSink* sink = nullptr);

// The system's text for an errno value, in the game's words.
std::string_view SystemErrorText(int errnoValue);

}  // namespace tidewick
