// The game's executable: runs the main loop from the start scene.
#include "app/judge/ScreenJudge.h"
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesTitle.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UISystem.h"
#include <chrono>
#include <cstdint>
#include "foundation/save/DefaultSavedata.h"
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kStartScene = "000_iniScene";
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
// Headless frames keep the size the game sees without a window.
constexpr int kHeadlessWidth = 1920;
constexpr int kHeadlessHeight = 1080;

struct Options {
    bool headless = false;
    double seconds = -1.0; // below 0: run until the game quits
    std::string dataDir;
    std::string script;
    std::string logFile;
    std::string screenshot;
    std::string scene = kStartScene; // --scene is a developer's shortcut, left out of the usage line
    int width = 0;                   // --size WxH: the headless frame's size; 0 keeps the default
    int height = 0;
    // --draw-and-sound, a developer's measure left out of the usage line: a headless run that still
    // makes every sound and paints every frame, as a window with a sound card would.
    bool drawAndSound = false;
    // --seed N: every random draw of the run comes from this seed. Without it a headless run keeps
    // the generator's fixed seed and a played game draws a new one.
    std::optional<std::uint32_t> seed;
    // --dev-build, a developer's switch left out of the usage line: this binary plays as a
    // development build (the developer window and overlays), whatever it was compiled as.
    bool devBuild = false;
    // --touch, a developer's shortcut left out of the usage line: plays as a phone does, with the
    // on-screen controls, so headless runs can tap them.
    bool touch = false;
    // --past-opening, a developer's shortcut left out of the usage line: a new game starts in the
    // forest past its opening, as the demo runs of later features want it.
    bool pastOpening = false;
};

