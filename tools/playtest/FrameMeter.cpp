/*
 * Times each frame by three clocks: this thread's processor time, the whole process's and the
 * wall's. The engine's Present and Draw phases call back in the midst of RunFrame, which lets it
 * take the cost of drawing out of the thread's figure. The samples pile up, in the order of the
 * frames, until Report boils them down or Restart drops them.
 */
#include "playtest/FrameMeter.h"

#include "app/Game.h"
#include "engine/render/Graphics.h"

#include <ctime>

namespace Tarvo {
namespace {

double cpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double threadCpuMs() {
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}

/// Of every thread, the driver's included.
double processCpuMs() {
    return cpuMs(CLOCK_PROCESS_CPUTIME_ID);
}

/// Rounded to a thousandth.
double percentile(std::vector<double> values, size_t percent) {
    // Takes a copy, since nth_element reorders what it is given and busiestStretch needs the
    // frames in sequence. The place is rounded down: of 10 values, percent 99 gives 9 * 99 / 100 =
    // 8, the second highest, and 100 gives 9, the highest.
    if (values.empty())
        return 0;
    const auto place = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, place);
    return std::round(*place * 1000) / 1000;
}

/// The ten seconds whose median is highest; everything, if there is no more than that.
std::vector<double> busiestStretch(const std::vector<double>& frames) {
    constexpr std::ptrdiff_t LENGTH = 600;
    std::vector<double> busiest(frames.begin(), frames.begin() + std::min(LENGTH, std::ssize(frames)));
    // Stretches overlap, each starting 150 frames after the last: 1000 frames are tried from 0,
    // 150 and 300. On a tie the earlier one stays.
    for (auto first = frames.begin(); frames.end() - first >= LENGTH; first += LENGTH / 4)
        if (std::vector<double> next(first, first + LENGTH); percentile(next, 50) > percentile(busiest, 50))
            busiest = std::move(next);
    return busiest;
}

} // namespace

void FrameMeter::Follow(Game& next) {
    // Figures from an earlier game are kept, so one report can span several games.
    game = &next;
    next.engine.On(Phase::Present).Add({this, &FrameMeter::beforeDrawing});
    next.engine.On(Phase::Draw).Add({this, &FrameMeter::afterDrawing});
}

double FrameMeter::RunFrame(float seconds, bool draw) {
    // A frame that does not draw never reaches afterDrawing, and would otherwise have the last
    // picture's cost subtracted.
    drawingMs = 0;
    const Clock::time_point start = Clock::now();
    const double startMs = threadCpuMs();
    const double processStartMs = processCpuMs();
    game->RunFrame(seconds, draw);
    cpuMs.push_back(threadCpuMs() - startMs - drawingMs);
    const double workMs = processCpuMs() - processStartMs;
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // A frame of 10 ms out of 16.7 adds 6.7 ms; one that overruns adds nothing and takes nothing
    // back.
    spareSeconds += std::max(0.0, seconds - wallMs / 1000);
    if (draw) {
        drawnFrameMs.push_back(wallMs);
        drawnFrameWorkMs.push_back(workMs);
    }
    return wallMs;
}

void FrameMeter::Restart() {
    cpuMs.clear();
    drawnFrameMs.clear();
    drawnFrameWorkMs.clear();
    drawCallsMax = trianglesMax = 0;
}

void FrameMeter::beforeDrawing() {
    drawingStartMs = threadCpuMs();
}

void FrameMeter::afterDrawing() {
    // Waits for the driver, so that the picture's cost falls within this frame.
    The<Graphics>().Finish();
    CountPicture();
    drawingMs = threadCpuMs() - drawingStartMs;
}

void FrameMeter::CountPicture() {
    const FrameStats stats = The<Graphics>().Stats();
    drawCallsMax = std::max(drawCallsMax, stats.drawCalls);
    trianglesMax = std::max(trianglesMax, stats.triangles);
}

void FrameMeter::Report(Data::Record& summary) const {
    summary.emplace_back("cpu_ms_median", percentile(cpuMs, 50));
    summary.emplace_back("cpu_ms_p99", percentile(cpuMs, 99));
    summary.emplace_back("cpu_ms_max", percentile(cpuMs, 100));
    const std::vector<double> busiest = busiestStretch(cpuMs);
    summary.emplace_back("busiest_cpu_ms_median", percentile(busiest, 50));
    summary.emplace_back("busiest_cpu_ms_p99", percentile(busiest, 99));
    summary.emplace_back("spare_seconds", std::round(spareSeconds * 1000) / 1000);
    // Without a drawn frame these keys are absent rather than 0.
    if (!drawnFrameMs.empty()) {
        summary.emplace_back("frame_ms_median", percentile(drawnFrameMs, 50));
        summary.emplace_back("frame_ms_max", percentile(drawnFrameMs, 100));
        summary.emplace_back("work_ms_median", percentile(drawnFrameWorkMs, 50));
    }
    summary.emplace_back("draw_calls_max", drawCallsMax);
    summary.emplace_back("triangles_max", trianglesMax);
}

} // namespace Tarvo
