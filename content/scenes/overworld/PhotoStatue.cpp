#include "content/scenes/overworld/PhotoStatue.h"
#include "activities/photo/PhotoLandmark.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

constexpr int StatueQuestId = 1; // the photo window's quest for it

} // namespace

void AddPhotoStatue(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& statue = scene.CreateObject("PhotoStatue");
    statue.SetActive(false);
    statue.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(statue, "Photo.Statue");
    engine::BoxCollider2D& foot = statue.AddComponent<engine::BoxCollider2D>();
    foot.size = {1.2f, 0.5f};
    foot.offset = {0.0f, 0.25f};
    // It stands by the ways out of the clearing: a solid foot would stop the hero on them.
    foot.isTrigger = true;
    // What the viewfinder sees: the statue's whole picture, not only its foot.
    engine::Object& seen = statue.CreateChild("Statue_01");
    seen.tag = "VisibleForCamera";
    seen.transform.SetLocalPosition({0.0f, 1.3f, 0.0f});
    engine::BoxCollider2D& body = seen.AddComponent<engine::BoxCollider2D>();
    body.size = {2.0f, 2.6f};
    body.isTrigger = true;
    PhotoLandmark& landmark = statue.AddComponent<PhotoLandmark>();
    landmark.id = StatueQuestId;
    landmark.colliderObj = engine::Ref<engine::BoxCollider2D>(&foot);
    landmark.colliderCamera = engine::Ref<engine::Object>(&seen);
    landmark.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    statue.SetActive(true);
}

} // namespace content
