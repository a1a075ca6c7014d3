#include "engine/sdl/FramePainter.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleMark.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/sdl/FrameImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

struct Box {
    int x0, y0, x1, y1;
};

// Canvas units (bottom-left origin) to frame pixels (top-down).
Box ToFrame(const Rect& r, float scale, int frameHeight) {
    return {static_cast<int>(std::lround(r.XMin() * scale)),
            frameHeight - static_cast<int>(std::lround(r.YMax() * scale)),
            static_cast<int>(std::lround(r.XMax() * scale)),
            frameHeight - static_cast<int>(std::lround(r.YMin() * scale))};
}

bool HasPixels(const Texture* texture) {
    return texture && texture->Width() > 0 && texture->Height() > 0 &&
           texture->Pixels().size() >= static_cast<size_t>(texture->Width()) * texture->Height() * 4;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

std::vector<int> HierarchyPath(const Object& object, const Runtime& runtime) {
    std::vector<int> path;
    for (const Object* o = &object; o; o = o->Parent())
        path.push_back(o->Parent() ? o->transform.SiblingIndex() : runtime.RootSiblingIndex(*o));
    std::reverse(path.begin(), path.end());
    return path;
}

// The state tint of the control whose target this graphic is (a control with no target tints the
// graphic on its own object).
Color ControlTint(const ui::Graphic& graphic) {
    for (ui::Selectable* s : graphic.GetObject().GetComponents<ui::Selectable>()) {
        ui::Graphic* target = s->targetGraphic.Get();
        if (target == &graphic || !target) return s->TintColor();
    }
    return Color::White();
}

} // namespace

FramePainter::FramePainter(Runtime& runtime) : runtime(runtime) {}

Color FramePainter::PlaceholderColor(std::string_view name) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    // Kept in the middle of the range so a placeholder is never lost against black or white.
    auto channel = [](std::uint32_t bits) {
        return 0.25f + static_cast<float>(bits & 0xFFu) / 255.0f * 0.6f;
    };
    return {channel(h), channel(h >> 8), channel(h >> 16), 1.0f};
}

Camera* FramePainter::ScreenCamera(Runtime& runtime) {
    if (Camera* main = Camera::Main(); main && !main->targetTexture) return main;
    Camera* best = nullptr;
    for (Camera* c : runtime.FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && !c->targetTexture && (!best || c->depth > best->depth)) best = c;
    return best;
}

void FramePainter::MatchScreen(int width, int height) {
    runtime.GetSystem<ui::UISystem>().screenSize = {static_cast<float>(width), static_cast<float>(height)};
    for (Camera* c : runtime.FindObjectsOfType<Camera>(true))
        if (!c->targetTexture && (c->PixelWidth() != width || c->PixelHeight() != height))
            c->SetPixelSize(width, height);
}

void FramePainter::Paint(FrameImage& frame) {
    MatchScreen(frame.Width(), frame.Height());
    PaintWorld(frame);
    PaintCanvases(frame);
}

void FramePainter::PaintWorld(FrameImage& frame) {
    Camera* camera = ScreenCamera(runtime);
    if (!camera) {
        frame.Clear({0, 0, 0, 1});
        return;
    }
    Color background = camera->backgroundColor;
    background.a = 1.0f;
    frame.Clear(background);

    RenderSystem& render = runtime.GetSystem<RenderSystem>();
    PaintTilemaps(frame, *camera);
    for (SpriteRenderer* drawn : render.DrawOrder(*camera)) {
        const SpriteRenderer& r = *drawn;
        const Sprite& sprite = *r.sprite;
        const SpriteQuad quad = SpriteQuad::Of(r, *camera);
        if (HasPixels(sprite.texture.get())) {
            frame.DrawQuad(quad, sprite.texture.get(), sprite.rect, r.color);
        } else {
            const std::string_view name =
                sprite.name.empty() ? std::string_view(r.GetObject().name) : sprite.name;
            frame.DrawQuad(quad, nullptr, sprite.rect, Multiply(PlaceholderColor(name), r.color));
        }
    }
    for (ParticleSystem* system : render.DrawnParticles())
        for (const ParticleMark& mark : ParticleMark::Of(*system, *camera))
            frame.DrawMark(mark);
    frame.ApplyScreenEffects(render.screenEffects, runtime.GetTime().unscaledTime);
}

