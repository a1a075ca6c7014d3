/*
 * Steps the registered particle systems in OnFrame and renders the enabled cameras, lowest depth
 * first, in OnRender. RenderCamera draws into a camera's target texture and runs its queued passes
 * between the begin and end events. Draw is the software painter: background, then sprites in the
 * order WorldDrawOrder works out, then particles over them, then screen effects. Listeners and
 * passes can destroy cameras, so cameras are held by Ref and checked again after such calls.
 */
#include "engine/render/RenderSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleMark.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include <algorithm>
#include <cmath>

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime) : System(runtime) {}

// A layer's value is its index in sortingLayers, so later layers draw on top. An unknown name
// warns once and takes Default's value; Default itself falls back to 0, which ends the recursion.
int RenderSystem::SortingLayerValue(std::string_view layerName) {
    for (size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == layerName) return static_cast<int>(i);
    if (std::find(warnedLayers.begin(), warnedLayers.end(), layerName) == warnedLayers.end()) {
        warnedLayers.emplace_back(layerName);
        Log::Warning("Sorting layer '" + std::string(layerName) + "' is not defined; it sorts as Default.");
    }
    return layerName == "Default" ? 0 : SortingLayerValue("Default");
}

void RenderSystem::Register(ParticleSystem& system) {
    // A duplicate entry would be simulated twice per frame.
    for (const Ref<ParticleSystem>& p : particleSystems)
        if (p.Get() == &system) return;
    particleSystems.emplace_back(system);
}

// Empties the slot instead of erasing it, so a loop over the list stays valid; OnFrame removes
// empty slots.
void RenderSystem::Unregister(ParticleSystem& system) {
    for (Ref<ParticleSystem>& p : particleSystems)
        if (p.Get() == &system) p.Reset();
}

void RenderSystem::OnFrame() {
    const float dt = runtime.GetTime().deltaTime;
    for (const Ref<ParticleSystem>& ref : particleSystems)
        if (ParticleSystem* p = ref.Get()) p->Simulate(dt);
    std::erase_if(particleSystems, [](const Ref<ParticleSystem>& p) { return !p; });
}

void RenderSystem::OnRender() {
    std::vector<Camera*> cameras = runtime.FindObjectsOfType<Camera>();
    // The stable sort keeps cameras of equal depth in the order they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::vector<Ref<Camera>> refs(cameras.begin(), cameras.end());
    for (const Ref<Camera>& ref : refs)
        if (Camera* c = ref.Get(); c && c->IsActiveAndEnabled()) RenderCamera(*c);
}

void RenderSystem::RenderCamera(Camera& camera) {
    Ref<Camera> ref(&camera);
    beginCameraRendering.Invoke(camera);
    if (!ref) return;
    // Holding the pointer keeps the texture alive even if a pass swaps the camera's target or
    // destroys the camera.
    std::shared_ptr<RenderTexture> target = camera.targetTexture;
    if (target) Draw(camera, *target);
    // Taken after the begin event, so passes queued by its listeners run this frame. They are
    // dropped when there is neither a target nor a screen to draw.
    std::vector<FullScreenPass> passes = camera.TakeQueuedPasses();
    if (!passes.empty() && (target || drawsScreen)) {
        // Passes at the same point run in the order they were queued.
        std::stable_sort(passes.begin(), passes.end(), [](const FullScreenPass& a, const FullScreenPass& b) {
            return a.renderPassEvent < b.renderPassEvent;
        });
        // Without a target the camera image lives only for the passes.
        std::shared_ptr<RenderTexture> source = target;
        if (!source) {
            source = RenderTexture::GetTemporary(camera.PixelWidth(), camera.PixelHeight());
            Draw(camera, *source);
        }
        // The passes share this one texture, so a pass may find the previous one's output in it.
        auto destination = RenderTexture::GetTemporary(source->Width(), source->Height());
        for (const FullScreenPass& pass : passes) {
            if (!ref) break;
            pass.execute(camera, *source, *destination);
        }
        RenderTexture::ReleaseTemporary(destination);
    }
    if (ref) endCameraRendering.Invoke(camera);
}

