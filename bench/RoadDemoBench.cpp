// The main road's demo, run headless by the game's executable twice: as a headless run is (no
// sound made, no frame drawn) and with every sound made and every frame painted, as a window with a
// sound card would. Prints both wall times, and whether the two runs wrote the same log and the same
// slot file (its random slot id aside), as they must: nothing the game decides may hang on what
// nobody sees or hears.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs the road in a fresh data folder (the same path both times, since the log names it) and
// returns its wall time in seconds, or a negative number when the run failed.
double RunRoad(const fs::path& data, const std::string& extra, std::string& log, std::string& slot) {
    fs::remove_all(data);
    fs::create_directories(data);
    const fs::path logFile = data.parent_path() / "road.log";
    const std::string command = std::string("\"") + ZAD_BINARY + "\" --headless --script \"" +
                                ZAD_SOURCE_DIR + "/content/demo/road.txt\" --seconds 40 --data-dir \"" +
                                data.string() + "\" " + extra + " > \"" + logFile.string() + "\" 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    log = ReadAll(logFile);
    // Each new game draws a slot id of its own at random; everything else must match.
    slot = std::regex_replace(ReadAll(data / "saves" / "LV_S01.save"),
                              std::regex("\"SlotGuid\": *\"[^\"]*\""), "\"SlotGuid\": \"\"");
    return status == 0 ? seconds : -1.0;
}

void RoadDemoWallTime(benchmark::State& state) {
    const fs::path work = fs::temp_directory_path() / ("zad-road-bench-" + std::to_string(::getpid()));
    const fs::path data = work / "data";
    for (auto _ : state) {
        std::string lightLog, lightSlot, fullLog, fullSlot;
        const double light = RunRoad(data, "", lightLog, lightSlot);
        const double full = RunRoad(data, "--draw-and-sound", fullLog, fullSlot);
        state.counters["headless_s"] = light;
        state.counters["drawn_and_sounded_s"] = full;
        state.counters["same_log"] = lightLog == fullLog && !lightLog.empty();
        state.counters["same_slot_file"] = lightSlot == fullSlot && !lightSlot.empty();
    }
    fs::remove_all(work);
}
BENCHMARK(RoadDemoWallTime)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
