/*
 * Turns the runtime's current state into a DrawList and, through Paint, into the pixels of a
 * FrameImage. Describe resets the list, matches cameras and user interface to its size, then adds
 * the world and after it the canvases, so the interface lies on top. World helpers bring camera
 * points to top-down pixels with OnFrame, while canvas objects get pixel boxes from ToScreen. Two
 * members carry data between steps and must be filled before they are read: the video players
 * found in DescribeWorld and the scroll viewports gathered in DescribeCanvases.
 */
#include "engine/sdl/FramePainter.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleMark.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/SoftwareFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/video/VideoPlayer.h"
#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

using Place = FramePainter::Place;

// The user interface counts this many canvas units per sprite pixel at 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100.0f;
// Tiled images repeat at most this many times each way; past it the tiles grow.
constexpr int kMaxTiles = 128;

// Pixel edges with y running down: y0 is the top edge and y1 the bottom one, so y1 - y0 is the
// height.
struct Box {
    int x0, y0, x1, y1;
};

// Canvas units (bottom-left origin) to screen pixels (top-down).
Box ToScreen(const Rect& r, float scale, int screenHeight) {
    // Each edge is rounded by itself, not the size, so rectangles that share an edge share the
    // pixel line and leave no gap. With scale 2 and a screen 100 high, YMin 10 and YMax 30 become
    // y1 = 80 and y0 = 40.
    return {static_cast<int>(std::lround(r.XMin() * scale)),
            screenHeight - static_cast<int>(std::lround(r.YMax() * scale)),
            static_cast<int>(std::lround(r.XMax() * scale)),
            screenHeight - static_cast<int>(std::lround(r.YMin() * scale))};
}

// A place starts at the bottom-left corner and its up vector has a negative y on the frame. The
// box {10, 40, 50, 80} gives origin (10, 80), across (40, 0) and up (0, -40).
Place PlaceOf(const Box& b) {
    return {{static_cast<float>(b.x0), static_cast<float>(b.y1)},
            {static_cast<float>(b.x1 - b.x0), 0.0f},
            {0.0f, static_cast<float>(b.y0 - b.y1)}};
}

// A place turned about a screen point by degrees counter-clockwise, as the eye sees it on the frame.
Place Turned(const Place& place, Vector2 pivot, float degrees) {
    // The signs of the sine are swapped against the textbook rotation because y runs down here. At
    // 90 degrees the vector (1, 0) becomes (0, -1), which points up on the frame.
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    auto turn = [c, s](Vector2 v) { return Vector2{v.x * c + v.y * s, -v.x * s + v.y * c}; };
    return {pivot + turn(place.origin - pivot), turn(place.across), turn(place.up)};
}

// A camera's screen point (bottom-left origin) on the frame (top-down).
Vector2 OnFrame(Vector2 p, int height) {
    return {p.x, static_cast<float>(height) - p.y};
}

// True only when the texture has a size and at least four bytes for each of its pixels. Callers
// rely on it before dividing by the width and height, and the cast to size_t keeps the product out
// of int range trouble.
bool HasPixels(const Texture* texture) {
    return texture && texture->Width() > 0 && texture->Height() > 0 &&
           texture->Pixels().size() >= static_cast<size_t>(texture->Width()) * texture->Height() * 4;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Callers divide by this value, so zero, negative and non-finite settings are replaced by 100.
float PixelsPerUnit(const Sprite& sprite) {
    return std::isfinite(sprite.pixelsPerUnit) && sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
}

// Lists the sibling indices from the root down to the object. Compared as vectors these give the
// order of a walk through the tree: {0, 2} comes before {1}, and a parent, being a prefix of its
// child's path, comes before the child.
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
    // A control aimed at a different graphic is passed over and the search goes on; the first one
    // that fits decides the tint.
    for (ui::Selectable* s : graphic.GetObject().GetComponents<ui::Selectable>()) {
        ui::Graphic* target = s->targetGraphic.Get();
        if (target == &graphic || !target) return s->TintColor();
    }
    return Color::White();
}

// The part [s0, s1] x [t0, t1] of a place (fractions across and up), showing the part [a0, a1] x
// [b0, b1] of the picture (fractions of its rect, b from the bottom).
void AddPart(DrawList& list, const Place& place, float s0, float s1, float t0, float t1,
             const Texture* texture, const Rect& rect, float a0, float a1, float b0, float b1, Color color) {
    DrawList::Quad quad;
    // The fractions t count upwards, so t1 belongs to the top corners. The order is the one
    // DrawList::Quad asks for, top-left first and then clockwise, and the uvs below must follow
    // it.
    quad.corners = {place.At(s0, t1), place.At(s1, t1), place.At(s1, t0), place.At(s0, t0)};
    quad.color = color;
    if (texture) {
        quad.fill = QuadFill::Texture;
        quad.texture = texture;
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        // `rect` is in texture pixels, so it is divided by the texture's size. The rect {16, 0,
        // 16, 16} shown whole from a 64 x 32 texture gives u 0.25 to 0.5 and v 0.5 at the top to 1
        // at the bottom.
        const float u0 = (rect.x + a0 * rect.width) / w, u1 = (rect.x + a1 * rect.width) / w;
        // Texture rows run bottom-up; the list's v runs from the top.
        const float vTop = 1.0f - (rect.y + b1 * rect.height) / h;
        const float vBottom = 1.0f - (rect.y + b0 * rect.height) / h;
        quad.uvs = {Vector2{u0, vTop}, Vector2{u1, vTop}, Vector2{u1, vBottom}, Vector2{u0, vBottom}};
    }
    list.AddQuad(quad);
}

