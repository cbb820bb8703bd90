/*
 * Runs a formation of targets made up of lines, which are collected from the children on waking
 * and must be there before FillCluster. FillCluster deals the targets out to the lines and gives
 * each its row, side, delay and behaviour. Appear and Dismiss are passed on to the lines. Each
 * line reports back when it is dismissed, which lowers the alien count and is announced again in
 * the cluster's own name.
 */
#include "targets/formations/AlienCluster.h"

#include "core/helpers/MathTools.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"
#include "slingshot/api/SlingshotEvent.h"

namespace Tarvo {

void AlienCluster::Describe(Fields& fields) {
    fields("timeMode", timeMode);
    fields("clusterTime", clusterTime);
    fields("animateY", animateY);
    levitation.Describe(fields);
    fields("lineSpacing", lineSpacing);
    fields("lineStartY", lineStartY);
    fields("delayBetweenLinesAppearence", delayBetweenLinesAppearence);
}

void AlienCluster::onWake() {
    lines = Owner().GetAllInChildren<AlienClusterLine>();
}

// Without the animation the cluster is put back on its parent's origin each frame, so a local
// position set elsewhere does not last.
void AlienCluster::onFrame() {
    if (animateY)
        levitation.Apply(Owner());
    else
        Owner().SetLocalPosition(Vec3(0));
}

int AlienCluster::sumOverLines(const std::function<int(const AlienClusterLine&)>& count) const {
    int sum = 0;
    for (const Handle<AlienClusterLine>& line : lines)
        sum += count(*line);
    return sum;
}

int AlienCluster::GetForcedAlienCount(TargetType type) const {
    return sumOverLines([&](const AlienClusterLine& line) { return line.GetForcedAlienCountWithType(type); });
}

// 15 aliens give 12, halfway from 4 to 20. With a clusterTime of 5, CUSTOM gives 5, ALIEN_COUNT
// 12, and the remaining mode their sum, 17.
float AlienCluster::ClusterTime() const {
    const float byCount = Lerp(4.f, 20.f, static_cast<float>(TotalAlienCount()) / 30);
    const auto own = static_cast<float>(clusterTime);
    return timeMode == ClusterTimeMode::CUSTOM        ? own
           : timeMode == ClusterTimeMode::ALIEN_COUNT ? byCount
                                                      : byCount + own;
}

// Takes the first line with a delay, not the longest: 0, 2, 3 gives 2. Without any it is 0.
float AlienCluster::DespawnDelay() const {
    const auto slow = std::ranges::find_if(lines, [](const auto& line) { return line->DespawnDelay() > 0; });
    return slow == lines.end() ? 0 : (*slow)->DespawnDelay();
}

// The targets come by value, since they are shuffled here and the caller's order must not change.
void AlienCluster::FillCluster(std::vector<Handle<SlingshotTarget>> randomizedTargets,
                               std::span<const TargetsByType> forcedAliens, Random& rand, int lineOffset, int emptyRows,
                               float firstDelay, bool startLeft, LineSettingsSelection settingsSelectionMode) {
    MathTools::Shuffle(rand, randomizedTargets);
    firstLineDelay = firstDelay;
    currentAlienCount = TotalAlienCount();
    // A Wideness of 1 leaves lineStartY as it is; 0 lowers it by 2.
    const float realLineStartY = lineStartY - 2 + 2 * Engine::Current().screen.Wideness();

    std::span<Handle<SlingshotTarget>> unplaced = randomizedTargets;
    for (int k = 0; k < LineCount(); ++k) {
        AlienClusterLine& line = *lines[k];
        line.AddEventListener(SlingshotEvent::EVT_DID_DISMISS_LINE, this, &AlienCluster::onLineDismissed);
        // Lines are served in order until the targets run out: with 6 targets and room for 4 in
        // each, the first gets 4, the second 2 and the rest none.
        const size_t share = std::min<size_t>(line.RandomizedLocationsCount(), unplaced.size());
        line.PlaceRandomizedAlienTransforms(unplaced.first(share));
        unplaced = unplaced.subspan(share);
        // There may be fewer forced groups than lines; later lines then go without.
        if (k < std::ssize(forcedAliens))
            line.PlaceForcedAlienTransforms(forcedAliens[k]);

        // Asked after the targets are placed, so that traps among them count. A line with traps
        // bounces without a random draw, which shifts the later draws from the same rand.
        const bool bounces = line.HasTraps() || MathTools::NextBoolean(rand);
        // Leaves emptyRows between lines: with an offset of 3 and one empty row, the line at index
        // 2 lands on row 7.
        const auto row = static_cast<float>(lineOffset + k * (emptyRows + 1));
        // Sides alternate, beginning on the left if startLeft is set. The field keeps the side of
        // the last line after the loop.
        lastLineStartPosition = (k % 2 == 0) == startLeft ? LineStartPosition::LEFT : LineStartPosition::RIGHT;
        line.InitSettings(lastLineStartPosition, realLineStartY + lineSpacing * row,
                          firstDelay + static_cast<float>(k) * delayBetweenLinesAppearence,
                          bounces ? LineBehaviour::LATERAL_BOUNCE : LineBehaviour::STAY_AT_CENTER,
                          settingsSelectionMode, rand);
    }
}

void AlienCluster::Appear() {
    for (const Handle<AlienClusterLine>& line : lines)
        line->Appear();
}

void AlienCluster::Dismiss() {
    for (const Handle<AlienClusterLine>& line : lines)
        line->Dismiss();
}

// Stops listening first, so a line is taken off once per filling. The count is lowered before the
// event, so listeners read the new one.
void AlienCluster::onLineDismissed(IEventDispatcher& sender) {
    auto* line = As<AlienClusterLine>(sender);
    if (!line)
        return;
    line->RemoveEventListener(SlingshotEvent::EVT_DID_DISMISS_LINE, this, &AlienCluster::onLineDismissed);
    currentAlienCount -= line->TotalAliensCount();
    DispatchEvent(SlingshotEvent::EVT_DID_DISMISS_LINE);
}

} // namespace Tarvo
