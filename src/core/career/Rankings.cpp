#include "core/career/Rankings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tidewick {

Ratings StartingRatings()
{
    Ratings ratings{};
    ratings.fill(kStartRating);
    return ratings;
}

int RatingChange(int rating, int opponentRating, double score)
{
    const double expected =
        1.0 / (1.0 + std::pow(10.0, static_cast<double>(opponentRating - rating) / 400.0));
    return static_cast<int>(std::floor(kRatingStep * (score - expected) + 0.5));
}

void RateMatch(Ratings& ratings, int first, int second, int winner)
{
    int& a = ratings[static_cast<std::size_t>(first)];
    int& b = ratings[static_cast<std::size_t>(second)];
    const double score = winner < 0 ? 0.5 : winner == 0 ? 1.0 : 0.0;
    // Worked from the winner's side (the first side's for a tie), so the points are rounded once
    // and moved whole.
    const int change = score >= 0.5 ? RatingChange(a, b, score) : -RatingChange(b, a, 1.0);
    a += change;
    b -= change;
}

int CarriedOver(int rating)
{
    return kStartRating + (rating - kStartRating) * kCarryNumerator / kCarryDenominator;
}

void CarryOver(Ratings& ratings)
{
    for (int& rating : ratings) {
        rating = CarriedOver(rating);
    }
}

std::vector<int> RankingOrder(const Ratings& ratings)
{
    std::vector<int> order(ratings.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&ratings](int a, int b) {
        return ratings[static_cast<std::size_t>(a)] > ratings[static_cast<std::size_t>(b)];
    });
    return order;
}

std::array<int, kTeamCount> Positions(const Ratings& ratings)
{
    std::array<int, kTeamCount> positions{};
    const std::vector<int> order = RankingOrder(ratings);
    for (std::size_t i = 0; i < order.size(); ++i) {
        positions[static_cast<std::size_t>(order[i])] = static_cast<int>(i) + 1;
    }
    return positions;
}

}  // namespace tidewick
