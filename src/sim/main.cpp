// tidewick-sim: plays friendlies headless, exactly as the game would with nobody at the keyboard
// but the "&Next Ball" button, on a clock of its own so that every run can be repeated.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "common/Error.h"
#include "sim/MatchKeeper.h"
#include "sim/SimReport.h"
#include "sim/SimSettings.h"
#include "sim/Simulator.h"

namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

int Run(const tidewick::sim::SimSettings& settings)
{
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

    tidewick::SystemClock now;
    const std::uint32_t firstPress = settings.ClockMs ? *settings.ClockMs : now.MillisecondsOfDay();
    tidewick::sim::Simulator simulator(settings, firstPress, settings.Log ? stdout : nullptr);
    tidewick::sim::MatchKeeper keeper(settings, stderr);
    try {
        for (std::uint64_t i = 0; i < settings.Matches; ++i) {
            simulator.PlayMatch();
            keeper.MatchClosed(simulator.LastMatch(), i + 1);
        }
    } catch (const tidewick::Error& e) {
        std::fflush(stdout);
        const std::string text = tidewick::ErrorBoxText(e.Message()) + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
        keeper.Finish();  // the matches already played still count
        return kExitError;
    }
    keeper.Finish();
    const std::string summary = tidewick::sim::SummaryText(simulator.Totals());
    std::fwrite(summary.data(), 1, summary.size(), stdout);
    return std::fflush(stdout) == 0 && !keeper.WriteFailed() ? 0 : kExitError;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    tidewick::sim::SimSettings settings;
    try {
        settings = tidewick::sim::ParseArguments(arguments);
    } catch (const tidewick::sim::UsageError& e) {
        std::fprintf(stderr, "tidewick-sim: %s\n%.*s", e.Message.c_str(),
                     static_cast<int>(tidewick::sim::UsageText().size()),
                     tidewick::sim::UsageText().data());
        return kExitUsage;
    }
    if (settings.Help) {
        std::fwrite(tidewick::sim::UsageText().data(), 1, tidewick::sim::UsageText().size(),
                    stdout);
        return 0;
    }
    if (settings.Version) {
        std::printf("tidewick-sim %.*s\n", static_cast<int>(tidewick::kVersion.size()),
                    tidewick::kVersion.data());
        return 0;
    }
    return Run(settings);
}
