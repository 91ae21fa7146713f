/*
 * Gathers counts, timings and pictures from a running game. Statistics only reads state, while
 * TimeFrames advances the game by the frames it times and SaveScreenshot draws without asking for
 * a new frame.
 */
#include "drive/measures.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/render/frame.h"
#include "engine/render/render_stats.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace {

// The kernel gives pages, of which the second figure is the resident set: 25,600 pages of 4,096
// bytes make 100 MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream memory("/proc/self/statm");
    double totalPages = 0, residentPages = 0;
    memory >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Rounded(double figure) { return std::round(figure * 100) / 100; }

// The driver's steady sixtieth of a second, whatever the drawing costs.
constexpr double kFrame = 1.0 / 60;

// The value below which that fraction of the sorted figures lie.
double Quantile(const std::vector<double>& sorted, double fraction) {
    // Takes the nearest rank, without interpolation: for 200 figures and 0.99 that is index 197,
    // the third largest. The list must be sorted and not empty.
    const size_t index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

namespace Measures {

Json Statistics() {
    return Json::MakeObject({{"frames", Time::FrameCount()},
                             {"objects", Scenes::ObjectCount()},
                             {"subscriptions", EventBase::CountSubscriptions()},
                             {"tweens", Tweens::Count()},
                             {"errors", Log::ErrorCount()},
                             {"rssMb", Rounded(ResidentMegabytes())}});
}

Json TimeFrames(Engine& engine, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> milliseconds;
    RenderStats most;
    engine.DrawNow();  // the window and the shaders are ready before the clock starts
    Frame::Finish();
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        engine.RunFrame(kFrame, Draw::Yes);
        // Inside the timed span, so that the figure includes finishing the drawing and not just
        // issuing it.
        Frame::Finish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const RenderStats& drawn = RenderStats::Current();
        // The two maxima are kept apart and may come from different frames.
        most.triangles = std::max(most.triangles, drawn.triangles);
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
    }
    std::ranges::sort(milliseconds);
    return Json::MakeObject({{"medianMs", Rounded(Quantile(milliseconds, 0.5))},
                             {"p99Ms", Rounded(Quantile(milliseconds, 0.99))},
                             {"triangles", most.triangles},
                             {"drawCalls", most.drawCalls}});
}

void SaveScreenshot(Engine& engine, const std::string& path) {
    // Draws first, so that the capture shows the game's present state.
    engine.DrawNow();
    Frame::Capture().SavePng(path);
}

}  // namespace Measures
