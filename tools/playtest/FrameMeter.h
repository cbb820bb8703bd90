#pragma once

#include "engine/base/Data.h"
#include "engine/base/Object.h"

#include <chrono>

namespace Tarvo {

class Game;

/// Runs a game's frames and measures what they cost.
class FrameMeter final : public virtual Object {
public:
    /// From now on it runs the frames of this game, which it must outlive.
    void Follow(Game& next);

    /// Its length by the wall clock, in milliseconds.
    double RunFrame(float seconds, bool draw);
    /// Takes note of the picture that was drawn last.
    void CountPicture();
    /// Forgets the frames so far.
    void Restart();
    /// Adds its figures to a summary.
    void Report(Data::Record& summary) const;

private:
    using Clock = std::chrono::steady_clock;

    void beforeDrawing();
    void afterDrawing();

    Game* game = nullptr;
    /// Of this thread's processor time, without drawing.
    std::vector<double> cpuMs;
    /// By the wall clock, until the driver has finished the picture.
    std::vector<double> drawnFrameMs;
    /// Of the whole process's processor time, the driver's threads included.
    std::vector<double> drawnFrameWorkMs;
    double drawingStartMs = 0;
    double drawingMs = 0;
    /// What a game held to its frame rate would have spent waiting.
    double spareSeconds = 0;
    int drawCallsMax = 0;
    int trianglesMax = 0;
};

} // namespace Tarvo
