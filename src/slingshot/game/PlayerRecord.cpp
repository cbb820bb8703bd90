/*
 * Turns game events into counters and achievement progress, and reads the counters back to rate
 * the player. Kills, crates and victories go through count, which raises one counter and hands the
 * new value to its achievements. Combos and points work without counters: a combo is judged on its
 * own, and points add up in two running sums that the Restart methods set back to zero.
 * DifficultyIndex combines the stored counters with the average score.
 */
#include "slingshot/game/PlayerRecord.h"

#include "engine/math/Math.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "slingshot/game/GameplayServices.h"

namespace Tarvo {
namespace {

using Tags = UserBackupTags;

/// A counter, and the achievements that follow it.
struct Statistic {
    std::string_view key;
    // All three receive the same value, the counter's total.
    std::array<std::string_view, 3> achievements;
};

constexpr Statistic ABDUCTORS{Tags::NB_ABDUCTORS_KILLED,
                              {Tags::ACH_SMASH_ABDUCTORS_0, Tags::ACH_SMASH_ABDUCTORS_1, Tags::ACH_SMASH_ABDUCTORS_2}};
constexpr Statistic ENFORCERS{Tags::NB_ENFORCERS_KILLED,
                              {Tags::ACH_SMASH_ENFORCERS_0, Tags::ACH_SMASH_ENFORCERS_1, Tags::ACH_SMASH_ENFORCERS_2}};
constexpr Statistic COMMANDOS{Tags::NB_COMMANDOS_KILLED,
                              {Tags::ACH_SMASH_COMMANDOS_0, Tags::ACH_SMASH_COMMANDOS_1, Tags::ACH_SMASH_COMMANDOS_2}};
constexpr Statistic MOTHERSHIPS{
    Tags::NB_MOTHERSHIP_REPEL,
    {Tags::ACH_REPEL_MOTHERSHIP_0, Tags::ACH_REPEL_MOTHERSHIP_1, Tags::ACH_REPEL_MOTHERSHIP_2}};
constexpr Statistic BOSSES{Tags::NB_COWARPATOR_KILLED,
                           {Tags::ACH_REPEL_COWARPATOR_0, Tags::ACH_REPEL_COWARPATOR_1, Tags::ACH_REPEL_COWARPATOR_2}};
constexpr Statistic CRATES{Tags::NB_CRATES_KILLED,
                           {Tags::ACH_SUPPLY_HUNGRY_0, Tags::ACH_SUPPLY_HUNGRY_1, Tags::ACH_SUPPLY_HUNGRY_2}};
constexpr Statistic BOMBS{Tags::NB_BOMB_KILLED,
                          {Tags::ACH_ENJOY_FIREWORKS_0, Tags::ACH_ENJOY_FIREWORKS_1, Tags::ACH_ENJOY_FIREWORKS_2}};

// Touches needed, with the achievement they complete. Five touches complete the first two.
constexpr std::pair<int, std::string_view> LEGEND_TOUCHES[] = {
    {3, Tags::ACH_SLINGSHOT_LEGEND_0}, {4, Tags::ACH_SLINGSHOT_LEGEND_1}, {6, Tags::ACH_SLINGSHOT_LEGEND_2}};
constexpr int STRETCH_POINTS = 10'000;

void count(const GameplayServices& services, const Statistic& statistic) {
    // The increment returns the new total, so the achievements are never one behind the counter.
    const int value = services.playerStats->IncrementStatValue(statistic.key);
    for (const std::string_view achievement : statistic.achievements)
        services.achievements->SetCompletionValue(achievement, value);
}

} // namespace

void PlayerRecord::CountKill(TargetType type) const {
    switch (type) {
    case TargetType::NORMAL:
        return count(services, ABDUCTORS);
    case TargetType::FAT:
        return count(services, ENFORCERS);
    case TargetType::COMMANDO:
        return count(services, COMMANDOS);
    case TargetType::BOMB:
        return count(services, BOMBS);
    // Other targets leave the statistics as they are.
    default:
        return;
    }
}

void PlayerRecord::CountCrate() const {
    count(services, CRATES);
}

void PlayerRecord::CountMothership() const {
    count(services, MOTHERSHIPS);
}

void PlayerRecord::CountBoss() const {
    count(services, BOSSES);
}

void PlayerRecord::CountCombo(int touches) const {
    for (const auto& [needed, achievement] : LEGEND_TOUCHES)
        if (touches >= needed)
            services.achievements->SetCompletionValue(achievement, 1);
}

void PlayerRecord::CountPoints(int increase, bool isOnLastCow) {
    addToStretch(achFairConflictScore, increase, Tags::ACH_FAIR_CONFLICT);
    if (isOnLastCow)
        addToStretch(achLastStandScore, increase, Tags::ACH_LAST_STAND);
}

// The sum is one of the two stretch fields, passed by reference. From 9,900 points, an increase of
// 200 reaches 10,100 and completes the achievement; after that the sum is left alone. A negative
// increase lowers it.
void PlayerRecord::addToStretch(int& points, int increase, std::string_view achievement) const {
    if (services.achievements->IsCompleted(achievement))
        return;
    points += increase;
    if (points >= STRETCH_POINTS)
        services.achievements->SetCompletionValue(achievement, 1);
}

// Below 200 kills the index is a straight line, so 100 kills give 0.15. At 200 the second part
// takes over, and it starts from the same 0.3 when there is no merit, so the index does not drop
// there.
float PlayerRecord::DifficultyIndex() const {
    // A beginner climbs to this by kills alone. From there on it is the results that count.
    constexpr float BEGINNER_INDEX = 0.3f;
    constexpr float BEGINNER_KILLS = 200;
    constexpr float EXPERT_AVERAGE_SCORE = 30'000;
    constexpr float EXPERT_VICTORIES = 10;

    const auto valueOf = [this](const Statistic& statistic) {
        return static_cast<float>(services.playerStats->GetIncrementalStatValue(statistic.key));
    };
    // Bombs have a counter too, but do not add to the experience.
    const float kills = valueOf(ABDUCTORS) + valueOf(COMMANDOS) + valueOf(ENFORCERS);
    if (kills < BEGINNER_KILLS)
        return Lerp(0, BEGINNER_INDEX, kills / BEGINNER_KILLS);

    // The average comes from the normal mode, whichever mode is being played.
    const auto average = static_cast<float>(services.score->GetAverageScoreEval(TarvoGameMode::NORMAL));
    // The score weighs 4 parts, motherships and bosses 1 each, hence the division by 6. An average
    // of 15,000 with 5 motherships and 10 bosses gives 2 + 0.5 + 1 = 3.5, an index of about 0.71.
    // Each part is clamped, so excess in one cannot make up for another.
    const float merit = 4 * Clamp01(average / EXPERT_AVERAGE_SCORE) + Clamp01(valueOf(MOTHERSHIPS) / EXPERT_VICTORIES) +
                        Clamp01(valueOf(BOSSES) / EXPERT_VICTORIES);
    return Lerp(BEGINNER_INDEX, 1, merit / 6);
}

} // namespace Tarvo
