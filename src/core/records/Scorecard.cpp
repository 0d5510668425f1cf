/*
 * Turns a match's current fields into a plain-text scorecard and saves it under a name the player
 * chose. ScorecardText passes one LineWriter through the header, then through a batting card and
 * the opposing bowling card for each side, so the order of calls is the order on the page. Nothing
 * is kept between calls and the match is only read. Exporting settles the path first, so an
 * unusable name raises its Error before any file is written.
 */
#include "core/records/Scorecard.h"

#include <algorithm>
#include <cctype>

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/records/NameBoxes.h"

namespace tidewick {

namespace {

// Where each bowler of the fielding side first comes on: player 5 opens, player 4 takes the
// second over, player 3 the eighth.
constexpr int kBallsBeforePlayer4 = 8;
// Seven overs of eight balls: the 57th ball is the first that brings player 3 on.
constexpr int kBallsBeforePlayer3 = 56;

void WriteHeader(LineWriter& out, const Match& match)
{
    const MatchHeader& header = match.Header;
    out.WriteLine("Tidewick 2002 Scorecard");
    out.WriteLine("==================");
    out.WriteLine("");
    out.WriteLine(match.Caption);
    out.WriteLine("");
    out.WriteLine("Weather: " + header.WeatherDisplayed + ", Date: " + header.DateDisplayed +
                  ", Temperature: " + header.TempDisplayed);
    out.WriteLine("");
}

std::string BatsmanLine(const Match& match, int side, int player)
{
    const BattingFigures& batsman = match.Side(side).Batsman(player);
    return NameBox(match, side, player) + " " + batsman.HowOut + " " + IntToText(batsman.Runs) +
           " (" + IntToText(batsman.Faced) + ")";
}

std::string BowlerLine(const Match& match, int side, int player)
{
    const BowlingFigures& bowler = match.Side(side).Bowler(player);
    return NameBox(match, side, player) + " " + IntToText(bowler.Wickets) + "/" +
           IntToText(bowler.Runs) + " off " + IntToText(bowler.Balls) + " balls";
}

// Batsman k comes in at the (k-1)th wicket; one who never came in has no how-out text.
bool BatsmanShown(const SideScoreboard& board, int player)
{
    // Player 3, for example, needs at least two wickets down as well as a how-out text; the opener
    // is listed even before a ball is bowled.
    return player == 1 || (board.Wickets > player - 2 && !board.Batsman(player).HowOut.empty());
}

void WriteBattingCard(LineWriter& out, const Match& match, int side)
{
    const SideScoreboard& board = match.Side(side);
    out.WriteLine(match.InningsCaption[static_cast<std::size_t>(side)]);
    out.WriteLine("");
    for (int player = 1; player <= kPlayers; ++player) {
        if (BatsmanShown(board, player)) {
            out.WriteLine(BatsmanLine(match, side, player));
        }
    }
    out.WriteLine("");
    out.WriteLine("Total (For " + IntToText(board.Wickets) + " Wickets, " + IntToText(board.Balls) +
                  " Balls) " + IntToText(board.Total));
    out.WriteLine("Strike Rate: " + IntToText(board.RunRate));
    out.WriteLine("");
}

void WriteBowlingCard(LineWriter& out, const Match& match, int battingSide)
{
    const int fielding = Other(battingSide);
    // The balls the batting side has faced are those the fielding side has bowled, so this count
    // tells which bowlers have come on.
    const int balls = match.Side(battingSide).Balls;
    out.WriteLine(BowlerLine(match, fielding, 5));
    // Until the ninth ball player 4's line is left blank, which keeps its place on the card;
    // player 3's line is left out altogether.
    out.WriteLine(balls > kBallsBeforePlayer4 ? BowlerLine(match, fielding, 4) : "");
    if (balls > kBallsBeforePlayer3) {
        out.WriteLine(BowlerLine(match, fielding, 3));
    }
    out.WriteLine("");
}

}  // namespace

std::string ScorecardText(const Match& match)
{
    LineWriter out;
    WriteHeader(out, match);
    for (const int side : {match.FirstBatSide, Other(match.FirstBatSide)}) {
        WriteBattingCard(out, match, side);
        WriteBowlingCard(out, match, side);
    }
    out.Write(match.CommentaryB);
    return out.Bytes();
}

std::string SuggestedScorecardName(const Match& match)
{
    return match.Header.FriendlyHomeTeamDisplayed + " v " + match.Header.FriendlyAwayTeamDisplayed;
}

std::filesystem::path ScorecardFilePath(const std::filesystem::path& chosen)
{
    // A name that is only a folder would become a hidden ".txt" file inside it.
    if (!chosen.has_filename()) {
        throw Error(std::string(messages::InvalidFilename));
    }
    // A name typed with its ".txt" already (in any case) is the file the player means.
    std::string extension = chosen.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".txt") {
        return chosen;
    }
    std::filesystem::path file = chosen;
    // Appending keeps dots within the name: "final.v2" becomes "final.v2.txt", where
    // replace_extension would give "final.txt".
    file += ".txt";
    return file;
}

std::filesystem::path ExportScorecardFile(const Match& match, const std::filesystem::path& chosen,
                                          ByteSink* sink)
{
    // The path returned can differ from the one chosen, so a caller that reports or reopens the
    // file needs this one.
    const std::filesystem::path file = ScorecardFilePath(chosen);
    WriteFileAtomically(file, ScorecardText(match), sink);
    return file;
}

}  // namespace tidewick