void AddWhole(DrawList& list, const Place& place, const Texture* texture, const Rect& rect, Color color) {
    AddPart(list, place, 0, 1, 0, 1, texture, rect, 0, 1, 0, 1, color);
}

// Nine parts: corners keep their size, edges stretch one way, the middle both. Borders are given
// as fractions of the place (`edges`) and of the picture (`cuts`): left, bottom, right, top.
void AddSliced(DrawList& list, const Place& place, const Texture* texture, const Rect& rect, Vector4 edges,
               Vector4 cuts, Color color) {
    // Borders wider than the place shrink together, as the toolkit does.
    const float acrossSum = edges.x + edges.z, upSum = edges.y + edges.w;
    // Borders of 0.8 and 0.7 add up to 1.5 and become about 0.53 and 0.47. The middle column then
    // has no width left, and without this step the right border would start before the left one
    // ended.
    if (acrossSum > 1.0f) {
        edges.x /= acrossSum;
        edges.z /= acrossSum;
    }
    if (upSum > 1.0f) {
        edges.y /= upSum;
        edges.w /= upSum;
    }
    // Four cut lines each way bound the three columns and rows. `s` and `t` lie on the place while
    // `a` and `b` lie on the picture, and the same index in both pairs a strip of the screen with
    // its strip of the picture.
    const float s[4] = {0.0f, edges.x, 1.0f - edges.z, 1.0f};
    const float t[4] = {0.0f, edges.y, 1.0f - edges.w, 1.0f};
    const float a[4] = {0.0f, cuts.x, 1.0f - cuts.z, 1.0f};
    const float b[4] = {0.0f, cuts.y, 1.0f - cuts.w, 1.0f};
    // Parts without width or height on the place are skipped, so a sprite with only a left border
    // adds two columns instead of three.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (s[i + 1] > s[i] && t[j + 1] > t[j])
                AddPart(list, place, s[i], s[i + 1], t[j], t[j + 1], texture, rect, a[i], a[i + 1], b[j],
                        b[j + 1], color);
}

// The picture repeated `countX` x `countY` times from the bottom-left corner; the last row and
// column show as much of it as fits.
void AddTiled(DrawList& list, const Place& place, const Texture* texture, const Rect& rect, float countX,
              float countY, Color color) {
    // A count of zero or less would give no tiles, NaN fails the comparison, and infinity has to
    // be refused before the counts are turned into integers.
    if (!(countX > 0.0f) || !(countY > 0.0f) || !std::isfinite(countX) || !std::isfinite(countY)) return;
    // A texture repeated beyond reason is drawn with fewer, larger tiles.
    countX = std::min(countX, static_cast<float>(kMaxTiles));
    countY = std::min(countY, static_cast<float>(kMaxTiles));
    // The small allowance keeps rounding noise from adding a sliver of a tile: a count of 3.00005
    // gives three tiles, while 3.5 gives four.
    const int nx = static_cast<int>(std::ceil(countX - 1e-4f)),
              ny = static_cast<int>(std::ceil(countY - 1e-4f));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // With a count of 2.5 the third tile has partX 0.5: it covers the place from 0.8 to
            // 1.0 and shows the left half of the picture, so it is cut off and not squeezed.
            // Dividing by the limited count makes the tiles fill the whole place.
            const float partX = std::min(1.0f, countX - static_cast<float>(i));
            const float partY = std::min(1.0f, countY - static_cast<float>(j));
            AddPart(list, place, static_cast<float>(i) / countX, (static_cast<float>(i) + partX) / countX,
                    static_cast<float>(j) / countY, (static_cast<float>(j) + partY) / countY, texture, rect,
                    0.0f, partX, 0.0f, partY, color);
        }
}

// A sprite's picture and its tint: its texture, or without one the flat colour of its name.
const Texture* PictureOf(const Sprite* sprite, std::string_view fallbackName, Color& tint) {
    // A null result tells the caller to draw a flat quad. `tint` is both input and output: it
    // stays as given for a real picture and is multiplied by the placeholder colour otherwise, so
    // pass a copy if the original is needed again.
    if (sprite && HasPixels(sprite->texture.get())) return sprite->texture.get();
    const std::string_view name =
        sprite && !sprite->name.empty() ? std::string_view(sprite->name) : fallbackName;
    tint = Multiply(FramePainter::PlaceholderColor(name), tint);
    return nullptr;
}

} // namespace

// `text` is built from *fonts, and members are constructed in the order they are declared, so
// `fonts` has to be declared before `text`.
FramePainter::FramePainter(Runtime& runtime)
    : runtime(runtime), fonts(std::make_unique<FontLibrary>()), text(*fonts) {}

FramePainter::~FramePainter() = default;

Color FramePainter::PlaceholderColor(std::string_view name) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    std::uint32_t h = 2166136261u;
    // Both steps work on unsigned values, so overflow simply wraps. The cast to an unsigned byte
    // keeps characters above 127 from being sign-extended into the upper bits on platforms where
    // char is signed.
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    // Kept in the middle of the range so a placeholder is never lost against black or white.
    auto channel = [](std::uint32_t bits) {
        // A byte of 0 gives 0.25 and a byte of 255 gives 0.85.
        return 0.25f + static_cast<float>(bits & 0xFFu) / 255.0f * 0.6f;
    };
    return {channel(h), channel(h >> 8), channel(h >> 16), 1.0f};
}

