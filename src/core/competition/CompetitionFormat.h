#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidewick {

class Competition;
struct CompetitionSetup;
struct Fixture;

// What a format is, in the words and numbers the window, the simulator, the file's checks, the
// accessibility table and the guide all read: declared once, with the format's own object.
struct FormatRules {
    std::string_view Key;   // as the simulator and the file name it
    std::string_view Name;  // as the windows show it
    int MinSides = 2;
    int MaxSides = 20;
    // The options a new one takes: the league's legs, the series' length; and whether its sides
    // are chosen or are every side in the list.
    bool TakesLegs = false;
    bool TakesBestOf = false;
    bool EverySide = false;
    // Its sides when none are chosen: the first this many in the list.
    int DefaultSides = 20;
    // Whether the draw may be made again before the first match.
    bool Redrawable = false;
    // Whether every result is listed beside the tables, not only the knock-out ties'.
    bool ListsEveryResult = false;
    // Whether it has knock-out ties, and where sides come into them from outside the ties:
    // straight from the draw, or from a table's places.
    bool KnockOuts = false;
    bool DrawnIntoKnockOuts = false;
    bool TablesIntoKnockOuts = false;
    // Whether it may end with matches left unplayed, once they cannot change who wins.
    bool ClosesEarly = false;
    // The guide's row for it: who plays, and how it goes.
    std::string_view GuideSides;
    std::string_view GuideHow;
};

// What a format's draw makes before its fixtures are laid out: the sides of each table, and the
// order a bracket is filled in.
struct FormatDraw {
    std::vector<std::vector<int>> Tables;
    std::vector<int> Order;
};

// The competition's shuffle, drawn from its clock.
using Shuffle = std::function<std::vector<int>(std::vector<int>)>;

// One format of competition: its declaration and every rule that differs from one format to
// the next. A competition holds the setup, the clock, the fixtures and their results, and asks
// its format the rest.
class CompetitionFormat {
public:
    constexpr explicit CompetitionFormat(const FormatRules& rules) : rules_(rules) {}
    CompetitionFormat(const CompetitionFormat&) = delete;
    CompetitionFormat& operator=(const CompetitionFormat&) = delete;
    virtual ~CompetitionFormat() = default;

    const FormatRules& Rules() const { return rules_; }

    // The set-up's options beyond its sides, refused in the game's words (a tidewick::Error).
    virtual void CheckOptions(const CompetitionSetup& setup) const;
    // The tables and the bracket's order, drawn with `shuffle`. The draw of the lots comes after
    // this, so a format draws here only what must be drawn before them.
    virtual FormatDraw Draw(const CompetitionSetup& setup, const Shuffle& shuffle) const = 0;
    // Every fixture, in the order they are listed; sides from outside a table or a tie are named
    // by the entrants the competition resolves as results come in.
    virtual std::vector<Fixture> LayOut(const CompetitionSetup& setup,
                                        const FormatDraw& drawn) const = 0;
    // The champion of a finished competition; none when it ends level.
    virtual std::optional<int> Champion(const Competition& competition) const = 0;
    // The ready fixtures that can no longer change the outcome, after each result.
    virtual std::vector<int> NoLongerNeeded(const Competition& competition) const;
    virtual std::string TableName(const Competition& competition, int table) const;

    // The line the window shows beside the tables; empty when the tables say it all.
    virtual std::string StandingLine(const Competition& competition) const;
    // The running score the simulator prints under the results; empty as a rule.
    virtual std::string ScoreLine(const Competition& competition) const;
    // How a finished competition ended, for the window: "India win the World Cup".
    virtual std::string OutcomeLine(const Competition& competition) const;
    // A finished competition with no champion, as the window and the simulator say it.
    virtual std::string_view DrawnCaption() const { return {}; }
    virtual std::string_view DrawnSummary() const { return {}; }

    // For the checks of a competition read from a file: how many fixtures these sides have,
    // whether the tables share the sides out as this format draws them, and how often two sides
    // of a table meet.
    virtual int FixtureCount(const CompetitionSetup& setup) const = 0;
    virtual bool TablesFit(const CompetitionSetup& setup,
                           const std::vector<std::vector<int>>& tables) const = 0;
    virtual int Meetings(const CompetitionSetup& setup) const;
    // A contradiction only this format can see, in words for the error; none when it stands.
    virtual std::optional<std::string> Contradiction(const Competition& competition) const;

private:
    FormatRules rules_;
};

// The formats in the order the window lists them: the game's own, then any added.
const std::vector<const CompetitionFormat*>& Formats();
const CompetitionFormat* FormatOfKey(std::string_view key);

// "World Cup, League, Knock-out Cup or Series", as the windows name them;
// "world-cup, league, cup or series", as the simulator takes them.
std::string FormatNamesList();
std::string FormatKeysList();

// A format beside the game's own for as long as this lives: how a format made elsewhere (a test's)
// is played through the same windows, files and simulator.
class AddedFormat {
public:
    explicit AddedFormat(const CompetitionFormat& format);
    AddedFormat(const AddedFormat&) = delete;
    AddedFormat& operator=(const AddedFormat&) = delete;
    ~AddedFormat();

private:
    const CompetitionFormat& format_;
};

}  // namespace tidewick
