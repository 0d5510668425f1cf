/*
 * Lists the built-in formats as pointers the caller does not own.
 */
#include "core/competition/formats/BuiltInFormats.h"

namespace tidewick {

std::vector<const CompetitionFormat*> BuiltInFormats()
{
    return {&WorldCupFormat(), &LeagueFormat(), &CupFormat(), &SeriesFormat()};
}

}  // namespace tidewick