Camera* FramePainter::ScreenCamera(Runtime& runtime) {
    // The main camera wins if it draws to the screen. Otherwise the enabled screen camera with the
    // greatest depth is taken, the first one found among equals, and the result is null when there
    // is none.
    if (Camera* main = Camera::Main(); main && !main->targetTexture) return main;
    Camera* best = nullptr;
    for (Camera* c : runtime.FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && !c->targetTexture && (!best || c->depth > best->depth)) best = c;
    return best;
}

void FramePainter::MatchScreen(int width, int height) {
    MatchScreen(runtime, width, height);
}

// Brings the user interface and the screen cameras to the frame's size. Cameras that draw into a
// texture keep their own size, and SetPixelSize is called only where the size differs.
void FramePainter::MatchScreen(Runtime& runtime, int width, int height) {
    runtime.GetSystem<ui::UISystem>().screenSize = {static_cast<float>(width), static_cast<float>(height)};
    for (Camera* c : runtime.FindObjectsOfType<Camera>(true))
        if (!c->targetTexture && (c->PixelWidth() != width || c->PixelHeight() != height))
            c->SetPixelSize(width, height);
}

void FramePainter::Describe(DrawList& list, int width, int height) {
    // The order matters. Reset stores the size that culling uses, and MatchScreen has to run
    // before anything is described because camera projection and canvas layout depend on the
    // screen size. The world goes in before the canvases, so its lights, wobble and tint do not
    // touch the interface.
    list.Reset(width, height);
    list.fonts = fonts.get();
    text.NextFrame();
    MatchScreen(width, height);
    DescribeWorld(list);
    DescribeCanvases(list);
}

void FramePainter::Paint(FrameImage& frame) {
    // The drawing target is kept from frame to frame and made anew only when the image has another
    // size. `scratch` is reused too, so its vectors can keep their capacity through Reset.
    if (!software || software->Width() != frame.Width() || software->Height() != frame.Height())
        software = std::make_unique<SoftwareFrame>(frame.Width(), frame.Height());
    Describe(scratch, frame.Width(), frame.Height());
    software->Draw(scratch);
    software->Read(frame);
}

void FramePainter::DescribeWorld(DrawList& list) {
    Camera* camera = ScreenCamera(runtime);
    // Without a camera the frame is plain black, with no videos or screen effects; the canvases
    // are still described afterwards.
    if (!camera) {
        list.Clear(Color::Black());
        return;
    }
    RenderSystem& render = runtime.GetSystem<RenderSystem>();
    // A wobbling screen draws the world on a layer first; the drawer needs to know from the start.
    const bool wobbles = render.screenEffects.Wobbles();
    Color background = camera->backgroundColor;
    // The background is forced opaque whatever alpha the camera's colour has.
    background.a = 1.0f;
    list.Clear(background);
    videos = runtime.FindObjectsOfType<VideoPlayer>(); // both planes from one look through the runtime
    // Far-plane videos go in right after the background, so the whole world is drawn over them.
    AddVideos(list, *camera, false);
    // The order comes from the render system and is kept as it is. Each renderer goes to the
    // helper for its type, and a type not tested for here adds nothing to the frame.
    for (Renderer* drawn : render.WorldDrawOrder(*camera)) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(drawn))
            AddSprite(list, *sprite, *camera);
        else if (auto* tiles = dynamic_cast<TilemapRenderer*>(drawn))
            AddTilemap(list, *tiles, *camera);
        else if (auto* line = dynamic_cast<LineRenderer*>(drawn))
            AddLine(list, *line, *camera);
    }
    // Each of these steps acts on what is already in the list. Lights darken the renderers and
    // particles but not the near-plane videos added after them; the wobble shifts those videos as
    // well, and the tint covers everything in the world.
    AddParticles(list, *camera);
    AddLights(list, *camera);
    AddVideos(list, *camera, true);
    if (wobbles) list.AddWobble(render.screenEffects.wobble, runtime.GetTime().unscaledTime);
    if (render.screenEffects.Tints()) list.AddTint(render.screenEffects.tint);
}

void FramePainter::AddSprite(DrawList& list, const SpriteRenderer& r, const Camera& camera) {
    // The sprite is dereferenced at once, so a renderer passed in must have one.
    const Sprite& sprite = *r.sprite;
    const SpriteQuad quad = SpriteQuad::Of(r, camera);
    const int h = list.Height();
    // A point is flipped against the frame's height, but a direction only changes the sign of its
    // y. Putting `across` and `up` through OnFrame would add the height to them.
    const Place place{OnFrame(quad.origin, h), {quad.across.x, -quad.across.y}, {quad.up.x, -quad.up.y}};
    // The renderer's own colour is multiplied with the effective `_Color`, so white in either
    // leaves the other unchanged.
    Color tint = Multiply(r.color, r.EffectiveColor("_Color"));
    const Texture* texture = PictureOf(&sprite, r.GetObject().name, tint);
    const Vector4& border = sprite.border;
    const bool bordered = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    // The sizes tested here are divisors below; when one is not positive, or no border is set, the
    // sprite is drawn as one stretched quad instead.
    if (r.drawMode == SpriteDrawMode::Sliced && bordered && sprite.rect.width > 0.0f &&
        sprite.rect.height > 0.0f && r.size.x > 0.0f && r.size.y > 0.0f) {
        const float ppu = PixelsPerUnit(sprite);
        // Border pixels become world units through the pixels per unit, then a fraction of the
        // drawn size. A border of 8 pixels at 16 pixels per unit on a size of 4 gives an edge of
        // 0.125; on a sprite 32 pixels wide the matching cut is 0.25.
        const Vector4 edges{border.x / ppu / r.size.x, border.y / ppu / r.size.y, border.z / ppu / r.size.x,
                            border.w / ppu / r.size.y};
        const Vector4 cuts{border.x / sprite.rect.width, border.y / sprite.rect.height,
                           border.z / sprite.rect.width, border.w / sprite.rect.height};
        AddSliced(list, place, texture, sprite.rect, edges, cuts, tint);
    } else if (r.drawMode == SpriteDrawMode::Tiled && texture) {
        // The number of tiles is the drawn size over the sprite's natural size: a width of 3 with
        // a sprite 2 wide repeats it 1.5 times.
        const Vector2 one = sprite.Size();
        if (one.x > 0.0f && one.y > 0.0f)
            AddTiled(list, place, texture, sprite.rect, r.size.x / one.x, r.size.y / one.y, tint);
    } else {
        AddWhole(list, place, texture, sprite.rect, tint);
    }
}

