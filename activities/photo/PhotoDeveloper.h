#pragma once

namespace engine {
class Camera;
class Texture2D;
} // namespace engine

// Paints what a camera sees into a photo with the pictures' own pixels: the renderer draws the
// cameras that render into textures as flat boxes, which is enough for play but not for a photo.
// Tile maps, then sprites, back to front, nearest pixel, alpha blended over the background.
class PhotoDeveloper {
public:
    static void Develop(engine::Camera& camera, engine::Texture2D& photo);
};
