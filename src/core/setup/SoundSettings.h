#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/setup/Options.h"

namespace tidewick {

inline constexpr OptionRange kVolumeRange{0, 100, 70};

// What the player chose of the game's sounds. Unlike the difficulty and the commentary speed,
// these are kept from one run to the next, in a small file of the game's own.
struct SoundSettings {
    bool SoundOn = true;
    int Volume = kVolumeRange.Default;
    bool CrowdOn = true;

    // The gain of everything the game plays: the volume's share squared, as the ear hears
    // loudness, and nothing at all with the sound off.
    double MasterGain() const;

    friend bool operator==(const SoundSettings&, const SoundSettings&) = default;
};

inline constexpr const char* kSoundSettingsFileName = "sound.cfg";
inline constexpr const char* kSoundSettingsLockName = "sound.cfg.lock";
// The file holds three short lines; anything much longer is no file of ours.
inline constexpr std::size_t kMaxSoundSettingsBytes = 1024;

// "Sound=On", "Volume=70" and "Crowd=On", one a line.
std::string SoundSettingsText(const SoundSettings& settings);
// A line the game does not know is passed over, so that a later version's file still reads; a
// value out of its range or not a value raises an Error naming it. A missing line keeps its
// default.
SoundSettings ParseSoundSettings(std::string_view text);

// The settings kept in `folder`; the defaults when the file is not there yet. An Error names the
// file.
SoundSettings LoadSoundSettings(const std::filesystem::path& folder);
// Replaces the file in `folder` under its lock; an Error names the file.
void SaveSoundSettings(const std::filesystem::path& folder, const SoundSettings& settings);

}  // namespace tidewick