void FramePainter::AddTilemap(DrawList& list, const TilemapRenderer& r, const Camera& camera) {
    const Tilemap* map = r.GetComponent<Tilemap>();
    if (!map) return;
    const int h = list.Height();
    const Matrix4x4 m = r.GetTransform().LocalToWorldMatrix();
    // The orthographic view is affine: three points place every cell.
    auto screen = [&](float x, float y) {
        // Takes a point of the map's own plane through the object's transform and the camera to
        // the frame.
        const Vector3 p = camera.WorldToScreenPoint(m.MultiplyPoint(Vector3{x, y, 0.0f}));
        return OnFrame({p.x, p.y}, h);
    };
    const Vector2 origin = screen(0.0f, 0.0f);
    // Subtracting the origin leaves only the step on the frame for one local unit. Any rotation or
    // scale of the map is contained in these two vectors, so the loop needs no further matrix
    // work.
    const Vector2 unitX = screen(1.0f, 0.0f) - origin;
    const Vector2 unitY = screen(0.0f, 1.0f) - origin;
    const Color mapTint = Multiply(map->color, r.EffectiveColor("_Color"));
    const float width = static_cast<float>(list.Width()), height = static_cast<float>(h);
    for (const auto& [cell, tile] : map->Tiles()) {
        if (!tile) continue;
        // A tile's sprite sits with its pivot on the cell's centre.
        const Vector2 size = tile->Size();
        // The half moves from the cell's corner to its centre: cell 2 with a cell size of 1 has
        // its centre at 2.5. A tile 1 wide with its pivot at 0.5 then starts at x0 = 2.
        const float cx = (static_cast<float>(cell.x) + 0.5f) * map->cellSize.x;
        const float cy = (static_cast<float>(cell.y) + 0.5f) * map->cellSize.y;
        const float x0 = cx - tile->pivot.x * size.x, y0 = cy - tile->pivot.y * size.y;
        // The place is put together in local units, bottom-left corner first, as AddPart expects
        // it.
        const Place place{origin + unitX * x0 + unitY * y0, unitX * size.x, unitY * size.y};
        // Most of a large map lies off the screen: passed over before its quad is made.
        const Vector2 far = place.At(1.0f, 1.0f);
        // All four corners are needed, since on a turned or mirrored map any of them can be the
        // leftmost or the topmost.
        const float left = std::min({place.origin.x, far.x, place.At(1.0f, 0.0f).x, place.At(0.0f, 1.0f).x});
        const float right = std::max({place.origin.x, far.x, place.At(1.0f, 0.0f).x, place.At(0.0f, 1.0f).x});
        const float top = std::min({place.origin.y, far.y, place.At(1.0f, 0.0f).y, place.At(0.0f, 1.0f).y});
        const float bottom =
            std::max({place.origin.y, far.y, place.At(1.0f, 0.0f).y, place.At(0.0f, 1.0f).y});
        if (right <= 0.0f || bottom <= 0.0f || left >= width || top >= height) continue;
        // Copied for each tile, because PictureOf may multiply a placeholder colour into it and
        // that must not carry over to the next tile.
        Color tint = mapTint;
        const Texture* texture = PictureOf(tile.get(), map->GetObject().name, tint);
        AddWhole(list, place, texture, tile->rect, tint);
    }
}

void FramePainter::AddLine(DrawList& list, const LineRenderer& line, const Camera& camera) {
    const int count = line.PositionCount();
    const int h = list.Height();
    // The orthographic size is half the height of the view: 600 pixels at a size of 5 give 60
    // pixels per unit. A size that is not positive gives 0, which makes the width test below skip
    // every segment.
    const float pixelsPerUnit = camera.orthographicSize > 0.0f ? static_cast<float>(camera.PixelHeight()) /
                                                                     (2.0f * camera.orthographicSize)
                                                               : 0.0f;
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        const Vector3 p = camera.WorldToScreenPoint(line.WorldPosition(i));
        points.push_back(OnFrame({p.x, p.y}, h));
    }
    // A loop repeats its first point at the end, so the closing segment needs no code of its own.
    // Two points are left open, as closing them would draw the same segment twice.
    if (line.loop && count > 2) points.push_back(points.front());
    const size_t segments = points.size() - 1;
    const Color tint = line.EffectiveColor("_Color");
    // Width and colour are constant within a segment and taken at its middle: with four segments t
    // is 0.125, 0.375, 0.625 and 0.875.
    for (size_t i = 0; i < segments; ++i) {
        // Width and colour run from start to end along the points.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        const float width =
            (line.startWidth + (line.endWidth - line.startWidth) * t) * line.widthMultiplier * pixelsPerUnit;
        const Vector2 a = points[i], b = points[i + 1];
        const Vector2 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Points that coincide have no direction and would divide by zero below. The negated tests
        // also skip NaN lengths and widths.
        if (!(length > 0.0f) || !(width > 0.0f)) continue;
        // Never thinner than a pixel, so a thin line still shows.
        const float half = std::max(0.5f, width * 0.5f);
        // The segment's direction turned by a quarter and scaled to half the width. A segment of
        // (10, 0) with `half` 2 gives (0, 2), so the quad reaches 2 pixels to either side.
        const Vector2 n{-d.y / length * half, d.x / length * half};
        DrawList::Quad quad;
        quad.corners = {a + n, b + n, b - n, a - n};
        quad.color = Multiply(Color::Lerp(line.startColor, line.endColor, t), tint);
        list.AddQuad(quad);
    }
}

