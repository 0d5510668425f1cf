/*
 * Writes a part-played match as text to follow a file's own, finds it there again, and checks that
 * it still belongs to the fixture the file expects. KeptBlockAt cuts the block out and
 * ReadKeptCheckpoint parses it; ReadKeptOrLetGo wraps the caller's reading, so that damage costs
 * the match and not the file.
 */
#include "core/competition/KeptMatch.h"

#include <algorithm>
#include <utility>

#include "core/common/Backups.h"
#include "core/common/Error.h"
#include "core/common/TextFile.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

std::string KeptMatchText(const MatchCheckpoint& checkpoint, std::string_view leadLine)
{
    LineWriter out;
    if (!leadLine.empty()) {
        out.WriteLine(leadLine);
    }
    out.Write(CheckpointText(checkpoint));
    return out.Bytes();
}

KeptBlock KeptBlockAt(const std::string& fileBytes, std::size_t at)
{
    // substr throws when it starts past the end, so an `at` beyond the file is pulled back and
    // gives an empty block.
    at = std::min(at, fileBytes.size());
    KeptBlock block;
    block.Bytes = fileBytes.substr(at);
    // Every line the game writes ends in CR LF; a line of its own before this one is counted by
    // its CR.
    block.FirstLine =
        1 + static_cast<int>(std::count(fileBytes.begin(),
                                        fileBytes.begin() + static_cast<std::ptrdiff_t>(at), '\r'));
    // For a file "a", "b" and then the block, two CRs stand before it, so FirstLine is 3.
    return block;
}

MatchCheckpoint ReadKeptCheckpoint(const KeptBlock& block, std::size_t offset, int linesBefore)
{
    return ParseCheckpoint(block.Bytes.substr(std::min(offset, block.Bytes.size())),
                           block.FirstLine + linesBefore);
}

std::optional<std::string> NotResumable(const MatchCheckpoint& kept,
                                        const ExpectedFixture& expected)
{
    // Without a fixture there are no sides to compare, so the file's own reason is the answer.
    if (expected.Next == nullptr) {
        return expected.NotNext;
    }
    const Fixture& f = *expected.Next;
    const auto team = [&f](int side) {
        return std::string(
            TeamList[static_cast<std::size_t>(f.Teams[static_cast<std::size_t>(side)])]);
    };
    // The names are compared the way round the match has them: the right two sides with home and
    // away changed over are refused too.
    if (kept.State.Header.FriendlyHomeTeamDisplayed != team(kept.MatchHome) ||
        kept.State.Header.FriendlyAwayTeamDisplayed != team(Other(kept.MatchHome))) {
        return expected.NotItsSides;
    }
    return std::nullopt;
}

std::string ReadKeptOrLetGo(const KeptMatchFile& file, const std::string& bytes,
                            const std::function<void()>& read,
                            const std::function<void()>& writeWithout)
{
    std::string why;
    try {
        read();
        return std::string();
    } catch (const Error& damaged) {
        // Only an Error counts as damage; any other exception passes through and the file is not
        // touched.
        why = damaged.Message();
    }
    const std::string what = "The match kept in the " + std::string(file.Kind) + " " +
                             file.File.string() + " cannot be resumed (" + why + ")";
    // The backup comes before writeWithout, which replaces the only copy of the match. If it
    // fails, the return below skips the rewriting.
    try {
        KeepBackup(file.File, bytes);
    } catch (const Error&) {
        return what + "; it could not be copied to " + file.Backup.string() +
               ", so the file is left as it is";
    }
    writeWithout();
    return what + "; the file is kept as " + file.Backup.string() +
           " and the match is to be played again from its start";
}

}  // namespace tidewick
