/*
 * Keeps a list of distinct scores and works out its average again whenever a load or an add
 * changes that list.
 */
#include "services/score/RecentScores.h"

#include "services/Numbers.h"

namespace Tarvo {

void RecentScores::Load(std::vector<int> saved) {
    scores = std::move(saved);
    hasList = true;
    updateAverage();
}

void RecentScores::Add(int score, int amount) {
    constexpr double KEPT_SHARE_OF_RANGE = 0.8;

    if (std::ranges::count(scores, score))
        return;
    // A first score alone in the list sits at position 0, so with an amount of 1 the filter would
    // remove it at once.
    const bool isFirst = !std::exchange(hasList, true);
    scores.push_back(score);
    const auto count = std::ssize(scores);
    if (count > amount)
        scores.erase(std::ranges::min_element(scores));
    if (count >= amount && !isFirst)
        removeScoreOutliers(KEPT_SHARE_OF_RANGE);
    updateAverage();
}

void RecentScores::removeScoreOutliers(double percentage) {
    const double min = std::ranges::min(scores);
    const double range = std::ranges::max(scores) - min;
    const double tolerance = (1 - percentage) / 2;
    std::erase_if(scores, [&](int score) {
        // With 100, 200, 300, 400 and 500 the positions run from 0 to 1 in quarters and the
        // tolerance is about 0.1, so 200, 300 and 400 stay.
        const double position = range == 0 ? 0 : (score - min) / range;
        return position < tolerance || position >= 1 - tolerance;
    });
}

void RecentScores::updateAverage() {
    if (scores.empty())
        return;
    float sum = 0;
    for (const int score : scores)
        sum += static_cast<float>(score);
    average = ClampAmount(static_cast<std::int64_t>(sum / static_cast<float>(scores.size())));
}

} // namespace Tarvo
