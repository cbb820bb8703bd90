#pragma once

#include <vector>

namespace Tarvo {

/// A mode's last few final scores, each once, and their average.
class RecentScores {
public:
    void Load(std::vector<int> saved);
    /// Keeps `amount` at most; a full list also loses its outliers, which always include the lowest and the highest.
    void Add(int score, int amount);

    /// Even an empty one: some score was loaded or added.
    bool HasList() const { return hasList; }
    const std::vector<int>& Scores() const { return scores; }
    /// Outlasts a list that the outlier filter has emptied.
    int Average() const { return average; }

private:
    void removeScoreOutliers(double percentage);
    void updateAverage();

    std::vector<int> scores;
    bool hasList = false;
    int average = 0;
};

} // namespace Tarvo
