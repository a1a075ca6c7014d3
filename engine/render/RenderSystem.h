#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/ScreenEffects.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class ParticleSystem;
class RenderTexture;
class Renderer;
class SpriteRenderer;
class Texture;

// The headless render backend. It keeps the particle simulations going and, per camera frame,
// raises the begin event (where passes get queued), draws cameras that have a target texture with a
// flat colour per sprite, runs the queued full-screen passes and raises the end event.
class RenderSystem final : public System {
public:
    explicit RenderSystem(Runtime& runtime);

    // Sorting layers, back to front. A name not listed sorts as "Default", with a warning.
    std::vector<std::string> sortingLayers{"Background", "Ground", "Default", "Masked", "Foreground", "UI"};
    int SortingLayerValue(std::string_view layerName);

    Event<Camera&> beginCameraRendering;
    Event<Camera&> endCameraRendering;
    // Laid over the screen's picture of the world (not over pictures cameras make into textures).
    ScreenEffects screenEffects;

    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);

    // Visible sprite renderers the camera sees, back to front.
    std::vector<SpriteRenderer*> DrawOrder(const Camera& camera);
    // Everything of the world the camera sees, back to front in one order: sprite renderers with a
    // sprite, tile map renderers with a tile map of their own, line renderers with two points or more.
    std::vector<Renderer*> WorldDrawOrder(const Camera& camera);
    // Live particle systems the camera may see, in the order they came.
    std::vector<ParticleSystem*> DrawnParticles() const;
    // Clears the texture to the camera's background, fills each visible sprite's place (turned,
    // scaled and mirrored with it) with its colour back to front, alpha blended, then the particles
    // as dots and streaks; for a camera without a target (the screen) the screen effects follow.
    void Draw(Camera& camera, RenderTexture& target);
    // Copies the source into the destination, scaled to fit (nearest pixel).
    static void Blit(const Texture& source, RenderTexture& destination);

    // Whether the screen's picture is made each frame. A run that shows no frame and takes no picture
    // turns it off: the screen cameras' events still go out and their passes are still taken, but
    // nothing is drawn for them. Cameras that draw into a texture always draw, as the game reads those.
    bool DrawsScreen() const { return drawsScreen; }
    void SetDrawsScreen(bool draw) { drawsScreen = draw; }

    int Order() const override { return 100; } // after the gameplay systems in each pass
    void OnFrame() override;
    void OnRender() override;

private:
    void RenderCamera(Camera& camera);

    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<std::string> warnedLayers;
    bool drawsScreen = true;
};

} // namespace engine
