#include "app/base/RecordsSaving.h"

#include <cstdio>
#include <string>

#include "app/base/AppState.h"
#include "core/common/Error.h"
#include "gui/ErrorBox.h"

namespace tidewick {

void SaveRecordsNow(QWidget* parent, AppState& state)
{
    if (!state.EndingUnattended) {
        SaveWithRetry(parent, [&state] { state.Keeper.Save(); });
        return;
    }
    try {
        state.Keeper.Save();
    } catch (const Error& error) {
        const std::string text = "tidewick: " + ErrorBoxText(error.Message()) + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

}  // namespace tidewick