std::vector<Renderer*> RenderSystem::WorldDrawOrder(const Camera& camera) {
    struct Item {
        Renderer* renderer;
        int layer, order;
        float z;
        size_t index;
    };
    std::vector<Item> items;
    std::vector<Renderer*> all = runtime.FindObjectsOfType<Renderer>();
    for (size_t i = 0; i < all.size(); ++i) {
        Renderer* r = all[i];
        if (!r->IsVisible()) continue;
        // Renderers with nothing to show are left out: a sprite renderer without a sprite, a
        // tilemap without tiles, a line under two points. Other kinds are skipped too.
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
            if (!sprite->sprite) continue;
        } else if (dynamic_cast<TilemapRenderer*>(r)) {
            const Tilemap* map = r->GetComponent<Tilemap>();
            if (!map || map->TileCount() == 0) continue;
        } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
            if (line->PositionCount() < 2) continue;
        } else {
            continue;
        }
        // The & 31 keeps the shift inside the 32-bit mask: layer 33 tests bit 1.
        if (!(camera.cullingMask & (1u << (static_cast<unsigned>(r->GetObject().layer) & 31u)))) continue;
        // An active group replaces the renderer's layer and order, but z stays the renderer's own,
        // so members of one group sort among themselves by z.
        const SortingGroup* group = r->ActiveSortingGroup();
        int layer = SortingLayerValue(group ? group->sortingLayerName : r->sortingLayerName);
        int order = group ? group->sortingOrder : r->sortingOrder;
        items.push_back({r, layer, order, r->GetTransform().Position().z, i});
    }
    // Back to front: layer, order, then farther (larger z) first, then creation order.
    std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) {
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.z != y.z) return x.z > y.z;
        // std::sort is not stable, so the index settles full ties by the order found.
        return x.index < y.index;
    });
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (const Item& item : items)
        out.push_back(item.renderer);
    return out;
}

std::vector<SpriteRenderer*> RenderSystem::DrawOrder(const Camera& camera) {
    std::vector<SpriteRenderer*> out;
    for (Renderer* r : WorldDrawOrder(camera))
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) out.push_back(sprite);
    return out;
}

std::vector<ParticleSystem*> RenderSystem::DrawnParticles() const {
    std::vector<ParticleSystem*> out;
    for (const Ref<ParticleSystem>& ref : particleSystems)
        if (ParticleSystem* p = ref.Get(); p && p->IsActiveAndEnabled() && p->ParticleCount() > 0)
            out.push_back(p);
    return out;
}

namespace {

void BlendInto(Texture& target, int x, int y, Color c) {
    const float a = std::isfinite(c.a) ? Mathf::Clamp01(c.a) : 0.0f;
    if (a <= 0.0f) return;
    const Color under = target.GetPixel(x, y);
    target.SetPixel(x, y,
                    {c.r * a + under.r * (1 - a), c.g * a + under.g * (1 - a), c.b * a + under.b * (1 - a),
                     a + under.a * (1 - a)});
}

void ApplyScreenEffects(const ScreenEffects& effects, Texture& target, double seconds) {
    const int w = target.Width(), h = target.Height();
    if (effects.Wobbles()) {
        // The row is copied first, as writing in place would feed shifted pixels back into later
        // reads.
        std::vector<Color> row(static_cast<size_t>(w));
        for (int y = 0; y < h; ++y) {
            const int shift = effects.RowShift(y, w, seconds);
            if (shift == 0) continue;
            // With shift 3, x = 5 reads column 2 and x = 1 reads column 0, so the edge pixel is
            // stretched into the gap.
            for (int x = 0; x < w; ++x)
                row[static_cast<size_t>(x)] = target.GetPixel(std::clamp(x - shift, 0, w - 1), y);
            for (int x = 0; x < w; ++x)
                target.SetPixel(x, y, row[static_cast<size_t>(x)]);
        }
    }
    if (effects.Tints())
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                BlendInto(target, x, y, effects.tint);
}

} // namespace

void RenderSystem::Draw(Camera& camera, RenderTexture& target) {
    target.Create();
    target.Fill(camera.backgroundColor);
    const int w = target.Width(), h = target.Height();
    for (SpriteRenderer* renderer : DrawOrder(camera)) {
        // Each sprite is filled with its renderer's flat colour over the area its quad touches.
        const Color c = renderer->color;
        auto fill = [&](int x, int y, float, float) { BlendInto(target, x, y, c); };
        SpriteQuad::Of(*renderer, camera).Scan(w, h, fill, SpriteQuad::Coverage::Touched);
    }
    for (ParticleSystem* system : DrawnParticles())
        for (const ParticleMark& mark : ParticleMark::Of(*system, camera))
            mark.Scan(w, h, [&](int x, int y) { BlendInto(target, x, y, mark.color); });
    // Effects belong to the screen, so an image for a target texture goes without them.
    if (!camera.targetTexture) ApplyScreenEffects(screenEffects, target, runtime.GetTime().unscaledTime);
}

void RenderSystem::Blit(const Texture& source, RenderTexture& destination) {
    destination.Create();
    const int sw = source.Width(), sh = source.Height();
    const int dw = destination.Width(), dh = destination.Height();
    if (sw <= 0 || sh <= 0) return;
    // Nearest-pixel scaling: from width 4 to 8, x = 5 reads 5 * 4 / 8 = 2, and x < dw keeps the
    // index below sw.
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            destination.SetPixel(x, y, source.GetPixel(x * sw / dw, y * sh / dh));
}

} // namespace engine
