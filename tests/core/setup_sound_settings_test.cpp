/*
 * Checks the sound settings as a gain, as text and as a file. Parsing starts from the defaults and
 * changes what the text names, and saving writes the three lines that parsing reads back. Loading
 * adds the file's path to whatever error stops it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/common/Error.h"
#include "core/common/TextFile.h"
#include "core/setup/SoundSettings.h"
#include "setup_support.h"

namespace tidewick {
namespace {

using testing::ScratchDir;

// A volume of 70 gives 0.7 * 0.7 = 0.49. The crowd setting does not enter the gain, and with the
// sound off the gain is 0 even at 100.
TEST(SoundSettings, TheVolumeIsHeardAsItsShareSquared)
{
    struct Case {
        SoundSettings settings;
        double gain;
    };
    for (const Case& c :
         {Case{{true, 100, true}, 1.0}, Case{{true, 50, true}, 0.25}, Case{{true, 70, false}, 0.49},
          Case{{true, 0, true}, 0.0}, Case{{false, 100, true}, 0.0}}) {
        EXPECT_NEAR(c.settings.MasterGain(), c.gain, 1e-12) << c.settings.Volume;
    }
    // A first run has the sound and the crowd on, at 70.
    EXPECT_EQ(SoundSettings{}, (SoundSettings{true, 70, true}));
}

TEST(SoundSettings, TextReadsBackAsWritten)
{
    EXPECT_EQ(SoundSettingsText({false, 35, true}), "Sound=Off\nVolume=35\nCrowd=On\n");
    for (const SoundSettings& s : {SoundSettings{false, 35, true}, SoundSettings{true, 0, false},
                                   SoundSettings{true, 100, true}}) {
        EXPECT_EQ(ParseSoundSettings(SoundSettingsText(s)), s) << SoundSettingsText(s);
    }
}

TEST(SoundSettings, WhatAFileMayHold)
{
    struct Case {
        const char* text;
        SoundSettings settings;
    };
    // A setting the text lacks keeps its default, and a line with an unknown name or without "="
    // is passed over. Spaces around a value are trimmed, and the last line needs no line end.
    const Case cases[] = {
        {"", {true, 70, true}},
        {"Volume=12\r\n", {true, 12, true}},                         // written on another system
        {"Crowd=Off\nSound=Off\n", {false, 70, false}},              // in any order
        {"Colour=Blue\nVolume = 90 \nnothing\n", {true, 90, true}},  // lines of a later version
        {"Volume=0", {true, 0, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSoundSettings(c.text), c.settings) << c.text;
    }
}

TEST(SoundSettings, ABadValueIsNamedWithItsLine)
{
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    // On and Off must match in case, lines count from 1, and nothing may follow the number: 0 and
    // 100 pass elsewhere in these tests, while -1, 101 and 5x are refused.
    const Case cases[] = {
        {"Sound=Yes\n", 1, "'Yes' is not On or Off for Sound"},
        {"Sound=On\nCrowd=on\n", 2, "'on' is not On or Off for Crowd"},
        {"Sound=On\nCrowd=On\nVolume=101\n", 3, "'101' is not a volume from 0 to 100"},
        {"Volume=-1\n", 1, "'-1' is not a volume from 0 to 100"},
        {"Volume=5x\n", 1, "'5x' is not a volume from 0 to 100"},
        {"Volume=\n", 1, "'' is not a volume from 0 to 100"},
    };
    for (const Case& c : cases) {
        try {
            ParseSoundSettings(c.text);
            ADD_FAILURE() << c.text;
        } catch (const Error& error) {
            // The parser gives the bare reason and keeps the line apart; LoadSoundSettings joins
            // both with the path.
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.Line(), c.line) << c.text;
        }
    }
}

TEST(SoundSettings, TheFileKeepsThemBetweenRuns)
{
    const ScratchDir dir;
    // A missing file is not an error: a first run gets the defaults.
    EXPECT_EQ(LoadSoundSettings(dir.Path()), SoundSettings{});
    SaveSoundSettings(dir.Path(), {false, 20, false});
    EXPECT_EQ(ReadFileBytes(dir.Path() / "sound.cfg"), "Sound=Off\nVolume=20\nCrowd=Off\n");
    EXPECT_EQ(LoadSoundSettings(dir.Path()), (SoundSettings{false, 20, false}));
    SaveSoundSettings(dir.Path(), {true, 90, true});
    EXPECT_EQ(LoadSoundSettings(dir.Path()), (SoundSettings{true, 90, true}));
}

TEST(SoundSettings, ErrorsNameTheFile)
{
    const ScratchDir dir;
    const std::string file = (dir.Path() / "sound.cfg").string();

    dir.Write("sound.cfg", "Sound=On\nVolume=loud\n");
    EXPECT_EQ(ErrorOf([&] { LoadSoundSettings(dir.Path()); }),
              "Cannot read the sound settings \"" + file +
                  "\" at line 2: 'loud' is not a volume from 0 to 100");

    // A file far longer than three lines is no file of ours, and is not read whole.
    dir.Write("sound.cfg", std::string(kMaxSoundSettingsBytes + 1, '#'));
    // The text is one byte over the limit. A line without "=" would be passed over by the parser,
    // so it is the length that causes this error.
    EXPECT_EQ(ErrorOf([&] { LoadSoundSettings(dir.Path()); }),
              "Cannot read the sound settings \"" + file +
                  "\": The file is too long for the sound settings");

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(ErrorOf([&] { LoadSoundSettings(dir.Path()); }),
              "Cannot read the sound settings \"" + file + "\": Not a file");

    const std::filesystem::path missing = dir.Path() / "gone";
    // Saving does not create the missing folder. Only the start of the message is compared, which
    // leaves the reason after the path open.
    EXPECT_EQ(
        ErrorOf([&] { SaveSoundSettings(missing, {}); })
            .rfind("Cannot save the sound settings \"" + (missing / "sound.cfg").string() + "\": ",
                   0),
        0u);
}

}  // namespace
}  // namespace tidewick
