// The game's executable: runs the main loop from the start scene.
#include "content/ContentPack.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr const char* kStartScene = "000_iniScene";

struct Options {
    bool headless = false;
    double seconds = -1.0; // below 0: run until the game quits
    std::string dataDir;
    std::string script;
    std::string logFile;
};

void PrintUsage() {
    std::puts("usage: zad [--headless] [--seconds N] [--data-dir DIR] [--script FILE] [--log FILE]");
}

// Returns false (after printing why) when the arguments do not parse.
bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zad: %s needs a value\n", a.c_str());
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            auto parsed = engine::Text::ParseFloat(v);
            if (!parsed || *parsed < 0.0f) {
                std::fprintf(stderr, "zad: --seconds wants a number of seconds, not %s\n", v.c_str());
                return false;
            }
            out.seconds = *parsed;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--log") {
            if (!value(out.logFile)) return false;
        } else if (a == "--help" || a == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "zad: unknown option %s\n", a.c_str());
            PrintUsage();
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!options.dataDir.empty()) engine::DataFolder::SetRoot(options.dataDir);

    std::unique_ptr<engine::FileLogSink> fileLog;
    if (!options.logFile.empty()) fileLog = std::make_unique<engine::FileLogSink>(options.logFile);

    engine::Runtime runtime;
    content::RegisterContent(runtime);

    if (!runtime.Scenes().Exists(kStartScene)) {
        engine::Log::Error(std::string("The start scene \"") + kStartScene + "\" is not in the content pack");
        return 2;
    }
    if (!options.headless) engine::Log::Info("No window backend is available: running headless in real time");
    runtime.GetTime().maximumDeltaTime = 1.0f / 3.0f;
    runtime.Scenes().LoadScene(kStartScene);
    if (!options.script.empty())
        runtime.GetSystem<engine::InputSystem>().PlayScript(engine::InputScript::Load(options.script));

    const float step = 1.0f / 60.0f;
    auto next = std::chrono::steady_clock::now();
    while (!runtime.QuitRequested()) {
        if (options.seconds >= 0.0 && runtime.GetTime().unscaledTime >= options.seconds - 1e-9) break;
        runtime.Step(step);
        if (!options.headless) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    // Settings changed in the last frame would otherwise be lost.
    engine::KeyValueStore::SaveIfChanged();
    return 0;
}
