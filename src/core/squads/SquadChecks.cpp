#include "SquadChecks.h"

#include <cmath>
#include <cstdio>

#include "common/Error.h"
#include "common/NumberText.h"
#include "engine/Match.h"
#include "setup/SquadFile.h"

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

void CheckRatings(const SquadDraft& draft, SquadCheck& check)
{
    for (int player = 1; player <= kPlayers; ++player) {
        for (const std::size_t line : {BatRatingLine(player), BowlRatingLine(player)}) {
            try {
                TextToReal(draft.Line(line));
            } catch (const Error& e) {
                Note(check.Errors[line], e.Message());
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
    } catch (const Error& e) {
        Note(check.Errors[line], e.Message());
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
        Note(check.Warnings[kTextColourLine], buffer);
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

SquadCheck CheckSquad(const SquadDraft& draft, const ColourResolver& resolve)
{
    SquadCheck check;
    CheckLineBreaks(draft, check);
    CheckRatings(draft, check);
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
