// tidewick-squads: the squad workshop, where a player edits the squad files the game reads and
// tries a side against the others before playing it.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "Version.h"
#include "core/common/Error.h"
#include "core/common/SaveJournal.h"
#include "gui/Prompter.h"
#include "gui/pictures/Pictures.h"
#include "workshop/DataFolders.h"
#include "workshop/WorkshopWindow.h"

namespace {

// Starts the squad workshop: reads the command line, settles the player's data folder and the
// shipped squads' folder, and opens the window on both. Help, version and bad arguments end the
// run early. Otherwise interrupted saves are finished first, then Qt starts, then the folders are
// worked out, and an Error there ends the run before a window exists.
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "usage: tidewick-squads [--data DIR]\n"
    "Edits the squad files of Tidewick 2002 and tries a side against the other nineteen.\n"
    "  --data DIR   the folder of the squad files (default: $XDG_DATA_HOME/tidewick2002,\n"
    "               else ~/.local/share/tidewick2002)\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

struct Arguments {
    std::optional<std::filesystem::path> Data;
    bool Help = false;
    bool Version = false;
};

// Read before the window system is asked for, so --help and --version answer without a display.
std::optional<Arguments> ParseArguments(int argc, char* argv[])
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            arguments.Help = true;
        } else if (argument == "--version") {
            arguments.Version = true;
        } else if (argument == "--data" && i + 1 < argc) {
            // Takes the next word whatever it is, so "--data --help" names a folder called
            // "--help"; given twice, the later folder wins. With "--data" as the last word there
            // is nothing to take, and it is refused below.
            arguments.Data = argv[++i];
        } else {
            std::fprintf(stderr, "tidewick-squads: unknown argument '%s'\n", argv[i]);
            return std::nullopt;
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto arguments = ParseArguments(argc, argv);
    // Help wins over --version when both are given. Asked for, the text goes to stdout with exit
    // code 0; after a refused argument it goes to stderr with 2.
    if (!arguments || arguments->Help) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), arguments ? stdout : stderr);
        return arguments ? 0 : kExitUsage;
    }
    if (arguments->Version) {
        std::printf("tidewick-squads %.*s\n", static_cast<int>(tidewick::kVersion.size()),
                    tidewick::kVersion.data());
        return 0;
    }

    // A save a kill cut short is finished before any file is read.
    tidewick::FinishInterruptedSaves(stderr, "tidewick-squads");
    // Qt sees the arguments after ParseArguments has accepted them all, so Qt's own options, such
    // as -platform, are refused before this point.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tidewick-squads"));
    QApplication::setDesktopFileName(QStringLiteral(TIDEWICK_SQUADS_DESKTOP_ID));
    // applicationDirPath() needs the QApplication to exist already.
    const auto shipped =
        tidewick::workshop::ShippedSquadFolder(QApplication::applicationDirPath().toStdString(),
                                               TIDEWICK_INSTALLED_SQUADS, TIDEWICK_SOURCE_SQUADS);
    std::filesystem::path dataFolder;
    try {
        dataFolder = tidewick::workshop::PlayerDataFolder(
            arguments->Data, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        tidewick::workshop::RefuseShippedFolder(dataFolder, shipped);
    } catch (const tidewick::Error& e) {
        std::fprintf(stderr, "tidewick-squads: %s\n", e.Message().c_str());
        return 1;
    }

    tidewick::InstallFontSubstitutions();
    QApplication::setWindowIcon(tidewick::AppIcon());
    tidewick::QtPrompter prompter;
    // Locals are destroyed in reverse order: the window goes first, then this, then the prompter
    // it was given.
    const tidewick::PrompterInstalled asking(prompter);
    tidewick::workshop::WorkshopWindow window(dataFolder, shipped);
    window.show();
    return QApplication::exec();
}