void FramePainter::AddParticles(DrawList& list, const Camera& camera) {
    const int h = list.Height();
    for (ParticleSystem* system : runtime.GetSystem<RenderSystem>().DrawnParticles())
        for (const ParticleMark& mark : ParticleMark::Of(*system, camera)) {
            const Vector2 head = OnFrame(mark.head, h), tail = OnFrame(mark.tail, h);
            const float r = mark.radius;
            // A square of side 2r around the point; the Disc fill makes it round.
            auto dot = [&](Vector2 at) {
                DrawList::Quad quad;
                quad.fill = QuadFill::Disc;
                quad.corners = {Vector2{at.x - r, at.y - r}, Vector2{at.x + r, at.y - r},
                                Vector2{at.x + r, at.y + r}, Vector2{at.x - r, at.y + r}};
                quad.color = mark.color;
                list.AddQuad(quad);
            };
            const Vector2 d = head - tail;
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            // A mark whose head and tail coincide is a single dot. The test also protects the
            // division by the length.
            if (length > 0.0f) {
                // A streak: a band as wide as the dot from where it was to where it is, round at the ends.
                const Vector2 n{-d.y / length * r, d.x / length * r};
                DrawList::Quad band;
                band.corners = {tail + n, head + n, head - n, tail - n};
                band.color = mark.color;
                list.AddQuad(band);
                dot(tail);
            }
            dot(head);
        }
}

void FramePainter::AddLights(DrawList& list, const Camera& camera) {
    std::vector<Light2D*> found = runtime.FindObjectsOfType<Light2D>();
    if (found.empty()) return;
    // Global lights add up from black: 0.4 and 0.3 in a channel make 0.7. The alpha stays at 1 and
    // takes no part in the sum.
    Color ambient{0.0f, 0.0f, 0.0f, 1.0f};
    bool global = false;
    std::vector<DrawList::Light> points;
    const int h = list.Height();
    const float pixelsPerUnit = camera.orthographicSize > 0.0f ? static_cast<float>(camera.PixelHeight()) /
                                                                     (2.0f * camera.orthographicSize)
                                                               : 0.0f;
    for (const Light2D* light : found) {
        if (!light->IsActiveAndEnabled() || !(light->intensity > 0.0f) || !std::isfinite(light->intensity))
            continue;
        const Color c = light->color * light->intensity;
        // The sum is finite only when each of the three channels is, so one test covers them all.
        if (!std::isfinite(c.r + c.g + c.b)) continue;
        if (light->lightType == Light2DType::Global) {
            ambient = {ambient.r + c.r, ambient.g + c.g, ambient.b + c.b, 1.0f};
            global = true;
            continue;
        }
        const Vector3 at = camera.WorldToScreenPoint(light->GetTransform().Position());
        const float outer = std::max(0.0f, light->pointLightOuterRadius) * pixelsPerUnit;
        // Again one test for several values: a NaN or infinite radius or position leaves the sum
        // non-finite. A light without reach is skipped as well.
        if (!(outer > 0.0f) || !std::isfinite(outer + at.x + at.y)) continue;
        // The inner radius is held within 0 and `outer`, so the fade never runs backwards; a
        // non-finite one counts as 0.
        const float inner = std::isfinite(light->pointLightInnerRadius)
                                ? std::clamp(light->pointLightInnerRadius * pixelsPerUnit, 0.0f, outer)
                                : 0.0f;
        points.push_back({OnFrame({at.x, at.y}, h), inner, outer, {c.r, c.g, c.b, 1.0f}});
    }
    // Without a global light the world is lit as it is; lights can only add to what is already full.
    if (!global || (ambient.r >= 1.0f && ambient.g >= 1.0f && ambient.b >= 1.0f)) return;
    list.AddLights(ambient, points);
}

void FramePainter::AddVideos(DrawList& list, const Camera& camera, bool nearPlane) {
    const VideoRenderMode mode =
        nearPlane ? VideoRenderMode::CameraNearPlane : VideoRenderMode::CameraFarPlane;
    // Reads the list DescribeWorld has just filled, so it must not be called before that.
    for (const VideoPlayer* player : videos) {
        if (!player->IsActiveAndEnabled() || !player->IsPlaying() || player->renderMode != mode) continue;
        const Component* target = player->targetCamera.Get();
        // A video without a target camera is shown on whichever camera is being drawn.
        if (target && target != &camera) continue;
        // Clips carry no pictures: a playing video shows as a dark frame.
        list.AddRect(0.0f, 0.0f, static_cast<float>(list.Width()), static_cast<float>(list.Height()),
                     Color::Black());
    }
}

