// A frame of a busy scene drawn at 1280 x 720 with SDL's software renderer, as headless frames and a
// window without a graphics card draw it: a 60 x 40 tile ground, 400 textured sprites (turned, mirrored
// and faded), live particles, a few lights under a dusk sky and a canvas of 40 texts and images; still,
// and with the camera following a walking hero. A full-screen copy through the same renderer, timed in
// the same run, shows what the machine manages at the time.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/PixelPasses.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SoftwareFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A square texture of `side` pixels: a colour with a darker rim, so every pixel is read.
std::shared_ptr<engine::Texture2D> MakeTexture(int side, engine::Color colour, bool holes) {
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool rim = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            engine::Color c = rim ? colour * 0.6f : colour;
            c.a = holes && (x + y) % 7 == 0 ? 0.0f : 1.0f;
            texture->SetPixel(x, y, c);
        }
    return texture;
}

void BuildScene(engine::Scene& scene, bool crowded) {
    engine::Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform.SetPosition({30.0f, 20.0f, -10.0f});
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 6.0f; // the hero a twelfth of the screen high

    // The ground: four opaque tile pictures of 16 pixels a unit.
    std::shared_ptr<engine::Sprite> tiles[4];
    const engine::Color grounds[4] = {
        {0.3f, 0.6f, 0.3f}, {0.35f, 0.65f, 0.3f}, {0.6f, 0.5f, 0.3f}, {0.2f, 0.4f, 0.8f}};
    for (int i = 0; i < 4; ++i)
        tiles[i] =
            engine::Sprite::Create(MakeTexture(16, grounds[i], false), {0, 0, 16, 16}, {0.5f, 0.5f}, 16.0f);
    engine::Object& ground = scene.CreateObject("Ground");
    engine::Tilemap& map = ground.AddComponent<engine::Tilemap>();
    engine::TilemapRenderer& groundRenderer = ground.AddComponent<engine::TilemapRenderer>();
    groundRenderer.sortingLayerName = "Ground";
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            map.SetTile({x, y, 0}, tiles[(x * 7 + y * 3) % 4]);

    // Sprites from one atlas of 4 x 4 pictures, 32 pixels a unit.
    auto atlas = std::make_shared<engine::Texture2D>(128, 128);
    for (int cell = 0; cell < 16; ++cell) {
        auto picture = MakeTexture(32, {0.2f + 0.05f * cell, 0.8f - 0.04f * cell, 0.5f}, true);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                atlas->SetPixel(cell % 4 * 32 + x, cell / 4 * 32 + y, picture->GetPixel(x, y));
    }
    for (int i = 0; i < 400; ++i) {
        engine::Object& o = scene.CreateObject("Prop" + std::to_string(i));
        // Spread over twice the view each way, about a quarter of them on screen; crowded, all of them.
        const float x =
            crowded ? 19.5f + static_cast<float>(i % 25) * 0.85f : 10.0f + static_cast<float>(i % 20) * 2.1f;
        const float y =
            crowded ? 14.5f + static_cast<float>(i / 25) * 0.7f : 8.0f + static_cast<float>(i / 20) * 1.2f;
        o.transform.SetPosition({x, y, 0.0f});
        engine::SpriteRenderer& r = o.AddComponent<engine::SpriteRenderer>();
        const int cell = i % 16;
        r.sprite = engine::Sprite::Create(
            atlas, {static_cast<float>(cell % 4 * 32), static_cast<float>(cell / 4 * 32), 32, 32},
            {0.5f, 0.0f}, 32.0f);
        r.flipX = i % 3 == 0;
        r.sortingOrder = -static_cast<int>(o.transform.Position().y * 10.0f);
        if (i % 10 == 0) o.transform.SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
        if (i % 7 == 0) r.color = {1.0f, 0.9f, 0.8f, 0.7f};
    }

    engine::Object& sparks = scene.CreateObject("Sparks");
    sparks.transform.SetPosition({30.0f, 20.0f, 0.0f});
    engine::ParticleSystem& particles = sparks.AddComponent<engine::ParticleSystem>();
    particles.startSize = 0.15f;
    particles.startSpeed = 2.0f;
    particles.startLifetime = 100.0f;
    particles.Emit(300);

    engine::Object& sky = scene.CreateObject("Dusk");
    engine::Light2D& dusk = sky.AddComponent<engine::Light2D>();
    dusk.lightType = engine::Light2DType::Global;
    dusk.color = {0.45f, 0.4f, 0.6f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        engine::Object& lamp = scene.CreateObject("Lamp" + std::to_string(i));
        lamp.transform.SetPosition(
            {22.0f + 5.0f * static_cast<float>(i), 18.0f + static_cast<float>(i % 2) * 3.0f, 0.0f});
        engine::Light2D& light = lamp.AddComponent<engine::Light2D>();
        light.color = {1.0f, 0.85f, 0.5f, 1.0f};
        light.pointLightOuterRadius = 3.0f;
        light.pointLightInnerRadius = 0.5f;
    }

    engine::Object& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    canvasObject.AddComponent<engine::ui::Canvas>().referenceResolution = {1920.0f, 1080.0f};
    for (int i = 0; i < 40; ++i) {
        engine::Object& o = canvasObject.CreateChild("Label" + std::to_string(i));
        engine::ui::RectTransform& rect = o.AddComponent<engine::ui::RectTransform>();
        const float x = static_cast<float>(i % 8) / 8.0f, y = static_cast<float>(i / 8) / 5.0f;
        rect.anchorMin = {x, y};
        rect.anchorMax = {x + 0.12f, y + 0.06f};
        rect.sizeDelta = {0.0f, 0.0f};
        if (i % 2 == 0) {
            o.AddComponent<engine::ui::Image>().color = {0.1f, 0.1f, 0.12f, 0.6f};
        } else {
            engine::ui::Text& text = o.AddComponent<engine::ui::Text>();
            text.text = "Item <color=#FFD700>" + std::to_string(i) + "</color> x3";
            text.fontSize = 28.0f;
        }
    }
}

