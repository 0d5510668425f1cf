#include "core/competition/MatchCheckpoint.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/common/TextFile.h"

namespace tidewick {

namespace {

constexpr int kVersion = 1;
// Far beyond any figure a match reaches; a bound still, so that a damaged file cannot hand the
// engine a sum that overflows on the next ball.
constexpr int kMost = 100000000;

// Texts go one to a line: a byte that would end the line or the file, and the backslash that
// marks such bytes, are written as \xHH.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::string SideKey(int side, std::string_view key)
{
    return std::string(side == kHome ? "home-" : "away-") + std::string(key);
}

std::string PlayerKey(int side, std::string_view key, int player)
{
    return SideKey(side, key) + "-" + IntToText(player);
}

class Writer {
public:
    void Int(std::string_view key, int value, int, int) { Line(key, IntToText(value)); }
    void Unsigned(std::string_view key, std::uint32_t value) { Line(key, IntToText(value)); }
    void Flag(std::string_view key, bool value) { Line(key, value ? "1" : "0"); }
    void Real(std::string_view key, double value) { Line(key, RealText(value)); }
    void Text(std::string_view key, const std::string& value) { Line(key, Escaped(value)); }
    template <std::size_t N>
    void Reals(std::string_view key, const std::array<double, N>& values)
    {
        std::string line;
        for (const double value : values) {
            line += (line.empty() ? "" : " ") + RealText(value);
        }
        Line(key, line);
    }

    LineWriter Out;

private:
    // The shortest text that reads back as the same double.
    static std::string RealText(double value)
    {
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return error == std::errc() ? std::string(buffer, end) : "nan";
    }
    // An empty value leaves the name alone on its line, with no blank after it.
    void Line(std::string_view key, const std::string& value)
    {
        Out.WriteLine(value.empty() ? std::string(key) : std::string(key) + " " + value);
    }
};

class Reader {
public:
    Reader(const std::string& bytes, int firstLine) : lines_(bytes), number_(firstLine - 1) {}

    std::string Next()
    {
        if (lines_.AtEnd()) {
            Fail("the match ends too soon");
        }
        ++number_;
        try {
            return ReadBoundedLine(lines_);
        } catch (const Error& error) {
            Fail(error.Message());
        }
    }

    // What follows `key` and one space on the next line.
    std::string Value(std::string_view key)
    {
        const std::string line = Next();
        if (line == key) {
            return {};
        }
        if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 ||
            line[key.size()] != ' ') {
            Fail("\"" + std::string(key) + "\" expected");
        }
        return line.substr(key.size() + 1);
    }

    void Int(std::string_view key, int& value, int low, int high)
    {
        value = static_cast<int>(Whole(Value(key), low, high));
    }
    void Unsigned(std::string_view key, std::uint32_t& value)
    {
        value = static_cast<std::uint32_t>(Whole(Value(key), 0, UINT32_MAX));
    }
    void Flag(std::string_view key, bool& value) { value = Whole(Value(key), 0, 1) == 1; }
    void Real(std::string_view key, double& value) { value = RealOf(Value(key)); }
    void Text(std::string_view key, std::string& value) { value = Unescaped(Value(key)); }
    template <std::size_t N>
    void Reals(std::string_view key, std::array<double, N>& values)
    {
        const std::string line = Value(key);
        std::size_t pos = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const std::size_t space = std::min(line.find(' ', pos), line.size());
            if (pos > line.size() || (i + 1 < N) != (space < line.size())) {
                Fail("\"" + std::string(key) + "\" does not have " + IntToText(N) + " values");
            }
            values[i] = RealOf(line.substr(pos, space - pos));
            pos = space + 1;
        }
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw Error("line " + IntToText(number_) + ": " + what);
    }

    std::int64_t Whole(const std::string& word, std::int64_t low, std::int64_t high) const
    {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < low ||
            value > high) {
            Fail("'" + Excerpt(word) + "' is not a number from " + IntToText(low) + " to " +
                 IntToText(high));
        }
        return value;
    }

    bool AtEnd() const { return lines_.AtEnd(); }

private:
    double RealOf(const std::string& word) const
    {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
            std::fabs(value) > kMost) {
            Fail("'" + Excerpt(word) + "' is not a number the match can hold");
        }
        return value;
    }

    std::string Unescaped(const std::string& text) const
    {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\') {
                out += text[i];
                continue;
            }
            unsigned value = 0;
            const char* first = text.data() + i + 2;
            if (i + 4 > text.size() || text[i + 1] != 'x' ||
                std::from_chars(first, first + 2, value, 16).ptr != first + 2) {
                Fail("a \\ that is not followed by x and two hexadecimal digits");
            }
            out += static_cast<char>(value);
            i += 3;
        }
        return out;
    }

    LineReader lines_;
    int number_;
};

