#include "app/GameSession.h"

#include <cstdio>
#include <string>

#include "app/base/AppState.h"
#include "core/common/Error.h"
#include "gui/ErrorBox.h"

namespace tidewick {

void GameSession::Start(const std::filesystem::path& startupDir)
{
    RunHandler(nullptr, [&] { state_.Keeper.LoadAtStart(startupDir); });
}

void GameSession::End(QWidget* window)
{
    if (ended_) {
        return;
    }
    ended_ = true;
    Save(window);
}

void GameSession::SaveForSessionManager()
{
    const bool attended = !unattended_;
    unattended_ = true;
    Save(nullptr);
    unattended_ = !attended;
}

bool GameSession::MatchClosed(const Match& match)
{
    return state_.Keeper.MatchClosed(match);
}

// Ending unattended, the end saves it anyway, with nobody to answer a box before then.
void GameSession::RecordSet(QWidget* window)
{
    if (!unattended_) {
        Save(window);
    }
}

void GameSession::Save(QWidget* window)
{
    if (!unattended_) {
        SaveWithRetry(window, [this] { state_.Keeper.Save(); });
        return;
    }
    try {
        state_.Keeper.Save();
    } catch (const Error& error) {
        const std::string text = "tidewick: " + ErrorBoxText(error.Message()) + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

}  // namespace tidewick
