/*
 * Converts the sound settings to and from lines of key and value, and loads and saves them in the
 * data folder. Loading starts from the defaults and lets each known line overwrite its field, so
 * the last of two equal keys wins. An error in a line gets its line number in ParseSoundSettings
 * and the file's name in LoadSoundSettings.
 */
#include "core/setup/SoundSettings.h"

#include <charconv>
#include <system_error>

#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/TextFile.h"

namespace tidewick {

namespace {

std::string_view Trimmed(std::string_view text)
{
    // The '\r' is what remains of a Windows line ending once the text is split at '\n'.
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

// The case counts: "on" raises the Error just as "maybe" does.
bool OnOff(std::string_view key, std::string_view value)
{
    if (value == "On") {
        return true;
    }
    if (value == "Off") {
        return false;
    }
    throw Error("'" + Excerpt(value) + "' is not On or Off for " + std::string(key));
}

int VolumeOf(std::string_view value)
{
    int volume = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), volume);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "70%". An empty value or a number too big for int sets failure.
    if (failure != std::errc{} || end != value.data() + value.size() ||
        volume < kVolumeRange.Minimum || volume > kVolumeRange.Maximum) {
        throw Error("'" + Excerpt(value) + "' is not a volume from 0 to 100");
    }
    return volume;
}

void TakeLine(SoundSettings& settings, std::string_view line)
{
    const std::size_t equals = line.find('=');
    // Blank lines and lines without '=' are passed over, not refused.
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view key = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (key == "Sound") {
        settings.SoundOn = OnOff(key, value);
    } else if (key == "Volume") {
        settings.Volume = VolumeOf(value);
    } else if (key == "Crowd") {
        settings.CrowdOn = OnOff(key, value);
    }
}

const char* OnOffText(bool on)
{
    return on ? "On" : "Off";
}

}  // namespace

double SoundSettings::MasterGain() const
{
    if (!SoundOn) {
        return 0;
    }
    // Volume 70 gives a share of 0.7 and a gain of 0.49.
    const double share = static_cast<double>(Volume) / kVolumeRange.Maximum;
    return share * share;
}

std::string SoundSettingsText(const SoundSettings& settings)
{
    return std::string("Sound=") + OnOffText(settings.SoundOn) +
           "\nVolume=" + std::to_string(settings.Volume) +
           "\nCrowd=" + OnOffText(settings.CrowdOn) + "\n";
}

SoundSettings ParseSoundSettings(std::string_view text)
{
    if (text.size() > kMaxSoundSettingsBytes) {
        throw Error("The file is too long for the sound settings");
    }
    SoundSettings settings;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        ++lineNumber;
        try {
            TakeLine(settings, text.substr(0, end));
        } catch (Error& error) {
            error.SetLine(lineNumber);
            throw;
        }
        // A last line without '\n' was taken whole above, and the empty view ends the loop. A '\n'
        // at the very end starts no further line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return settings;
}

SoundSettings LoadSoundSettings(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / kSoundSettingsFileName;
    std::error_code missing;
    // symlink_status looks at the link itself, so a link to a missing file counts as present and
    // raises an Error below instead of quietly giving the defaults.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) {
        return {};
    }
    try {
        if (!std::filesystem::is_regular_file(file)) {
            throw Error("Not a file");
        }
        // Asking for one byte past the limit lets an overlong file fail the parser's size check,
        // where a cut at the limit would pass it.
        return ParseSoundSettings(ReadFileBytes(file, kMaxSoundSettingsBytes + 1));
    } catch (const Error& error) {
        Error named(FileErrorText("Cannot read the sound settings", file, error));
        throw named;
    }
}

void SaveSoundSettings(const std::filesystem::path& folder, const SoundSettings& settings)
{
    const std::filesystem::path file = folder / kSoundSettingsFileName;
    try {
        // The lock is taken before the write and held to the end of the try block. An Error raised
        // in taking it gets the same wording as one from the write.
        const FileLock lock(folder / kSoundSettingsLockName);
        WriteFileAtomically(file, SoundSettingsText(settings));
    } catch (const Error& error) {
        throw Error(FileErrorText("Cannot save the sound settings", file, error));
    }
}

}  // namespace tidewick
