#include "CommandLine.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "Version.h"

namespace tidewick {

namespace {

constexpr std::string_view kHelp =
    "usage: tidewick [--help | --version]\n"
    "Tidewick 2002: friendly cricket matches between twenty national sides.\n"
    "The game reads the squad files and records.cfg from the folder it starts in,\n"
    "and writes records.cfg back there when it ends.\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

int Print(std::string_view text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            return Print(kHelp);
        }
        if (argument == "--version") {
            return Print("tidewick " + std::string(kVersion) + "\n");
        }
    }
    return std::nullopt;
}

}  // namespace tidewick