void FramePainter::DescribeCanvases(DrawList& list) {
    // Collected before any object is described, because DescribeObject looks each object up here
    // to decide whether it clips its children.
    viewports.clear();
    for (ui::ScrollRect* scroll : runtime.FindObjectsOfType<ui::ScrollRect>()) {
        if (!scroll->IsActiveAndEnabled()) continue;
        ui::RectTransform* view = scroll->viewport.Get();
        // A scroll rectangle without a viewport of its own clips at its own object.
        if (!view) view = scroll->GetComponent<ui::RectTransform>();
        if (view) viewports.insert(&view->GetObject());
    }
    struct Root {
        ui::Canvas* canvas;
        std::vector<int> path;
    };
    // Only root canvases start a walk. Nested ones are reached as children of their root, so
    // listing them here would draw them twice.
    std::vector<Root> roots;
    for (ui::Canvas* c : runtime.FindObjectsOfType<ui::Canvas>())
        if (c->IsRootCanvas() && c->IsShown()) roots.push_back({c, HierarchyPath(c->GetObject(), runtime)});
    // A lower sorting order is drawn first and so lies underneath; equal orders follow the
    // hierarchy. The paths are worked out once per canvas above, not again for each comparison.
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.path < b.path;
    });
    for (const Root& root : roots)
        DescribeObject(list, root.canvas->GetObject(), root.canvas->ScaleFactor());
}

