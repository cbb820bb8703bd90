#pragma once

#include "targets/formations/AlienClusterLine.h"

namespace Tarvo {

TARVO_ENUM(ClusterTimeMode, ALIEN_COUNT, CUSTOM, ADD_TO_ALIEN_COUNT);

/// A designed formation of the counter-attack: a stack of lines. The counts are of slots, not of placed targets.
class AlienCluster final : public ComponentDispatcher {
public:
    /// Seconds that the player gets for it.
    float ClusterTime() const;
    int TotalAlienCount() const { return sumOverLines(&AlienClusterLine::LocationsCount); }
    int RandomizedAlienCount() const { return sumOverLines(&AlienClusterLine::RandomizedLocationsCount); }
    int GetForbiddenTrapsCount() const { return sumOverLines(&AlienClusterLine::GetForbiddenTrapsCount); }
    int GetForcedAlienCount(TargetType type) const;
    /// Slots that dismissed lines have not given up yet.
    int CurrentAlienCount() const { return currentAlienCount; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    AlienClusterLine& GetLine(int index) const { return *lines.at(index); }
    /// Scene units between two rows.
    float RowSpacing() const { return lineSpacing; }
    LineStartPosition LastLineStartPosition() const { return lastLineStartPosition; }
    float FirstLineDelay() const { return firstLineDelay; }
    bool IsYBlocked() const { return animateY; }
    /// Seconds that it needs after Dismiss before it may return to its pool.
    float DespawnDelay() const;

    /// `forcedAliens` has an entry for each line. Offset and spacing are in rows. Slots for which there is no target
    /// stay empty. The order of its draws is what makes one seed give one formation.
    void FillCluster(std::vector<Handle<SlingshotTarget>> randomizedTargets,
                     std::span<const TargetsByType> forcedAliens, Random& rand, int lineOffset, int emptyRows,
                     float firstDelay, bool startLeft, LineSettingsSelection settingsSelectionMode);
    void Appear();
    void Dismiss();

    void Describe(Fields& fields) override;

private:
    void onWake() override;
    void onFrame() override;
    void onLineDismissed(IEventDispatcher& sender);
    int sumOverLines(const std::function<int(const AlienClusterLine&)>& count) const;

    ClusterTimeMode timeMode = ClusterTimeMode::ALIEN_COUNT;
    /// Seconds: all of the time when CUSTOM, else what is added.
    int clusterTime = 5;
    bool animateY = true;
    Levitation levitation;
    /// The height of a row.
    float lineSpacing = 1.1f;
    /// Of row 0 on the widest screens.
    float lineStartY = 5;
    float delayBetweenLinesAppearence = 0.25f;

    std::vector<Handle<AlienClusterLine>> lines;
    int currentAlienCount = 0;
    float firstLineDelay = 0;
    LineStartPosition lastLineStartPosition = LineStartPosition::LEFT;
};

} // namespace Tarvo