void FramePainter::PaintTilemaps(FrameImage& frame, const Camera& camera) {
    // Tile maps lie under the sprites: all of them first, by sorting layer and order.
    RenderSystem& render = runtime.GetSystem<RenderSystem>();
    std::vector<TilemapRenderer*> maps;
    for (TilemapRenderer* r : runtime.FindObjectsOfType<TilemapRenderer>())
        if (r->IsVisible() && r->GetComponent<Tilemap>() &&
            (camera.cullingMask & (1u << (static_cast<unsigned>(r->GetObject().layer) & 31u))))
            maps.push_back(r);
    std::stable_sort(maps.begin(), maps.end(), [&render](TilemapRenderer* a, TilemapRenderer* b) {
        const int la = render.SortingLayerValue(a->sortingLayerName),
                  lb = render.SortingLayerValue(b->sortingLayerName);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    for (TilemapRenderer* r : maps) {
        const Tilemap& map = *r->GetComponent<Tilemap>();
        Vector3 lo, hi;
        if (!map.CellBounds(lo, hi)) continue;
        // Only the cells the camera can see are looked up.
        const Vector3 view0 = camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
        const Vector3 view1 = camera.ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
        const Vector3Int a = map.WorldToCell({std::max(view0.x, lo.x), std::max(view0.y, lo.y), 0.0f});
        const Vector3Int b =
            map.WorldToCell({std::min(view1.x, hi.x - 1e-4f), std::min(view1.y, hi.y - 1e-4f), 0.0f});
        const Transform& t = map.GetTransform();
        // A cell of margin: a turned (shaking) camera sees a little past its corners.
        for (int y = std::min(a.y, b.y) - 1; y <= std::max(a.y, b.y) + 1; ++y)
            for (int x = std::min(a.x, b.x) - 1; x <= std::max(a.x, b.x) + 1; ++x) {
                const std::shared_ptr<Sprite> tile = map.GetTile({x, y, 0});
                if (!tile) continue;
                // The tile's pivot sits on the cell's centre; the sprite is drawn at its own size.
                const Vector2 size = tile->Size(), min = tile->LocalMin();
                const float cx = (static_cast<float>(x) + 0.5f) * map.cellSize.x + min.x;
                const float cy = (static_cast<float>(y) + 0.5f) * map.cellSize.y + min.y;
                const Vector3 s0 = camera.WorldToScreenPoint(t.TransformPoint({cx, cy, 0.0f}));
                const Vector3 sx = camera.WorldToScreenPoint(t.TransformPoint({cx + size.x, cy, 0.0f}));
                const Vector3 sy = camera.WorldToScreenPoint(t.TransformPoint({cx, cy + size.y, 0.0f}));
                SpriteQuad quad;
                quad.origin = {s0.x, s0.y};
                quad.across = {sx.x - s0.x, sx.y - s0.y};
                quad.up = {sy.x - s0.x, sy.y - s0.y};
                frame.DrawQuad(quad, tile->texture.get(), tile->rect, map.color);
            }
    }
}

void FramePainter::PaintCanvases(FrameImage& frame) {
    struct Root {
        ui::Canvas* canvas;
        std::vector<int> path;
    };
    std::vector<Root> roots;
    for (ui::Canvas* c : runtime.FindObjectsOfType<ui::Canvas>())
        if (c->IsRootCanvas() && c->IsShown()) roots.push_back({c, HierarchyPath(c->GetObject(), runtime)});
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.path < b.path;
    });
    for (const Root& root : roots)
        PaintObject(frame, root.canvas->GetObject(), root.canvas->ScaleFactor());
}