// Every value of the checkpoint, in the order of the file; the writer and the reader both walk
// this one list, so they cannot drift apart.
template <typename IO, typename Checkpoint>
void Walk(IO& io, Checkpoint& c)
{
    auto& m = c.State;
    io.Int("fixture", c.Fixture, 0, 999);
    io.Int("match-home", c.MatchHome, kHome, kAway);
    io.Unsigned("seed", c.Seed);

    auto& h = m.Header;
    io.Text("home-team", h.FriendlyHomeTeamDisplayed);
    io.Text("away-team", h.FriendlyAwayTeamDisplayed);
    io.Text("match-teams", h.MatchTeams);
    io.Text("weather", h.WeatherDisplayed);
    io.Text("venue", h.VenueDisplayed);
    io.Text("date", h.DateDisplayed);
    io.Text("temperature", h.TempDisplayed);
    io.Text("batbowl", h.Batbowl);
    io.Int("temperature-c", h.TemperatureC, -1000, 1000);
    io.Int("temperature-f", h.TemperatureF, -1000, 1000);
    io.Int("players", m.PlayerCount, 0, 2);
    io.Real("conditions", m.ConditionsFactor);
    io.Real("home-difficulty", m.HomeDifficultyFactor);
    io.Real("away-difficulty", m.AwayDifficultyFactor);
    io.Text("caption", m.Caption);
    io.Int("attendance", m.Attendance, 0, kMost);

    for (int side = kHome; side <= kAway; ++side) {
        auto& squad = m.Squads[static_cast<std::size_t>(side)];
        for (int p = 1; p <= kPlayers; ++p) {
            const auto i = static_cast<std::size_t>(p - 1);
            io.Text(PlayerKey(side, "player", p), squad.PlayerName[i]);
            io.Text(PlayerKey(side, "short", p), squad.ShortName[i]);
            io.Real(PlayerKey(side, "batting", p), squad.BatRating[i]);
            io.Real(PlayerKey(side, "bowling", p), squad.BowlRating[i]);
        }
        io.Text(SideKey(side, "text-colour"), squad.TextColour);
        io.Text(SideKey(side, "back-colour"), squad.BackColour);
        io.Text(SideKey(side, "innings-caption"), m.InningsCaption[static_cast<std::size_t>(side)]);
        for (int p = 1; p <= kPlayers; ++p) {
            io.Text(PlayerKey(side, "name-box", p),
                    m.NameBoxes[static_cast<std::size_t>(side)][static_cast<std::size_t>(p - 1)]);
        }
    }

    io.Int("first-bat", m.FirstBatSide, kHome, kAway);
    io.Int("batting", m.BattingSide, kHome, kAway);
    io.Int("innings-balls", m.InningsBalls, 0, kInningsBalls);
    io.Int("innings-wickets", m.InningsWickets, 0, kPlayers);
    io.Int("innings-total", m.InningsTotal, 0, kMost);
    io.Int("target", m.TargetScore, -kMost, kMost);
    io.Int("strike-rate", m.StrikeRate, -kMost, kMost);
    io.Int("required-rate", m.RequiredStrikeRate, -kMost, kMost);
    io.Int("wickets-in-hand", m.WicketsInHand, -kPlayers, kPlayers);

    io.Int("batsman", m.Batsman, 0, kPlayers);
    io.Int("bowler", m.Bowler, 0, kPlayers);
    io.Int("ball-runs", m.BallRuns, 0, kMost);
    io.Unsigned("press-draw-seed", m.PressDrawSeed);
    io.Int("fielder", m.FielderIndex, 0, kPlayers);
    io.Int("dismissal-kind", m.DismissalKind, 0, 9);
    io.Int("bowled-phrase", m.PhraseDraws.Bowled, 0, 11);
    io.Int("caught-phrase", m.PhraseDraws.Caught, 0, 9);
    io.Int("lbw-phrase", m.PhraseDraws.Lbw, 0, 8);
    io.Int("stumped-phrase", m.PhraseDraws.Stumped, 0, 6);
    io.Int("run-out-phrase", m.PhraseDraws.RunOut, 0, 10);
    io.Flag("wicket-fell", m.WicketFell);

    io.Real("home-bat-aggression", m.HomeBatAggression);
    io.Real("home-bowl-aggression", m.HomeBowlAggression);
    io.Real("away-bat-aggression", m.AwayBatAggression);
    io.Real("away-bowl-aggression", m.AwayBowlAggression);
    io.Real("home-bat-factor", m.HomeBatFactor);
    io.Real("home-bowl-factor", m.HomeBowlFactor);
    io.Real("away-bat-factor", m.AwayBatFactor);
    io.Real("away-bowl-factor", m.AwayBowlFactor);

    for (int side = kHome; side <= kAway; ++side) {
        auto& board = m.Board[static_cast<std::size_t>(side)];
        for (int p = 1; p <= kPlayers; ++p) {
            auto& bat = board.Batting[static_cast<std::size_t>(p - 1)];
            io.Int(PlayerKey(side, "runs", p), bat.Runs, 0, kMost);
            io.Int(PlayerKey(side, "faced", p), bat.Faced, 0, kInningsBalls);
            io.Text(PlayerKey(side, "how-out", p), bat.HowOut);
        }
        for (int p = 3; p <= kPlayers; ++p) {
            auto& bowl = board.Bowling[static_cast<std::size_t>(p - 3)];
            io.Int(PlayerKey(side, "bowler-balls", p), bowl.Balls, 0, kInningsBalls);
            io.Int(PlayerKey(side, "bowler-runs", p), bowl.Runs, 0, kMost);
            io.Int(PlayerKey(side, "bowler-wickets", p), bowl.Wickets, 0, kPlayers);
        }
        io.Int(SideKey(side, "total"), board.Total, 0, kMost);
        io.Int(SideKey(side, "wickets"), board.Wickets, 0, kPlayers);
        io.Int(SideKey(side, "balls"), board.Balls, 0, kInningsBalls);
        io.Int(SideKey(side, "run-rate"), board.RunRate, -kMost, kMost);
        io.Int(SideKey(side, "bat-aggression"), board.BatAgg, -kMost, kMost);
        io.Int(SideKey(side, "bowl-aggression"), board.BowlAgg, -kMost, kMost);
        io.Reals(SideKey(side, "worm"), m.Worm[static_cast<std::size_t>(side)]);
    }
    io.Int("runs-needed", m.RunsNeeded, -kMost, kMost);
    io.Int("run-rate-required", m.RunRateReq, -kMost, kMost);
    io.Flag("chase-won", m.ChaseWon);
    io.Flag("next-ball", m.NextBallEnabled);
    io.Text("commentary-a", m.CommentaryA);
    io.Text("commentary-b", m.CommentaryB);

    auto& t = m.Ticker;
    io.Flag("ticker-shown", t.Shown);
    io.Text("ticker-headline", t.Headline);
    io.Text("ticker-line", t.Line);
    io.Flag("ticker-wicket", t.WicketFell);
    io.Text("ticker-batting-text", t.BattingTextColour);
    io.Text("ticker-batting-back", t.BattingBackColour);
    io.Text("ticker-fielding-text", t.FieldingTextColour);
    io.Text("ticker-fielding-back", t.FieldingBackColour);
    io.Unsigned("ticker-back", c.Ticker.TickerBackColour);
    io.Unsigned("ticker-text", c.Ticker.TickerTextColour);
    io.Unsigned("wicket-back", c.Ticker.WicketBackColour);
    io.Unsigned("wicket-text", c.Ticker.WicketTextColour);
}