void PrintUsage() {
    std::puts("usage: zad [--headless] [--seconds N] [--data-dir DIR] [--script FILE] [--log FILE] "
              "[--screenshot FILE.png] [--size WxH] [--seed N]");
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
        } else if (a == "--draw-and-sound") {
            out.drawAndSound = true;
        } else if (a == "--dev-build") {
            out.devBuild = true;
        } else if (a == "--touch") {
            out.touch = true;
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
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            const std::size_t x = v.find('x');
            const auto w = x == std::string::npos ? std::nullopt : engine::Text::ParseInt(v.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : engine::Text::ParseInt(v.substr(x + 1));
            if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) {
                std::fprintf(stderr, "zad: --size wants a width and a height such as 1280x720, not %s\n",
                             v.c_str());
                return false;
            }
            out.width = *w;
            out.height = *h;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            const auto parsed = engine::Text::ParseInt(v);
            if (!parsed || *parsed < 0) {
                std::fprintf(stderr, "zad: --seed wants a whole number from 0 up, not %s\n", v.c_str());
                return false;
            }
            out.seed = static_cast<std::uint32_t>(*parsed);
        } else if (a == "--past-opening") {
            out.pastOpening = true;
        } else if (a == "--help" || a == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "zad: unknown option %s\n", a.c_str());
            PrintUsage();
            return false;
        }
    }
    // The picture is taken when the run stops; without a stop it would never be taken.
    if (!out.screenshot.empty() && out.seconds < 0.0) {
        std::fprintf(stderr,
                     "zad: --screenshot needs --seconds N: the picture is of the frame after N seconds\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!options.dataDir.empty()) engine::DataFolder::SetRoot(options.dataDir);
    if (options.devBuild) engine::Application::SetReleaseBuildForTests(false);
    if (options.touch) engine::Application::SetMobilePlatformForTests(true);

    std::unique_ptr<engine::FileLogSink> fileLog;
    if (!options.logFile.empty()) fileLog = std::make_unique<engine::FileLogSink>(options.logFile);

    // Seeded before the content is made, so whatever it draws is the run's too.
    std::optional<std::uint32_t> seed = options.seed;
    if (!seed && !options.headless)
        seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    if (seed) {
        engine::Random::Seed(*seed);
        engine::Log::Info("Random seed " + std::to_string(*seed));
    }

    engine::Runtime runtime;
    content::RegisterContent(runtime);
    if (options.pastOpening)
        if (std::shared_ptr<DefaultSavedata> newGame =
                runtime.GetResources().Load<DefaultSavedata>(content::DefaultSavedataPath))
            newGame->save.introCutscenePlayed = 1;

    if (!runtime.Scenes().Exists(options.scene)) {
        engine::Log::Error("The start scene \"" + options.scene + "\" is not in the content pack");
        return 2;
    }

    // A window when there is a display to put it on; otherwise the same game, headless.
    std::unique_ptr<engine::sdl::SdlWindow> window;
    if (!options.headless) {
        if (engine::sdl::SdlWindow::DisplayNamed()) {
            window = std::make_unique<engine::sdl::SdlWindow>();
            if (!window->Open("Zad", kWindowWidth, kWindowHeight)) window.reset();
        }
        if (!window) engine::Log::Info("No display for a window: running headless in real time");
    }
    const bool windowed = window != nullptr;
    // ZAD_SCREEN_JUDGE=1 has the frames judged once a second (=strict: no video passes).
    const char* judging = std::getenv("ZAD_SCREEN_JUDGE");
    std::unique_ptr<ScreenJudge> judge;
    if (judging && *judging && std::string(judging) != "0")
        judge = std::make_unique<ScreenJudge>(runtime, ScreenJudge::ExpectedFlats(options.script),
                                              std::string(judging) == "strict");
    const bool painting = windowed || !options.screenshot.empty() || options.drawAndSound || judge;
    const int width = windowed ? kWindowWidth : (options.width > 0 ? options.width : kHeadlessWidth);
    const int height = windowed ? kWindowHeight : (options.height > 0 ? options.height : kHeadlessHeight);
    std::unique_ptr<engine::sdl::FramePainter> painter;
    engine::sdl::DrawList frameList;
    if (painting) painter = std::make_unique<engine::sdl::FramePainter>(runtime);
    // One size for the whole run, from before the first scene: layouts and pointer points are the
    // run's own pixels with or without a picture.
    engine::sdl::FramePainter::MatchScreen(runtime, width, height);
    std::unique_ptr<engine::sdl::SdlEventTranslator> events;
    std::unique_ptr<engine::sdl::SdlAudio> audio;
    if (windowed) {
        events = std::make_unique<engine::sdl::SdlEventTranslator>(runtime, kWindowHeight);
        events->OpenPresentControllers();
        audio = std::make_unique<engine::sdl::SdlAudio>(runtime);
        audio->Open();
    }
    // With nothing to show and nobody to hear, the screen's picture and the sounds' samples are left
    // out; clips keep their lengths and cameras their events, so the game runs the same.
    runtime.GetSystem<engine::RenderSystem>().SetDrawsScreen(painting);
    runtime.GetSystem<engine::AudioSystem>().SetMakesSamples((audio && audio->IsOpen()) ||
                                                             options.drawAndSound);

    runtime.GetTime().maximumDeltaTime = 1.0f / 3.0f;
    runtime.Scenes().LoadScene(options.scene);
    if (!options.script.empty())
        runtime.GetSystem<engine::InputSystem>().PlayScript(engine::InputScript::Load(options.script));

    engine::sdl::FramePacer pacer;
    engine::sdl::FrameClock clock;
    std::unique_ptr<engine::sdl::FrameImage> everyFrame;
    if (options.drawAndSound && !windowed)
        everyFrame = std::make_unique<engine::sdl::FrameImage>(width, height);
    engine::sdl::FrameImage judged(judge ? width : 1, judge ? height : 1);
    double nextLook = ScreenJudge::LookEvery;
    while (!runtime.QuitRequested()) {
        if (options.seconds >= 0.0 && runtime.GetTime().unscaledTime >= options.seconds - 1e-9) break;
        if (events) events->PumpAll();
        if (runtime.QuitRequested()) break;
        // Headless runs take a steady step, so a script plays the same on every machine; in real
        // time the game moves by the time the last frame really took.
        runtime.Step(options.headless ? 1.0f / 60.0f : clock.Tick(engine::sdl::FramePacer::Interval()));
        // The cameras a step's scene brought take the run's size before the next step's input.
        if (!windowed) engine::sdl::FramePainter::MatchScreen(runtime, width, height);
        if (judge && runtime.GetTime().unscaledTime >= nextLook) {
            judge->LookAt(*painter, judged, runtime.GetTime().unscaledTime);
            nextLook += ScreenJudge::LookEvery;
        }
        bool presented = false;
        if (windowed) {
            painter->Describe(frameList, width, height);
            presented = window->Show(frameList);
            audio->Update();
        } else if (everyFrame) {
            painter->Paint(*everyFrame);
        }
        // A frame shown with vsync already waited for the display; a still one did not.
        if (!options.headless && !(presented && window->Vsync())) pacer.Wait();
    }

    int status = 0;
    if (!options.screenshot.empty()) {
        engine::sdl::FrameImage frame(width, height);
        bool taken = true;
        if (windowed) {
            painter->Describe(frameList, width, height);
            taken = window->Capture(frameList, frame);
        } else {
            painter->Paint(frame);
        }
        if (taken && frame.WritePng(options.screenshot))
            engine::Log::Info("Screenshot written to " + options.screenshot);
        else
            status = 1;
    }
    if (judge && !judge->Passed()) {
        engine::Log::Error("Screen judge: " + std::to_string(judge->Faults().size()) +
                           " thing(s) on screen no player should see");
        if (status == 0) status = 3;
    }
    // Settings changed in the last frame would otherwise be lost.
    engine::KeyValueStore::SaveIfChanged();
    return status;
}