void FramePainter::PaintObject(FrameImage& frame, Object& object, float scale) {
    if (!object.ActiveInHierarchy()) return;
    if (ui::Canvas* nested = object.GetComponent<ui::Canvas>(); nested && !nested->Enabled()) return;
    const int h = frame.Height();
    ui::RectTransform* rect = object.GetComponent<ui::RectTransform>();
    Box box{};
    if (rect) box = ToFrame(rect->WorldRect(), scale, h);
    const float groupAlpha = ui::CanvasGroup::GroupAlpha(object);

    if (rect) {
        for (ui::Image* image : object.GetComponents<ui::Image>()) {
            if (!image->IsDrawn()) continue;
            const Color tint = ControlTint(*image);
            Color c = Multiply(image->color, tint);
            c.a = image->EffectiveAlpha() * tint.a;
            Box b = box;
            if (image->type == ui::ImageType::Filled) {
                // Radial fills are shown as a vertical fill: the amount reads the same at a glance.
                const float f = image->FillAmount();
                if (image->fillMethod == ui::FillMethod::Horizontal)
                    b.x1 = b.x0 + static_cast<int>(std::lround((b.x1 - b.x0) * f));
                else
                    b.y0 = b.y1 - static_cast<int>(std::lround((b.y1 - b.y0) * f));
            }
            const Sprite* sprite = image->sprite.get();
            if (sprite && HasPixels(sprite->texture.get())) {
                const Rect& s = sprite->rect;
                frame.DrawTexture(*sprite->texture, static_cast<int>(s.x), static_cast<int>(s.y),
                                  static_cast<int>(s.width), static_cast<int>(s.height), b.x0, b.y0, b.x1,
                                  b.y1, c, false, false);
            } else {
                if (sprite) c = Multiply(c, PlaceholderColor(sprite->name));
                frame.FillRect(b.x0, b.y0, b.x1, b.y1, c);
            }
        }
        for (ui::RawImage* raw : object.GetComponents<ui::RawImage>()) {
            if (!raw->IsDrawn()) continue;
            Color c = raw->color;
            c.a = raw->EffectiveAlpha();
            const Texture* t = raw->texture.get();
            if (HasPixels(t)) {
                const Rect& uv = raw->uvRect;
                frame.DrawTexture(
                    *t, static_cast<int>(uv.x * t->Width()), static_cast<int>(uv.y * t->Height()),
                    static_cast<int>(uv.width * t->Width()), static_cast<int>(uv.height * t->Height()),
                    box.x0, box.y0, box.x1, box.y1, c, false, false);
            } else {
                // A render texture nothing was drawn into yet (a video without frames) reads black,
                // as it would on a graphics card; no texture at all shows the image's colour.
                if (t) c = Multiply(c, Color::Black());
                frame.FillRect(box.x0, box.y0, box.x1, box.y1, c);
            }
        }
        if (ui::Slider* slider = object.GetComponent<ui::Slider>(); slider && slider->IsActiveAndEnabled()) {
            // The toolkit's slider has no fill or handle objects of its own, so they are drawn here.
            const float t = slider->NormalizedValue();
            const float a = groupAlpha * (slider->IsInteractable() ? 1.0f : 0.5f);
            frame.FillRect(box.x0, box.y0, box.x1, box.y1, {0.15f, 0.15f, 0.18f, 0.8f * a});
            Box fill = box;
            const int w = box.x1 - box.x0, hh = box.y1 - box.y0;
            switch (slider->direction) {
            case ui::SliderDirection::LeftToRight:
                fill.x1 = box.x0 + static_cast<int>(std::lround(w * t));
                break;
            case ui::SliderDirection::RightToLeft:
                fill.x0 = box.x1 - static_cast<int>(std::lround(w * t));
                break;
            case ui::SliderDirection::BottomToTop:
                fill.y0 = box.y1 - static_cast<int>(std::lround(hh * t));
                break;
            case ui::SliderDirection::TopToBottom:
                fill.y1 = box.y0 + static_cast<int>(std::lround(hh * t));
                break;
            }
            frame.FillRect(fill.x0, fill.y0, fill.x1, fill.y1,
                           Multiply({0.35f, 0.65f, 1.0f, a}, slider->TintColor()));
            const bool horizontal = slider->direction == ui::SliderDirection::LeftToRight ||
                                    slider->direction == ui::SliderDirection::RightToLeft;
            const int knob = std::max(4, horizontal ? hh / 2 : w / 2);
            if (horizontal) {
                const int cx = slider->direction == ui::SliderDirection::LeftToRight ? fill.x1 : fill.x0;
                frame.FillRect(cx - knob / 2, box.y0, cx + knob / 2, box.y1, {1, 1, 1, a});
            } else {
                const int cy = slider->direction == ui::SliderDirection::BottomToTop ? fill.y0 : fill.y1;
                frame.FillRect(box.x0, cy - knob / 2, box.x1, cy + knob / 2, {1, 1, 1, a});
            }
        }
        for (ui::Text* label : object.GetComponents<ui::Text>()) {
            if (!label->IsDrawn()) continue;
            const Vector2 worldScale = rect->WorldScale();
            text.Draw(frame, *label, box.x0, box.y0, box.x1, box.y1, scale * std::fabs(worldScale.y),
                      groupAlpha);
        }
        // The focused control gets a frame, so keyboard and gamepad players see where they are.
        ui::EventSystem* events = ui::EventSystem::Current();
        if (events && events->CurrentSelectedGameObject() == &object) {
            if (ui::Selectable* s = object.GetComponent<ui::Selectable>(); s && s->IsActiveAndEnabled()) {
                const Color ring{1.0f, 0.85f, 0.2f, groupAlpha};
                const int t = std::max(2, static_cast<int>(std::lround(3.0f * scale)));
                frame.FillRect(box.x0 - t, box.y0 - t, box.x1 + t, box.y0, ring);
                frame.FillRect(box.x0 - t, box.y1, box.x1 + t, box.y1 + t, ring);
                frame.FillRect(box.x0 - t, box.y0, box.x0, box.y1, ring);
                frame.FillRect(box.x1, box.y0, box.x1 + t, box.y1, ring);
            }
        }
    }
    for (Transform* child : object.transform.Children())
        PaintObject(frame, child->GetObject(), scale);
}

} // namespace engine::sdl
