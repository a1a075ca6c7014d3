/*
 * Builds the energy ball as one inactive object: a kinematic trigger circle, two tinted glows and
 * the MiniFightEnergyBall that gets its speed. The ball is returned still inactive, so whoever
 * fires it must also activate its object.
 */
#include "content/kit/EnergyBall.h"
#include "bosses/MiniFightEnergyBall.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {

namespace {

constexpr float BallSpeed = 250.0f; // about 3.5 units a second (see MiniFightEnergyBall)

} // namespace

MiniFightEnergyBall& AddEnergyBall(engine::Scene& scene) {
    engine::Object& ballObject = scene.CreateObject("EnergyBall");
    ballObject.SetActive(false);
    ballObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::CircleCollider2D& ballArea = ballObject.AddComponent<engine::CircleCollider2D>();
    ballArea.radius = 0.25f;
    // A trigger reports contact without pushing what it touches.
    ballArea.isTrigger = true;
    // One glow picture is used twice, a purple outer look and a paler core.
    AddPicture(ballObject, "Look", "Fx.BowlGlow", {}, {0.75f, 0.4f, 1.0f, 1.0f}, 9, 0.55f);
    AddPicture(ballObject, "Core", "Fx.BowlGlow", {}, {1.0f, 0.85f, 1.0f, 1.0f}, 10, 0.25f);
    MiniFightEnergyBall& ball = ballObject.AddComponent<MiniFightEnergyBall>();
    ball.speed = BallSpeed;
    return ball;
}

} // namespace content
