#include "core/engine/ShownTexts.h"

#include "core/engine/Dismissal.h"
#include "core/engine/Match.h"
#include "core/engine/Phrases.h"

namespace tidewick {

namespace {

// 80 balls of six runs each: no total or margin has more than three digits.
constexpr const char* kWidestTotal = "480";

void AddPhrases(std::vector<std::string>& lines, const PhraseNames& names)
{
    for (const int runs : {1, 2, 3, 4, 6}) {
        for (int index = 0; index < RunsPhraseCount(runs); ++index) {
            lines.push_back(RunsPhrase(runs, index, names));
        }
    }
    // Kinds 1 to 3 share the bowled phrases and 4 to 6 the caught ones.
    for (const int kind : {1, 4, 7, 8, kRunOut}) {
        for (int index = 0; index < DismissalPhraseCount(kind); ++index) {
            const DismissalDraws draws{index, index, index, index, index};
            lines.push_back(DismissalPhrase(kind, draws, names));
        }
    }
}

}  // namespace

TextsToFit TextsToFitWith(const NamesToFit& names)
{
    const std::string& full = names.FullName;
    const std::string& shortName = names.ShortName;
    const std::string& team = names.TeamName;
    TextsToFit texts;
    texts.Names = {full};
    for (int kind = 1; kind <= kRunOut; ++kind) {
        texts.HowOut.push_back(HowOutText(kind, shortName, shortName, shortName));
    }
    // A catch by another fielder than the bowler names both.
    texts.HowOut.push_back("c " + shortName + " b " + shortName);
    texts.Headlines = {"Ball 80: " + full + " to " + full};
    AddPhrases(texts.Commentary, PhraseNames{shortName, shortName, shortName, shortName});
    texts.Commentary.push_back("6 runs scored");
    texts.Commentary.push_back(std::string("Innings Closed at ") + kWidestTotal +
                               " for 5 off 80 balls");
    texts.Commentary.push_back(team + " win by 5 wickets");
    texts.Commentary.push_back(team + " win by " + kWidestTotal + " runs");
    texts.Commentary.push_back("Match Tied");
    return texts;
}

}  // namespace tidewick
