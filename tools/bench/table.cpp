/*
 * Sets benchmark medians against fixed budgets and returns the result as one text table. Each
 * measurement file is read and reduced to a single object of medians before the first row is
 * written, so a missing or empty file ends the call with an exception, not with a partial table.
 * Some budgets are absolute; others are a multiple of, or an addition to, a figure measured in the
 * empty window or in the game itself. A missed budget shows only as NO in the last column and
 * stops nothing.
 */
#include "bench/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/base/json.h"

namespace {

// The budgets, as the architecture gives them.
constexpr double kStartTimes = 3;       // times the empty window's start
constexpr double kExtraMegabytes = 40;  // above the empty window's peak
constexpr double kMedianMs = 12;        // a frame drawn in software at 540 x 960
constexpr double kP99Ms = 25;           // 99 frames in 100 under this
constexpr int kTriangles = 20'000;      // after culling and batching
constexpr int kDrawCalls = 80;
constexpr double kSimulationMs = 0.1;      // a frame of a fight, not drawn
constexpr double kWindowStartTimes = 1.6;  // a window on the display: times the empty one's first frame
constexpr double kStartFrameTimes = 2;     // a frame of the start, after the first: times the steady frame
constexpr double kLargeFrameTimes = 1.3;   // a frame at 1080 x 1920: times the same frame at 540 x 960

// One measurement a line, a line a round.
std::vector<Json> Read(const std::string& folder, const std::string& name) {
    // A file that cannot be opened yields no lines, so a missing file ends in the same exception
    // as an empty one.
    std::ifstream file(folder + "/" + name + ".jsonl");
    std::vector<Json> rounds;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) rounds.push_back(Json::Parse(line));
    // Median takes the front of this list, so it must never be handed an empty one.
    if (rounds.empty()) throw std::runtime_error(fmt::format("{}/{}.jsonl holds no measurement", folder, name));
    return rounds;
}

// Each figure's median over the rounds; what is not a figure is the first round's.
Json Median(const std::vector<Json>& rounds) {
    // The first round sets the shape: a key that only later rounds have is left out, and a key
    // that a later round lacks is taken over the rounds that do have it.
    const Json& first = rounds.front();
    if (first.IsObject()) {
        Json median = Json::MakeObject();
        for (const auto& [key, value] : first.AllMembers()) {
            std::vector<Json> members;
            for (const Json& round : rounds)
                if (const Json* member = round.Find(key)) members.push_back(*member);
            // Nested objects are walked down to their figures. Each figure gets its own median, so
            // two figures side by side in the table may come from different rounds. The list holds
            // at least the first round's value, so it is not empty here.
            median.Set(key, Median(members));
        }
        return median;
    }
    if (!first.IsNumber()) return first;
    std::vector<double> figures;
    for (const Json& round : rounds) figures.push_back(round.AsDouble());
    std::ranges::sort(figures);
    const size_t middle = figures.size() / 2;
    // An odd count has a middle: 1, 2, 9 gives 2. An even count takes the mean of the two in the
    // middle: 1, 2, 4, 9 gives 3.
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

const char* Verdict(bool met) { return met ? "yes" : "NO"; }

// Collects the table as one string, in the order of the calls. The string is open to BudgetTable,
// which also appends lines that are not rows.
class Table {
public:
    // The widths are minimums: a longer cell pushes the rest of its line to the right and is not
    // cut. The caller decides `met` from the unrounded figures, so a median of 12.04 ms prints as
    // 12.0 and still misses a budget of 12.
    void Row(std::string_view what, std::string_view budget, std::string_view measured, std::string_view empty,
             bool met) {
        text += fmt::format("{:<34} {:<16} {:<18} {:<14} {}\n", what, budget, measured, empty, Verdict(met));
    }

    // Writes two rows for one scene. The first is met only if the median and the 99th percentile
    // both hold, the second only if triangles and draw calls both do.
    void Frames(std::string_view what, const Json& frames, const Json& empty) {
        const double median = frames["medianMs"].AsDouble(), p99 = frames["p99Ms"].AsDouble();
        Row(what, fmt::format("{} / {} ms", kMedianMs, kP99Ms), fmt::format("{:.1f} / {:.1f} ms", median, p99),
            fmt::format("{:.1f} / {:.1f} ms", empty["medianMs"].AsDouble(), empty["p99Ms"].AsDouble()),
            median <= kMedianMs && p99 <= kP99Ms);
        const int triangles = frames["triangles"].AsInt(), calls = frames["drawCalls"].AsInt();
        // The empty window's column is fixed text here, not a measurement.
        Row("  triangles / draw calls", fmt::format("{} / {}", kTriangles, kDrawCalls),
            fmt::format("{} / {}", triangles, calls), "0 / 0", triangles <= kTriangles && calls <= kDrawCalls);
    }

    // The heading uses the same column widths as Row; change both together or the columns no
    // longer line up.
    std::string text =
        fmt::format("{:<34} {:<16} {:<18} {:<14} {}\n", "what", "budget", "measured", "empty window", "met");
};

}  // namespace

