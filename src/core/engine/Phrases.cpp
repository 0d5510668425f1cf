/*
 * Turns the result of a ball into a line of commentary. Patterns with one-letter placeholders sit
 * in constant tables, chosen by the runs scored or by the kind of dismissal. The index a caller
 * passes must lie below the count for the same runs or kind, which RunsPhraseCount in the header
 * or DismissalPhraseCount gives. RunsPhrase and DismissalPhrase then both go through Pick, which
 * checks the index, and Fill, which copies the pattern with the names put in. No state is kept
 * between calls, so the same arguments give the same text.
 */
#include "core/engine/Phrases.h"

#include <array>
#include <span>
#include <stdexcept>

namespace tidewick {

namespace {

// {B} batsman, {W} bowler, {F} fielder, {K} wicket-keeper. The odd spellings, double spaces and
// trailing spaces are the commentators' own and stay as they are.
constexpr std::array<std::string_view, 20> kOnePhrases = {
    "{B} flicks it off his pads for one",
    "Edged past the keeper by {B} for one",
    "Controlled push down through gully for one",
    "{B} connects well with a pull but stopped for a single",
    "{B} edges... the keeper can't get to it. Single",
    "Driven back past the bowler for one",
    "Lofted on drive from {B} over the fielders for one",
    "{B} doesn't connect but his shot evades the field",
    "A great stop denies {B} more than one",
    "{B} guides the ball through the leg side for one",
    "{B} grabs a quick single to point",
    "{W} attempts a quick ct & bowled but fumbles. Single",
    "{B} strokes the ball to mid on for one",
    "{B} times it nicely and gets a single to mid off",
    "{B} gets a comfortable single to deep square leg",
    "{B} scores a quick single to mid off",
    "Diving stop on the ropes keeps {B} down to one",
    "{B} gains a single after a fumble at point",
    "{B} gets a quick single to square leg",
    "Reflex stop from the bowler but {B} still gets one",
};
// A phrase's position is its index, so inserting or reordering entries changes which text a given
// draw produces. The declared size matters too: with fewer strings than the size the array still
// compiles and ends in empty views, which would show as blank commentary.
constexpr std::array<std::string_view, 15> kTwoPhrases = {
    "{B} drives the ball to long off for two",
    "Strong hook shot by {B} for two",
    "Well hit square cut through gully for two runs",
    "{B} times an on drive nicely for two",
    "{B} edges it, but past the keeper for two",
    "Driven back past the bowler for two runs",
    "{B} whips it through the leg side for two",
    "{B} connects nicely, timing it through mid-on for two",
    "A great stop denies {B} more than two",
    "{B} guides the ball through the leg side for two",
    "{B} chalks up two runs to long on",
    "{W} misfields and {B} gets two",
    "{B} times the ball well to deep cover point for two",
    "{B} times it nicely and gets two to long on",
    "{B} forces two to deep square leg. Great running!",
};
// The tables for three, four and six mention only {B}; the bowler's name appears in the runs
// phrases for one and two alone.
constexpr std::array<std::string_view, 10> kThreePhrases = {
    "{B} drives it long on and forces three",
    "Great timing shown by {B}, three runs",
    "Super timing, push shot through the covers for three",
    "{B} times a hook perfectly and gets three",
    "{B} flicks it past the keeper for three runs",
    "Driven firmly past mid on for three by {B}",
    "Lofted on drive from {B} over the fielders for three",
    "{B} connects beautifully towards mid off for three",
    "A misfield, and {B} gets three",
    "{B} flicks it off his legs and gets three past square leg",
};
constexpr std::array<std::string_view, 10> kFourPhrases = {
    "{B} drives it confidently to the boundary",
    "Crahsed through the outfield by {B} for four",
    "Stunning timing through the covers. Four runs",
    "{B} connects superbly with a vicious hook. Four",
    "{B} edges it, but it makes the boundary and it's four",
    "Driven strongly past mid on for four",
    "Lofted straight drive from {B} evades the field. Four",
    "{B} gets on to it early and whips it for four past point",
    "A shocking misfield, {B} is surprised to pick up four",
    "{B} smashes it past square leg for four runs",
};
// Some entries here hold no placeholder at all, and Fill then copies the whole pattern in one
// step.
constexpr std::array<std::string_view, 6> kSixPhrases = {
    "{B} comes down the pitch and lashes a straight six",
    "Massive edge from {B}... it's gone for six!",
    "Brilliantly timed hook shot. A Comprehensive six!",
    "{B} smashes an on drive over the fielders for six",
    "{B} gets his foot to the pitch and whips a pull for six",
    "Takes one step back to the short ball and thrashes a hook for six",
};
// Dismissal kinds 1, 2 and 3 all read this table, through DismissalDraws::Bowled.
constexpr std::array<std::string_view, 12> kBowledPhrases = {
    "{B} was completely beaten by that delivery, and was bowled by {W}",
    "{B} left a huge gap between bat and pad, and was clean bowled by {W}",
    "{B} attempted a huge hit down the ground, and missed the ball completely",
    "{B} edged that one onto his stumps off the bowling of {W}",
    "{B} seemed to be caught in two minds there, and was bowled by {W}",
    "{B} attempted the cover drive off {W}- He was nowhere near it",
    "{B} played all round that ball from {W}",
    "{B} is clean bowled by {W}",
    "{B} was unlucky to be bowled by a beauty from {W}",
    "{B} edged that one onto his pads, and it trickled onto his stumps",
    "{B} attempted to leave the ball and was bowled off stump by {W}",
    "{B} lost that one, as it was tossed up into the sun by {W}",
};
// Dismissal kinds 4, 5 and 6 all read this table, through DismissalDraws::Caught. The fielder's
// name has to be set for these and for the run-out phrases; the other tables don't use it.
constexpr std::array<std::string_view, 10> kCaughtPhrases = {
    "{B} spooned a catch up to {F}",
    "{B} gifts a wicket to {W} - easy catch for {F}",
    "{B} fell to a superb catch by {F}",
    "{B} seemed amazed that {F} held on to that - fine catch ",
    "{B} dollied an easy catch to {F}",
    "{B} looks disappointed to have been caught out.  Good catch {F}",
    "{B} is out after a running catch by {F}",
    "{B} is caught bat-pad, close in by {F}",
    "{B} attempts a huge hit... and is caught on the boundary by {F}",
    "{B} mistimes his shot, and offers the catch to {F}",
};
constexpr std::array<std::string_view, 9> kLbwPhrases = {
    "{B} is trapped plumb in front by {W}",
    "{B} offers no shot, and is caught LBW by {W}",
    "{B} has been given out by a very poor decision by the Indian umpire",
    "{B} may have been hit outside the line, but has been given out LBW anyway",
    "{B} has been the subject of an awful umpiring decision.  Wicket to {W}",
    "{B} is out LBW.  Probably the correct decision. {W} agrees",
    "{B} had no answer to a wicked delivery from {W} LBW",
    "{B} was caught in two minds, and is out LBW off the bowling of {W}",
    "{B} rocks onto the back foot and is caught LBW by {W}",
};
// The only table that uses {K}, so PhraseNames::Keeper matters for dismissal kind 8 alone.
constexpr std::array<std::string_view, 7> kStumpedPhrases = {
    "{B} charges down the pitch and is stumped by {K}",
    "{B} was only just out, stumped by {K}",
    "{B} wanted to get the run rate going, but only succeeded in being stumped",
    "{B} is out stumped.  It looked close.",
    "{B} fell over after playing his shot, and was stumped by {K}",
    "{B} went on a suicidal charge, and was out stumped by {K}",
    "{B} missed the ball completely and was stumped by {K}",
};
constexpr std::array<std::string_view, 11> kRunOutPhrases = {
    "{B} falls over and is stranded down the pitch by a throw from {F}",
    "{B} is caught in two minds and is run out by a throw from {F}",
    "{B} hits the ball against {F} and is caught out of his ground",
    "{B} attempts a risky single... and doesn't make it. Run out by {F}",
    "{B} plays a great shot, but magnificent fielding by {F} - run out ",
    "{B} tries a suicidal quick run, and was well out of his crease. Run out by {F}",
    "{B} could be run out here ... It's going to be close ... the video umpire gives it",
    "{B} wanted to keep the scoreboard ticking, but was caught out by a throw from {F}",
    "{B} thinks about a run, but doesn't make it.  Good work by {F}",
    "{B} Suffered an injury halfway down the pitch, and was run out easily by {F}",
    "{B} Is just too slow to make that run. No chance. Run out by {F}",
};

// Maps a placeholder letter to a name. The result is a view of the caller's text, which has to
// stay alive until Fill has copied it.
std::string_view NameFor(char placeholder, const PhraseNames& names)
{
    switch (placeholder) {
        case 'B':
            return names.Batsman;
        case 'W':
            return names.Bowler;
        case 'F':
            return names.Fielder;
        case 'K':
            return names.Keeper;
        default:
            // A wrong letter in a table isn't noticed when the program compiles; it throws here
            // the first time that phrase is filled.
            throw std::logic_error("unknown phrase placeholder");
    }
}

// Copies the pattern from left to right, replacing each placeholder with its name. In "A misfield,
// and {B} gets three" the brace is at 16, so characters 0 to 15 are copied, then the batsman's
// name, and the scan goes on at 19. Inserted names are not scanned again, so a brace inside a name
// stays as it is.
std::string Fill(std::string_view pattern, const PhraseNames& names)
{
    std::string text;
    // The extra 32 characters are room for the names, to spare reallocations; longer names still
    // fit, because the string grows.
    text.reserve(pattern.size() + 32);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        // No placeholder is left, so the rest of the pattern is copied and the loop ends.
        if (open == std::string_view::npos) {
            text.append(pattern.substr(i));
            break;
        }
        text.append(pattern.substr(i, open - i));
        text.append(NameFor(pattern[open + 1], names));
        // Skips the opening brace, the letter and the closing brace. This relies on every
        // placeholder being exactly one letter between braces; a longer one would leave part of
        // itself in the text.
        i = open + 3;
    }
    return text;
}

// Gives a view of the table for a runs value. 0, 5 and any other number without phrases give an
// empty span, which makes Pick reject every index.
constexpr std::span<const std::string_view> RunsTable(int runs)
{
    switch (runs) {
        case 1:
            return kOnePhrases;
        case 2:
            return kTwoPhrases;
        case 3:
            return kThreePhrases;
        case 4:
            return kFourPhrases;
        case 6:
            return kSixPhrases;
        default:
            return {};
    }
}

// Compares each table's size with RunsPhraseCount while compiling. The counts live in the header
// and the tables here, so a phrase added in one place only stops the build.
constexpr bool CountsMatchTables()
{
    // Runs from -1 to 8, one step beyond the count array at both ends, so that numbers outside it
    // are also shown to give 0 on both sides. For -1 the conversion to unsigned gives a huge
    // index, which RunsPhraseCount turns into the last entry, 0.
    for (int runs = -1; runs <= static_cast<int>(kRunsPhraseCounts.size()); ++runs) {
        if (RunsTable(runs).size() != static_cast<std::size_t>(RunsPhraseCount(runs))) {
            return false;
        }
    }
    return true;
}
static_assert(CountsMatchTables(), "kRunsPhraseCounts must give the size of each runs table");

// Looks up one pattern and throws instead of reading outside the table. With the 15 phrases for
// two, indexes 0 to 14 are accepted and 15 throws.
std::string_view Pick(std::span<const std::string_view> table, int index)
{
    // The negative test has to come first, since the cast would turn -1 into a very large number.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        throw std::out_of_range("phrase index out of range");
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

// Throws std::out_of_range when `runs` has no phrases, whatever the index, so callers need a
// RunsPhraseCount above 0 before they call.
std::string RunsPhrase(int runs, int index, const PhraseNames& names)
{
    return Fill(Pick(RunsTable(runs), index), names);
}

// Must group the kinds exactly as DismissalPhrase does, because an index drawn below this count is
// later used in the table chosen there. For example, kinds 1 to 3 give 12 and kind 9 gives 11.
int DismissalPhraseCount(int kind)
{
    if (kind >= 1 && kind <= 3) {
        return static_cast<int>(kBowledPhrases.size());
    }
    if (kind >= 4 && kind <= 6) {
        return static_cast<int>(kCaughtPhrases.size());
    }
    switch (kind) {
        case 7:
            return static_cast<int>(kLbwPhrases.size());
        case 8:
            return static_cast<int>(kStumpedPhrases.size());
        case 9:
            return static_cast<int>(kRunOutPhrases.size());
        default:
            // An unknown kind has no phrases, so a loop up to this count does nothing, whereas
            // DismissalPhrase throws for the same kind.
            return 0;
    }
}

// Reads only the draw that belongs to the kind and ignores the others. Kind 2 with Bowled at 7
// gives "{B} is clean bowled by {W}" with the names filled in, whatever Caught or RunOut hold. An
// index out of range therefore shows up only when its own kind is asked for.
std::string DismissalPhrase(int kind, const DismissalDraws& draws, const PhraseNames& names)
{
    if (kind >= 1 && kind <= 3) {
        return Fill(Pick(kBowledPhrases, draws.Bowled), names);
    }
    if (kind >= 4 && kind <= 6) {
        return Fill(Pick(kCaughtPhrases, draws.Caught), names);
    }
    switch (kind) {
        case 7:
            return Fill(Pick(kLbwPhrases, draws.Lbw), names);
        case 8:
            return Fill(Pick(kStumpedPhrases, draws.Stumped), names);
        case 9:
            return Fill(Pick(kRunOutPhrases, draws.RunOut), names);
        default:
            throw std::out_of_range("no such dismissal kind");
    }
}

}  // namespace tidewick
