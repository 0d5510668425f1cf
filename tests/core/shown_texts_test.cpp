#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine/ShownTexts.h"

namespace tidewick {
namespace {

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The longest names of the shipped squads: Sri Lanka's opener, its short names of twelve letters
// and the longest side's name.
const NamesToFit kShipped{"Chathura Abeywickrama", "Dissawardena", "South Africa"};

TEST(ShownTexts, EachFieldGetsTheWidestFormOfEveryTextItShows)
{
    const TextsToFit texts = TextsToFitWith(kShipped);
    EXPECT_EQ(texts.Names, std::vector<std::string>{"Chathura Abeywickrama"});
    EXPECT_EQ(texts.Headlines,
              std::vector<std::string>{"Ball 80: Chathura Abeywickrama to Chathura Abeywickrama"});
    for (const char* howOut :
         {"b Dissawardena", "c Dissawardena b Dissawardena", "c and b Dissawardena",
          "lbw b Dissawardena", "st Dissawardena b Dissawardena", "run out (Dissawardena)"}) {
        EXPECT_TRUE(Holds(texts.HowOut, howOut)) << howOut;
    }
    for (const char* line :
         {"South Africa win by 5 wickets", "South Africa win by 480 runs",
          "Innings Closed at 480 for 5 off 80 balls", "Match Tied",
          "Dissawardena left a huge gap between bat and pad, and was clean bowled by Dissawardena",
          "Dissawardena flicks it off his pads for one"}) {
        EXPECT_TRUE(Holds(texts.Commentary, line)) << line;
    }
}

TEST(ShownTexts, EveryPhraseOfTheTablesIsAmongTheCommentaryLines)
{
    // 61 phrases for runs; 12 bowled, 10 caught, 9 lbw, 7 stumped and 11 run-out phrases; the
    // runs line, the close of an innings and the three results.
    EXPECT_EQ(TextsToFitWith(kShipped).Commentary.size(), 61u + 49u + 5u);
}

}  // namespace
}  // namespace tidewick
