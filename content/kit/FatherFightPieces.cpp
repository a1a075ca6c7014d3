/*
 * Assembles the actors of the father's fights: tinted figures that walk and show feelings, and the
 * ball fired between them. A figure is returned active and ready, as its controller and its
 * renderer, while the ball is returned inactive for the fight to switch on. The scene owns the
 * objects; callers only hold references into them.
 */
#include "content/kit/FatherFightPieces.h"
#include "bosses/MiniFightEnergyBall.h"
#include "content/art/CharacterSheets.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"

namespace content {

namespace {

constexpr float BallSpeed = 250.0f; // about 3.5 units a second (see MiniFightEnergyBall)

} // namespace

FatherFigure AddFatherFigure(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                             engine::Color tint) {
    engine::Object& root = scene.CreateObject(name);
    // Inactive until the controller has its animator, mover and bubble, so it does not start half
    // wired.
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The same coyote look serves every figure; `name` and `tint` are what tell them apart.
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, art::CoyoteName);
    walker.mover.velocity = 3.0f;
    // The walker's graphics object must carry a sprite renderer, as the result is used without a
    // check. It is also handed back, so a fight can change the look later.
    engine::SpriteRenderer& look = *walker.graphics.GetComponent<engine::SpriteRenderer>();
    look.color = tint;
    engine::Object& bubbles = root.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = name;
    // The fight decides where the figure goes, so an interaction must not send it walking to the
    // hero.
    npc.MoveToPlayerOnInteraction = false;
    npc.animator = engine::Ref<engine::Animator>(&walker.animator);
    npc.movement = engine::Ref<Movement>(&walker.mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    root.SetActive(true);
    return {npc, look};
}

MiniFightEnergyBall& AddEnergyBall(engine::Scene& scene) {
    engine::Object& ballObject = scene.CreateObject("EnergyBall");
    // Unlike the figure above, the ball is not switched on again before it is returned.
    ballObject.SetActive(false);
    ballObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::CircleCollider2D& ballArea = ballObject.AddComponent<engine::CircleCollider2D>();
    ballArea.radius = 0.25f;
    ballArea.isTrigger = true;
    AddPicture(ballObject, "Look", "Fx.BowlGlow", {}, {0.75f, 0.4f, 1.0f, 1.0f}, 9, 0.55f);
    AddPicture(ballObject, "Core", "Fx.BowlGlow", {}, {1.0f, 0.85f, 1.0f, 1.0f}, 10, 0.25f);
    MiniFightEnergyBall& ball = ballObject.AddComponent<MiniFightEnergyBall>();
    ball.speed = BallSpeed;
    return ball;
}

} // namespace content
