#include "screens/dev/WrongMaterialFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace {
bool IsWrong(const engine::SpriteRenderer& sprite) {
    const std::shared_ptr<engine::Material>& material = sprite.GetSharedMaterial();
    return material && material->name == WrongMaterialFinder::wrongMaterialName;
}
} // namespace

void WrongMaterialFinder::OnCreate() {
    SetEnabled(enableOnAwake);
}

void WrongMaterialFinder::OnFrame() {
    if (engine::Application::IsReleaseBuild()) return;
    for (engine::SpriteRenderer* sprite : GetRuntime().FindObjectsOfType<engine::SpriteRenderer>(false)) {
        if (!IsWrong(*sprite)) continue;
        engine::Log::Warning("Object " + sprite->GetObject().name + " has wrong material.",
                             &sprite->GetObject());
        if (logOnlyOne) {
            engine::Log::Warning("Stop logging all wrong materials to save performance.", &GetObject());
            SetEnabled(false);
            return;
        }
    }
}

int WrongMaterialFinder::FixWrongMaterials() {
    int fixed = 0;
    for (engine::SpriteRenderer* sprite : GetRuntime().FindObjectsOfType<engine::SpriteRenderer>(false)) {
        if (!IsWrong(*sprite)) continue;
        sprite->SetSharedMaterial(correctMaterial);
        engine::Log::Info("Fixed Object " + sprite->GetObject().name + " that had wrong material.",
                          &sprite->GetObject());
        ++fixed;
    }
    return fixed;
}
