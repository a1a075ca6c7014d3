#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

// The eagle by the forest's photo statue: asked, she stops, meets Zad a few steps off, explains the
// camera and hands him over to the photo window in camera mode.
void AddEaglePhotoTutorial(engine::Scene& forest, engine::Vector3 at);

} // namespace content
