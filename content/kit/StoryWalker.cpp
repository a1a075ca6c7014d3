/*
 * Assembles a villager for a scripted scene and the paths it walks. AddOlderVillagerWalker
 * supplies the drawing and the mover, and the NPCController is then pointed at that same animator
 * and mover, so talk and movement act on one figure. AddStoryPath ties a path to such a mover.
 */
#include "content/kit/StoryWalker.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CraftingArt.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

namespace content {

NPCController& AddStoryWalker(engine::Scene& scene, const std::string& name, const std::string& look,
                              engine::Vector3 at, float speed) {
    engine::Object& root = scene.CreateObject(name);
    // Switched off before any component goes on, and nothing here switches it back on.
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so gravity and collisions do not push the walker off its path; its mover takes
    // this same body.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, look);
    walker.mover.velocity = speed;
    ActiveQuestIndicador& feelings = AddFeelingsBubble(root.CreateChild("Bubbles"));
    feelings.happyExpretion = art::Art("Emotion.Happy");
    feelings.sadExpretion = art::Art("Emotion.Sad");
    feelings.scareExpretion = art::Art("Emotion.Scared");
    feelings.alertExpretion = art::Art(art::QuestMarkArt);
    feelings.thinkingExpretion = art::Art(art::ThinkingMarkArt);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = name;
    npc.animator = engine::Ref<engine::Animator>(&walker.animator);
    npc.movement = engine::Ref<Movement>(&walker.mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    // The portrait follows the look, not the object's name, so two walkers may share a face under
    // different names.
    npc.head = art::Art(art::PortraitName(look));
    return npc;
}

WayPoint& AddStoryPath(engine::Scene& scene, const std::string& name, Movement* walker,
                       std::initializer_list<engine::Vector3> points) {
    engine::Object& holder = scene.CreateObject(name);
    WayPoint& path = AddWayPoints(holder, name, points);
    // Without a walker the path's target stays as AddWayPoints left it, for the caller to set.
    if (walker) path.target = engine::Ref<Movement>(walker);
    return path;
}

} // namespace content
