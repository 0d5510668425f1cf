/*
 * Supplies the answers a format gives when it overrides nothing, and holds the one list of formats
 * behind the lookups. Formats, FormatOfKey and the two list texts read that list through Registry,
 * so an AddedFormat shows up in all of them from its construction until its destruction. The list
 * holds plain pointers and owns none of the formats.
 */
#include "core/competition/CompetitionFormat.h"

#include <algorithm>

#include "core/common/Error.h"
#include "core/competition/Competition.h"
#include "core/competition/formats/BuiltInFormats.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

void CompetitionFormat::CheckOptions(const CompetitionSetup&) const {}

std::vector<int> CompetitionFormat::NoLongerNeeded(const Competition&) const
{
    return {};
}

std::string CompetitionFormat::TableName(const Competition&, int) const
{
    return std::string(rules_.Name);
}

std::string CompetitionFormat::StandingLine(const Competition&) const
{
    return {};
}

std::string CompetitionFormat::ScoreLine(const Competition&) const
{
    return {};
}

// A format whose Champion can come back empty needs its own DrawnCaption, since the default one
// makes this line empty.
std::string CompetitionFormat::OutcomeLine(const Competition& competition) const
{
    const std::optional<int> champion = competition.Champion();
    if (!champion) {
        return std::string(DrawnCaption());
    }
    return std::string(TeamList[static_cast<std::size_t>(*champion)]) + " win the " +
           std::string(rules_.Name);
}

int CompetitionFormat::Meetings(const CompetitionSetup&) const
{
    return 1;
}

std::optional<std::string> CompetitionFormat::Contradiction(const Competition&) const
{
    return std::nullopt;
}

namespace {

// Filled from BuiltInFormats on the first call; after that only AddedFormat changes it.
std::vector<const CompetitionFormat*>& Registry()
{
    static std::vector<const CompetitionFormat*> formats = BuiltInFormats();
    return formats;
}

template <typename Field>
std::string ListOf(Field field)
{
    const std::vector<const CompetitionFormat*>& formats = Formats();
    std::string text;
    for (std::size_t at = 0; at < formats.size(); ++at) {
        text += formats[at]->Rules().*field;
        // With four formats, positions 0 and 1 are followed by a comma, 2 by "or" and 3 by
        // nothing.
        if (at + 2 < formats.size()) {
            text += ", ";
        } else if (at + 1 < formats.size()) {
            text += " or ";
        }
    }
    return text;
}

}  // namespace

const std::vector<const CompetitionFormat*>& Formats()
{
    return Registry();
}

const CompetitionFormat* FormatOfKey(std::string_view key)
{
    for (const CompetitionFormat* format : Formats()) {
        if (format->Rules().Key == key) {
            return format;
        }
    }
    return nullptr;
}

std::string FormatNamesList()
{
    return ListOf(&FormatRules::Name);
}

std::string FormatKeysList()
{
    return ListOf(&FormatRules::Key);
}

// Refuses a key already listed, because FormatOfKey stops at the first match and would never reach
// the second. A throw leaves the list as it was. The format must outlive this object, as the list
// points straight at it.
AddedFormat::AddedFormat(const CompetitionFormat& format) : format_(format)
{
    if (FormatOfKey(format.Rules().Key) != nullptr) {
        throw Error("A format called '" + std::string(format.Rules().Key) + "' is there already");
    }
    Registry().push_back(&format_);
}

AddedFormat::~AddedFormat()
{
    std::erase(Registry(), &format_);
}

}  // namespace tidewick