// Draws one object and then its children, depth first, so children lie over their parent and later
// siblings over earlier ones. `scale` is the root canvas's factor from canvas units to pixels and
// is handed down unchanged.
void FramePainter::DescribeObject(DrawList& list, Object& object, float scale) {
    if (!object.ActiveInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree, as the return comes before the children
    // are visited.
    if (ui::Canvas* nested = object.GetComponent<ui::Canvas>(); nested && !nested->Enabled()) return;
    const int h = list.Height();
    ui::RectTransform* rect = object.GetComponent<ui::RectTransform>();
    Box box{};
    if (rect) box = ToScreen(rect->WorldRect(), scale, h);
    const float groupAlpha = ui::CanvasGroup::GroupAlpha(object);

    // Skips only this object's own graphics. The children are still visited below, and each works
    // out its own group alpha.
    if (rect && groupAlpha > 0.0f) {
        for (ui::Image* image : object.GetComponents<ui::Image>()) {
            if (!image->IsDrawn()) continue;
            const Color state = ControlTint(*image);
            Color c = Multiply(image->color, state);
            // The alpha from Multiply is replaced here: it comes from the image's effective alpha
            // and the control's state tint.
            c.a = image->EffectiveAlpha() * state.a;
            if (!(c.a > 0.0f)) continue;
            const Sprite* sprite = image->sprite.get();
            // A separate copy, since PictureOf may multiply a placeholder colour into it. An image
            // without a sprite gets no placeholder and is drawn flat in its own colour.
            Color tint = c;
            const Texture* texture = sprite ? PictureOf(sprite, {}, tint) : nullptr;
            Box b = box;
            if (image->preserveAspect && sprite && sprite->rect.width > 0.0f && sprite->rect.height > 0.0f &&
                image->type != ui::ImageType::Sliced && image->type != ui::ImageType::Tiled) {
                // The picture keeps its shape, centred in the box.
                const float boxW = static_cast<float>(b.x1 - b.x0), boxH = static_cast<float>(b.y1 - b.y0);
                const float aspect = sprite->rect.width / sprite->rect.height;
                // Tries the full width first and falls back to the full height. A square sprite in
                // a 200 x 100 box would need a height of 200, so it becomes 100 x 100.
                float w = boxW, hh = boxW / aspect;
                if (hh > boxH) {
                    hh = boxH;
                    w = boxH * aspect;
                }
                const int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
                b = {cx - static_cast<int>(std::lround(w / 2)), cy - static_cast<int>(std::lround(hh / 2)),
                     cx + static_cast<int>(std::lround(w / 2)), cy + static_cast<int>(std::lround(hh / 2))};
            }
            Place place = PlaceOf(b);
            // An image turned about the screen's normal (a clock hand) turns about its pivot.
            if (const float turn = object.transform.EulerAngles().z; std::fabs(turn) > 1e-3f) {
                // The pivot is in canvas units from the bottom, so it is scaled and flipped before
                // use. PlaceOf alone knows no rotation; without this step the image would be drawn
                // upright.
                const Vector3 pivot = rect->Position();
                place = Turned(place, {pivot.x * scale, static_cast<float>(h) - pivot.y * scale}, turn);
            }
            // The unit rect only fills the parameter: without a sprite there is no texture, and
            // AddPart reads the rect only for a texture.
            const Rect source = sprite ? sprite->rect : Rect{0, 0, 1, 1};
            // Canvas units per sprite pixel: a sprite at 50 pixels per unit counts 2, one at 100
            // counts 1.
            const float unitsPerPixel = sprite ? kReferencePixelsPerUnit / PixelsPerUnit(*sprite) : 1.0f;
            const float boxW = static_cast<float>(b.x1 - b.x0), boxH = static_cast<float>(b.y1 - b.y0);
            const bool bordered = sprite && (sprite->border.x > 0.0f || sprite->border.y > 0.0f ||
                                             sprite->border.z > 0.0f || sprite->border.w > 0.0f);
            if (image->type == ui::ImageType::Filled) {
                // Radial fills are shown as a vertical fill: the amount reads the same at a glance.
                const float f = image->FillAmount();
                // An empty fill draws nothing, and the loop goes on to the object's next image.
                if (f <= 0.0f) continue;
                // The place and the picture are cut at the same fraction, so the picture is
                // uncovered and not squeezed: at 0.3 the left 30 percent shows the left 30 percent
                // of the sprite. Fill methods other than horizontal grow from the bottom.
                if (image->fillMethod == ui::FillMethod::Horizontal)
                    AddPart(list, place, 0, f, 0, 1, texture, source, 0, f, 0, 1, tint);
                else
                    AddPart(list, place, 0, 1, 0, f, texture, source, 0, 1, 0, f, tint);
            } else if (image->type == ui::ImageType::Sliced && bordered && boxW > 0.0f && boxH > 0.0f &&
                       source.width > 0.0f && source.height > 0.0f) {
                const Vector4& border = sprite->border;
                const float px = unitsPerPixel * scale; // screen pixels per sprite pixel
                // Border pixels are turned into screen pixels and then into a fraction of the box:
                // a border of 10 with `px` 2 in a box 200 wide gives 0.1. The cuts stay in the
                // sprite's own pixels.
                const Vector4 edges{border.x * px / boxW, border.y * px / boxH, border.z * px / boxW,
                                    border.w * px / boxH};
                const Vector4 cuts{border.x / source.width, border.y / source.height, border.z / source.width,
                                   border.w / source.height};
                AddSliced(list, place, texture, source, edges, cuts, tint);
            } else if (image->type == ui::ImageType::Tiled && texture && source.width > 0.0f &&
                       source.height > 0.0f && scale > 0.0f) {
                // The size of one tile on the screen: a sprite 32 pixels wide at 1 unit per pixel
                // and scale 2 makes tiles of 64, so a box 160 wide holds 2.5 of them.
                const float tileW = source.width * unitsPerPixel * scale,
                            tileH = source.height * unitsPerPixel * scale;
                AddTiled(list, place, texture, source, boxW / tileW, boxH / tileH, tint);
            } else {
                AddWhole(list, place, texture, source, tint);
            }
        }
        for (ui::RawImage* raw : object.GetComponents<ui::RawImage>()) {
            if (!raw->IsDrawn()) continue;
            Color c = raw->color;
            c.a = raw->EffectiveAlpha();
            const Texture* t = raw->texture.get();
            const Place place = PlaceOf(box);
            if (HasPixels(t)) {
                // uvRect is in fractions of the texture, while AddWhole takes pixels. {0.5, 0,
                // 0.5, 1} on a 64 x 32 texture becomes {32, 0, 32, 32}, its right half.
                const Rect& uv = raw->uvRect;
                const float w = static_cast<float>(t->Width()), hh = static_cast<float>(t->Height());
                AddWhole(list, place, t, {uv.x * w, uv.y * hh, uv.width * w, uv.height * hh}, c);
            } else {
                // A render texture nothing was drawn into yet (a video without frames) reads black,
                // as it would on a graphics card; no texture at all shows the image's colour.
                if (t) c = Multiply(c, Color::Black());
                AddWhole(list, place, nullptr, {}, c);
            }
        }
        for (ui::MeshGraphic* mesh : object.GetComponents<ui::MeshGraphic>()) {
            if (!mesh->IsDrawn()) continue;
            // Has to run before the vertices and triangles are read below.
            mesh->UpdateMesh();
            // The mesh lies around the pivot, scaled with the rectangle; each triangle is drawn flat
            // in its first vertex's colour.
            const Vector3 pivot = rect->Position();
            const Vector2 turn = rect->WorldScale();
            // Vertices are offsets from the pivot: scaled by the object, moved to the pivot,
            // scaled to pixels and flipped to run down. Only the scale is applied here, not a
            // rotation.
            const auto onFrame = [&](Vector2 v) {
                return Vector2{(pivot.x + v.x * turn.x) * scale,
                               static_cast<float>(h) - (pivot.y + v.y * turn.y) * scale};
            };
            const std::vector<ui::MeshGraphic::Vertex>& vertices = mesh->Vertices();
            const std::vector<int>& triangles = mesh->Triangles();
            const int count = static_cast<int>(vertices.size());
            // Three indices make a triangle, and one or two left over at the end are ignored.
            // Adding to t instead of subtracting from the size keeps an empty list from wrapping
            // around.
            for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
                const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
                // A triangle that names a vertex outside the list is skipped whole, before any of
                // its indices is used.
                if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
                DrawList::Quad quad;
                quad.triangle = true;
                // The third corner is given twice. AddQuad tests all four corners for finite
                // values and for lying on the screen, so the undrawn fourth must not bring in a
                // stray point.
                const Vector2 third = onFrame(vertices[static_cast<size_t>(c)].position);
                quad.corners = {onFrame(vertices[static_cast<size_t>(a)].position),
                                onFrame(vertices[static_cast<size_t>(b)].position), third, third};
                quad.color = vertices[static_cast<size_t>(a)].color;
                quad.color.a *= groupAlpha;
                list.AddQuad(quad);
            }
        }
        if (ui::Slider* slider = object.GetComponent<ui::Slider>(); slider && slider->IsActiveAndEnabled()) {
            // The toolkit's slider has no fill or handle objects of its own, so they are drawn here.
            const float t = slider->NormalizedValue();
            // A slider that cannot be used is drawn at half strength.
            const float a = groupAlpha * (slider->IsInteractable() ? 1.0f : 0.5f);
            auto fillRect = [&](const Box& r, Color c) {
                list.AddRect(static_cast<float>(r.x0), static_cast<float>(r.y0), static_cast<float>(r.x1),
                             static_cast<float>(r.y1), c);
            };
            fillRect(box, {0.15f, 0.15f, 0.18f, 0.8f * a});
            // Starts as the whole track, and one edge is then moved according to the direction.
            // Left to right at 0.25 on a track 200 wide puts x1 at x0 + 50; bottom to top moves y0
            // instead, because y runs down.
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
            fillRect(fill, Multiply({0.35f, 0.65f, 1.0f, a}, slider->TintColor()));
            const bool horizontal = slider->direction == ui::SliderDirection::LeftToRight ||
                                    slider->direction == ui::SliderDirection::RightToLeft;
            // The knob is half as long as the track is thick, but at least 4 pixels: a track 20
            // high gets a knob 10 wide.
            const int knob = std::max(4, horizontal ? hh / 2 : w / 2);
            if (horizontal) {
                // The knob is centred on the edge of the fill that moves with the value, which is
                // the left one when the slider runs from right to left. At either end half of it
                // reaches past the track.
                const int cx = slider->direction == ui::SliderDirection::LeftToRight ? fill.x1 : fill.x0;
                fillRect({cx - knob / 2, box.y0, cx + knob / 2, box.y1}, {1, 1, 1, a});
            } else {
                const int cy = slider->direction == ui::SliderDirection::BottomToTop ? fill.y0 : fill.y1;
                fillRect({box.x0, cy - knob / 2, box.x1, cy + knob / 2}, {1, 1, 1, a});
            }
        }
        if (ui::Scrollbar* bar = object.GetComponent<ui::Scrollbar>(); bar && bar->IsActiveAndEnabled()) {
            // Like the slider: a track, and a handle of the bar's size at its value.
            const float a = groupAlpha * (bar->IsInteractable() ? 1.0f : 0.5f);
            list.AddRect(static_cast<float>(box.x0), static_cast<float>(box.y0), static_cast<float>(box.x1),
                         static_cast<float>(box.y1), {0.15f, 0.15f, 0.18f, 0.6f * a});
            // The handle keeps at least a twentieth of the track, so it stays visible however long
            // the content is.
            const float size = std::clamp(bar->Size(), 0.05f, 1.0f),
                        value = std::clamp(bar->Value(), 0.0f, 1.0f);
            // The value moves the handle through the room it leaves free: size 0.2 at value 0.5
            // gives 0.4 to 0.6, and value 1 gives 0.8 to 1, so it never leaves the track.
            float from = value * (1.0f - size), to = from + size;
            using D = ui::ScrollbarDirection;
            if (bar->direction == D::RightToLeft || bar->direction == D::TopToBottom) {
                // Mirrors the span for the reversed directions: 0.1 to 0.3 becomes 0.7 to 0.9.
                // `to` has to be computed from the new `from`, in this order.
                from = 1.0f - to;
                to = from + size;
            }
            const float w = static_cast<float>(box.x1 - box.x0), hh = static_cast<float>(box.y1 - box.y0);
            const Color handle = Multiply({0.8f, 0.8f, 0.85f, a}, bar->TintColor());
            if (bar->direction == D::LeftToRight || bar->direction == D::RightToLeft)
                list.AddRect(static_cast<float>(box.x0) + w * from, static_cast<float>(box.y0),
                             static_cast<float>(box.x0) + w * to, static_cast<float>(box.y1), handle);
            else // value 0 at the bottom
                list.AddRect(static_cast<float>(box.x0), static_cast<float>(box.y1) - hh * to,
                             static_cast<float>(box.x1), static_cast<float>(box.y1) - hh * from, handle);
        }
        for (ui::Text* label : object.GetComponents<ui::Text>()) {
            if (!label->IsDrawn()) continue;
            // Only the vertical scale sizes the text, and its absolute value is taken so that a
            // mirrored object does not yield a negative size.
            const Vector2 worldScale = rect->WorldScale();
            text.Draw(list, *label, box.x0, box.y0, box.x1, box.y1, scale * std::fabs(worldScale.y),
                      groupAlpha);
        }
        // The focused control gets a frame, so keyboard and gamepad players see where they are.
        ui::EventSystem* events = ui::EventSystem::Current();
        if (events && events->CurrentSelectedGameObject() == &object) {
            if (ui::Selectable* s = object.GetComponent<ui::Selectable>(); s && s->IsActiveAndEnabled()) {
                const Color ring{1.0f, 0.85f, 0.2f, groupAlpha};
                // Three canvas units thick, but at least 2 pixels: scale 2 gives 6, and scale 0.5
                // gives 2.
                const float t = static_cast<float>(std::max(2, static_cast<int>(std::lround(3.0f * scale))));
                const float x0 = static_cast<float>(box.x0), y0 = static_cast<float>(box.y0);
                const float x1 = static_cast<float>(box.x1), y1 = static_cast<float>(box.y1);
                // The top and bottom bars include the corners and the side bars fit between them.
                // No two overlap, so a half-transparent ring has the same strength all round.
                list.AddRect(x0 - t, y0 - t, x1 + t, y0, ring);
                list.AddRect(x0 - t, y1, x1 + t, y1 + t, ring);
                list.AddRect(x0 - t, y0, x0, y1, ring);
                list.AddRect(x1, y0, x1 + t, y1, ring);
            }
        }
    }
    // The clip starts only after the object's own graphics and focus ring are in the list, so a
    // viewport clips its children and not itself.
    const bool clips = rect && viewports.count(&object) != 0;
    if (clips) list.PushClip({box.x0, box.y0, box.x1, box.y1});
    for (Transform* child : object.transform.Children())
        DescribeObject(list, child->GetObject(), scale);
    // Must match the push above: nothing returns in between, so siblings drawn later get the outer
    // clip back.
    if (clips) list.PopClip();
}

} // namespace engine::sdl