std::string BudgetTable(const std::string& folder) {
    const Json window = Median(Read(folder, "window")), game = Median(Read(folder, "game"));
    const Json large = Median(Read(folder, "game-large"));
    // The single rounds are kept beside their median, because the steady starts are counted round
    // by round below.
    const std::vector<Json> shownRounds = Read(folder, "visible-game");
    const Json emptyShown = Median(Read(folder, "visible-window")), shown = Median(shownRounds);
    const Json simulation = Median(Read(folder, "simulation")), growth = Median(Read(folder, "growth"));
    Table table;

    // A budget relative to the same machine's empty window: an empty start of 0.40 s allows 1.20
    // s.
    const double emptyStart = window["startSeconds"].AsDouble(), start = game["startSeconds"].AsDouble();
    table.Row("start to the menu's first frame", fmt::format("{:.2f} s", kStartTimes * emptyStart),
              fmt::format("{:.2f} s", start), fmt::format("{:.2f} s", emptyStart), start <= kStartTimes * emptyStart);
    // Here the allowance is added, not multiplied: an empty peak of 100 MB allows 140 MB.
    const double emptyPeak = window["peakMb"].AsDouble(), peak = game["peakMb"].AsDouble();
    table.Row("peak memory", fmt::format("{:.0f} MB", emptyPeak + kExtraMegabytes), fmt::format("{:.0f} MB", peak),
              fmt::format("{:.0f} MB", emptyPeak), peak <= emptyPeak + kExtraMegabytes);

    const Json& emptyFrame = window["frame"];
    table.Frames("menu frame, median / 99th", game["menu"], emptyFrame);
    table.Frames("board frame, median / 99th", game["board"], emptyFrame);
    table.Frames("fight on a boss level, med. / 99th", game["fight"], emptyFrame);

    const double emptyFirst = emptyShown["firstFrameSeconds"].AsDouble(), first = shown["firstFrameSeconds"].AsDouble();
    table.Row("first frame shown on the display", fmt::format("{:.2f} s", kWindowStartTimes * emptyFirst),
              fmt::format("{:.2f} s ({:.2f}x)", first, first / emptyFirst), fmt::format("{:.2f} s", emptyFirst),
              first <= kWindowStartTimes * emptyFirst);
    // The verdict compares the two medians, while the count judges each round by its own steady
    // frame. With a steady 10 ms and slowest frames of 15, 18 and 30 ms, the median 18 is within
    // 20 and the row says yes, beside 2/3 rounds.
    const double steady = shown["steadyMs"].AsDouble(), slowest = shown["slowestStartMs"].AsDouble();
    int steadyStarts = 0;
    for (const Json& round : shownRounds)
        steadyStarts += round["slowestStartMs"].AsDouble() <= kStartFrameTimes * round["steadyMs"].AsDouble();
    table.Row("  slowest frame of the start", fmt::format("{:.1f} ms", kStartFrameTimes * steady),
              fmt::format("{:.1f} ms, {}/{} rounds", slowest, steadyStarts, shownRounds.size()),
              fmt::format("{:.1f} ms steady", steady), slowest <= kStartFrameTimes * steady);
    // Text has no median, so this is the first round's device.
    table.text += fmt::format("  sound device: {}\n", shown["sound"].AsString());
    // Each scene is held against its own smaller drawing, not against the empty window: 10 ms
    // there allows 13 ms here.
    for (const char* scene : {"menu", "board", "fight"}) {
        const double small = game[scene]["medianMs"].AsDouble(), big = large[scene]["medianMs"].AsDouble();
        table.Row(fmt::format("{} at 1080 x 1920, median", scene), fmt::format("{:.1f} ms", kLargeFrameTimes * small),
                  fmt::format("{:.1f} ms ({:.2f}x)", big, big / small), "", big <= kLargeFrameTimes * small);
    }

    // The mean time of a frame alone decides the verdict; the multiple of real time is printed
    // beside it.
    const double perFrame = simulation["meanMs"].AsDouble();
    table.Row("fight simulated, not drawn", fmt::format("{} ms, 150x", kSimulationMs),
              fmt::format("{:.3f} ms, {:.0f}x", perFrame, simulation["timesRealTime"].AsDouble()), "",
              perFrame <= kSimulationMs);

    // The members are keyed by the level at which they were measured.
    const Json &early = growth["40"], &late = growth["200"];
    for (const char* count : {"objects", "subscriptions", "tweens"}) {
        // Counts have no slack: 310 -> 311 is a NO, 310 -> 300 a yes.
        const int before = early[count].AsInt(), after = late[count].AsInt();
        // The string_view makes this compare the characters, not the pointers. The star leads to
        // the note under the table.
        table.Row(fmt::format("{}{}, level 40 -> 200", count, count == std::string_view("objects") ? "*" : ""),
                  "no growth", fmt::format("{} -> {}", before, after), "", after <= before);
    }
    const double before = early["rssMb"].AsDouble(), after = late["rssMb"].AsDouble();
    // Memory is allowed one megabyte of drift, so 200.0 -> 200.9 still passes.
    table.Row("memory without drawing, 40 -> 200", "no growth", fmt::format("{:.1f} -> {:.1f} MB", before, after), "",
              after <= before + 1);
    table.text += "* items on the board or in a hand, scenery, traffic and the last result's cards aside\n";
    return fmt::format("medians of {} rounds, taken in turn\n", shownRounds.size()) + table.text;
}