// A match still to be played on must be one the engine can bowl the next ball of: the innings
// under way is the batting side's, and it has a batsman and a ball left.
bool PlayableOn(const Match& m)
{
    const SideScoreboard& batting = m.Side(m.BattingSide);
    return m.InningsWickets < kPlayers && m.InningsBalls < kInningsBalls &&
           batting.Wickets == m.InningsWickets && batting.Balls == m.InningsBalls;
}

}  // namespace

std::string CheckpointText(const MatchCheckpoint& checkpoint)
{
    Writer writer;
    writer.Out.WriteLine(kCheckpointHeading);
    writer.Out.WriteLine("version " + IntToText(kVersion));
    Walk(writer, checkpoint);
    writer.Out.WriteLine("end");
    return writer.Out.Bytes();
}

MatchCheckpoint ParseCheckpoint(const std::string& bytes, int firstLine)
{
    Reader reader(bytes, firstLine);
    if (reader.Next() != kCheckpointHeading) {
        reader.Fail("this is not a match in play");
    }
    if (reader.Whole(reader.Value("version"), 0, 1000000) != kVersion) {
        reader.Fail("a version of the match this game does not know");
    }
    MatchCheckpoint checkpoint;
    Walk(reader, checkpoint);
    if (reader.Next() != "end") {
        reader.Fail("\"end\" expected");
    }
    if (checkpoint.State.NextBallEnabled && !PlayableOn(checkpoint.State)) {
        reader.Fail("the innings under way does not agree with its scoreboard");
    }
    return checkpoint;
}

}  // namespace tidewick