struct BusyScene {
    explicit BusyScene(bool crowded = false) {
        engine::Log::SetConsoleEnabled(false);
        runtime.Scenes().RegisterScene("Busy",
                                       [crowded](engine::Scene& scene) { BuildScene(scene, crowded); });
        runtime.Scenes().LoadScene("Busy");
        runtime.Step(1.0f / 60.0f);
        runtime.Step(1.0f / 60.0f);
    }
    engine::Runtime runtime;
};

// The painter's part: the frame list made from the runtime.
void BM_DescribeBusyFrame(benchmark::State& state) {
    BusyScene scene;
    engine::sdl::FramePainter painter(scene.runtime);
    engine::sdl::DrawList list;
    for (auto _ : state) {
        painter.Describe(list, kWidth, kHeight);
        benchmark::DoNotOptimize(list.Hash());
    }
    state.counters["steps"] = static_cast<double>(list.Steps().size());
}
BENCHMARK(BM_DescribeBusyFrame)->Unit(benchmark::kMillisecond);

// The whole frame: described and drawn by SDL's software renderer. A panning camera moves as one
// following the hero at his walking pace (4 units a second at 60 frames a second, about 4 pixels a
// frame), to and fro across the ground.
void RenderFrames(benchmark::State& state, bool crowded, bool pans) {
    BusyScene scene(crowded);
    engine::sdl::FramePainter painter(scene.runtime);
    engine::sdl::SoftwareFrame frame(kWidth, kHeight);
    engine::sdl::DrawList list;
    painter.Describe(list, kWidth, kHeight);
    frame.Draw(list); // textures and text runs are made on the first frame
    engine::Transform& camera = engine::Camera::Main()->GetTransform();
    engine::Vector3 at = camera.Position();
    engine::Vector3 step{4.0f / 60.0f, 2.0f / 60.0f, 0.0f};
    int frames = 0;
    for (auto _ : state) {
        if (pans) {
            if (++frames % 90 == 0) step = step * -1.0f;
            at = at + step;
            camera.SetPosition(at);
        }
        painter.Describe(list, kWidth, kHeight);
        frame.Draw(list);
    }
    state.counters["steps"] = static_cast<double>(list.Steps().size());
    state.counters["kept"] = static_cast<double>(frame.Drawer()->CachedTextures());
}

void BM_RenderBusyFrame(benchmark::State& state) {
    RenderFrames(state, false, false);
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

void BM_RenderBusyFramePanning(benchmark::State& state) {
    RenderFrames(state, false, true);
}
BENCHMARK(BM_RenderBusyFramePanning)->Unit(benchmark::kMillisecond);

// Every one of the 400 sprites on screen at once, overlapping: more than a scene of the game shows.
void BM_RenderCrowdedFrame(benchmark::State& state) {
    RenderFrames(state, true, false);
}
BENCHMARK(BM_RenderCrowdedFrame)->Unit(benchmark::kMillisecond);

// The light pass of the busy frame alone: the dusk and its four lamps multiplied into the picture.
void BM_LightPass(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<engine::sdl::DrawList::Light> lamps;
    for (int i = 0; i < 4; ++i)
        lamps.push_back({{160.0f + 300.0f * static_cast<float>(i), i % 2 == 0 ? 480.0f : 300.0f},
                         30.0f,
                         180.0f,
                         {1.0f, 0.85f, 0.5f, 1.0f}});
    engine::sdl::PixelPasses passes;
    for (auto _ : state) {
        passes.Light(pixels.data(), kWidth * 4, kWidth, kHeight, {0.45f, 0.4f, 0.6f, 1.0f}, lamps.data(),
                     lamps.size());
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_LightPass)->Unit(benchmark::kMillisecond);

// The yardstick: one picture the size of the screen copied through the same renderer, opaque (the
// quickest full frame SDL draws) and alpha-blended.
void FullScreenCopies(benchmark::State& state, SDL_BlendMode blend) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, engine::sdl::SdlDrawer::kFormat);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SDL_Texture* picture = renderer ? SDL_CreateTexture(renderer, engine::sdl::SdlDrawer::kFormat,
                                                        SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                    : nullptr;
    if (!picture) {
        state.SkipWithError("no software renderer");
    } else {
        std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<Uint32>(i * 2654435761u) | 0x80000000u; // every alpha from 128 up
        SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
        SDL_SetTextureBlendMode(picture, blend);
        for (auto _ : state) {
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
    }
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void BM_FullScreenCopy(benchmark::State& state) {
    FullScreenCopies(state, SDL_BLENDMODE_NONE);
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMillisecond);

void BM_FullScreenBlend(benchmark::State& state) {
    FullScreenCopies(state, SDL_BLENDMODE_BLEND);
}
BENCHMARK(BM_FullScreenBlend)->Unit(benchmark::kMillisecond);

} // namespace
