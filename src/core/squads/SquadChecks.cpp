#include "core/squads/SquadChecks.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/engine/Match.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = 26;

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& c)
{
    return 0.2126 * Linear(c.Red) + 0.7152 * Linear(c.Green) + 0.0722 * Linear(c.Blue);
}

void Note(std::string& slot, const std::string& text)
{
    if (slot.empty()) {
        slot = text;
    }
}

// A CR would end the line early and a Ctrl-Z the whole file: every value after it would move.
void CheckLineBreaks(const SquadDraft& draft, SquadCheck& check)
{
    for (std::size_t line = 0; line < kSquadLines; ++line) {
        if (draft.Line(line).find_first_of(std::string{kCarriageReturn, kCtrlZ}) !=
            std::string::npos) {
            Note(check.Errors[line], "A line break or Ctrl-Z would cut the file here");
        }
    }
}

// A rating as the player would write it: the shortest decimal that reads back the same.
std::string RatingText(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// What a rating line that is no number should tell the player, who may never have met the game's
// own words for it.
std::string NotANumber(const std::string& text)
{
    if (text.find_first_not_of(' ') == std::string::npos) {
        return "A rating is needed here, such as 12 or 15.5";
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (errno == ERANGE && std::isinf(value)) {
        return "'" + text + "' is too large a number for the game";
    }
    return "'" + text + "' is not a number: write a rating such as 12 or 15.5";
}

void CheckRatings(const SquadDraft& draft, SquadCheck& check,
                  const std::optional<RatingRanges>& usual)
{
    for (int player = 1; player <= kPlayers; ++player) {
        const std::array<std::pair<std::size_t, const char*>, 2> lines{
            {{BatRatingLine(player), "batting"}, {BowlRatingLine(player), "bowling"}}};
        for (const auto& [line, kind] : lines) {
            double rating = 0;
            try {
                rating = TextToReal(draft.Line(line));
            } catch (const Error&) {
                Note(check.Errors[line], NotANumber(draft.Line(line)));
                continue;
            }
            if (!usual) {
                continue;
            }
            const RatingRange& range =
                line == BatRatingLine(player) ? usual->Batting : usual->Bowling;
            if (rating < range.Low || rating > range.High) {
                Note(check.Warnings[line], RatingText(rating) + " is outside the " + kind +
                                               " ratings of the game's sides, " +
                                               RatingText(range.Low) + " to " +
                                               RatingText(range.High));
            }
        }
    }
}

// The engine tells players apart by name, so two alike share their figures and dismissals.
void CheckNames(const SquadDraft& draft, SquadCheck& check, std::size_t (*lineOf)(int),
                const char* kind)
{
    for (int player = 1; player <= kPlayers; ++player) {
        const std::string& name = draft.Line(lineOf(player));
        if (name.empty()) {
            Note(check.Warnings[lineOf(player)], "An empty name");
            continue;
        }
        for (int other = 1; other <= kPlayers; ++other) {
            if (other != player && draft.Line(lineOf(other)) == name) {
                Note(check.Warnings[lineOf(player)],
                     std::string("Same ") + kind + " as player " + std::to_string(other));
            }
        }
    }
}

// The ticker converts both colours at every ball, so one it cannot convert shows its error box
// at every ball of every match the side plays: the file loads, but it is no side to play.
std::optional<ColourValue> CheckColour(const SquadDraft& draft, std::size_t line, SquadCheck& check)
{
    ColourValue value = 0;
    try {
        value = ColourFromText(draft.Line(line));
    } catch (const Error&) {
        Note(check.Errors[line], "'" + draft.Line(line) +
                                     "' is no colour the game knows: write a name such as "
                                     "clNavy or a number such as $800000");
        return std::nullopt;
    }
    if (value > 0x00FFFFFFu && !IsSystemColour(value) && value != kColourNone) {
        Note(check.Errors[line],
             "'" + draft.Line(line) + "' is no colour: plain colours run from 0 to $FFFFFF");
        return std::nullopt;
    }
    return value;
}

void CheckContrast(const SquadDraft& draft, const ColourResolver& resolve, SquadCheck& check)
{
    const auto text = CheckColour(draft, kTextColourLine, check);
    const auto back = CheckColour(draft, kBackColourLine, check);
    if (!text || !back) {
        return;
    }
    const auto textRgb = resolve(*text);
    const auto backRgb = resolve(*back);
    if (!textRgb || !backRgb) {
        return;
    }
    const double ratio = ContrastRatio(*textRgb, *backRgb);
    if (ratio < kReadableContrast) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer,
                      "Text and background too alike to read: contrast %.1f:1, below 3:1",
                      std::floor(ratio * 10) / 10);
        // Said once, under the second colour of the pair.
        Note(check.Warnings[kBackColourLine], buffer);
    }
}

// The final word is the game's: the bytes a save would write, read as a match start reads them.
bool LoadsInGame(const SquadDraft& draft)
{
    try {
        Squad squad;
        ReadSquad(squad, draft.Bytes());
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

std::optional<Rgb> PlainColour(ColourValue value)
{
    if (value > 0x00FFFFFFu) {
        return std::nullopt;
    }
    return Rgb{RedOf(value), GreenOf(value), BlueOf(value)};
}

double ContrastRatio(const Rgb& a, const Rgb& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<RatingRanges> RatingRangesIn(const std::filesystem::path& folder)
{
    std::optional<RatingRanges> ranges;
    const auto widen = [](RatingRange& range, double value) {
        range.Low = std::min(range.Low, value);
        range.High = std::max(range.High, value);
    };
    for (const std::string_view team : TeamList) {
        Squad squad;
        try {
            LoadSquad(squad, folder, team);
        } catch (const Error&) {
            continue;  // a side that does not load says nothing of what ratings are usual
        }
        if (!ranges) {
            ranges = RatingRanges{{squad.BatRating[0], squad.BatRating[0]},
                                  {squad.BowlRating[0], squad.BowlRating[0]}};
        }
        for (std::size_t player = 0; player < squad.BatRating.size(); ++player) {
            widen(ranges->Batting, squad.BatRating[player]);
            widen(ranges->Bowling, squad.BowlRating[player]);
        }
    }
    return ranges;
}

SquadCheck CheckSquad(const SquadDraft& draft, const ColourResolver& resolve,
                      const std::optional<RatingRanges>& usual)
{
    SquadCheck check;
    CheckLineBreaks(draft, check);
    CheckRatings(draft, check, usual);
    CheckNames(draft, check, FullNameLine, "full name");
    CheckNames(draft, check, ShortNameLine, "short name");
    CheckContrast(draft, resolve, check);
    bool lineErrors = false;
    for (const std::string& error : check.Errors) {
        lineErrors = lineErrors || !error.empty();
    }
    check.Loads = !lineErrors && LoadsInGame(draft);
    return check;
}

}  // namespace tidewick
