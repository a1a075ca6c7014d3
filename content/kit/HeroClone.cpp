/*
 * Puts together the hero's look and body on a given object, and from that a tinted clone that
 * walks by itself. AddHeroFigure supplies the shared parts, and AddHeroClone adds the movement and
 * the ZadClone that steers it.
 */
#include "content/kit/HeroClone.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/HeroAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "player/movement/Movement.h"
#include "puzzles/rooms/shared/ZadClone.h"
#include "world/scenery/DepthSort.h"

namespace content {

HeroFigure AddHeroFigure(engine::Object& figure, engine::Color tint) {
    engine::Animator& animator = figure.AddComponent<engine::Animator>();
    // Loaded by path, so RegisterHeroAnimator must have put the controller in the store before a
    // figure is made.
    animator.controller = engine::Resources::Load<engine::AnimatorController>(HeroAnimatorPath);
    // The picture sits on a child while animator, body and collider stay on the figure, so the
    // visual can be handled apart from the physics.
    engine::Object& visual = figure.CreateChild("Visual");
    engine::SpriteRenderer& look = visual.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(art::HeroName, "Idle", art::Facing::Down, 0));
    look.color = tint;
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    figure.AddComponent<engine::SortingGroup>();
    figure.AddComponent<DepthSort>().footOffset =
        static_cast<float>(art::BodyCentreAboveFeet) / art::PixelsPerUnit;
    engine::Rigidbody2D& body = figure.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    figure.AddComponent<engine::CapsuleCollider2D>();
    // These are references to parts of the figure, valid only while it exists.
    return {animator, visual, body};
}

engine::Object& AddHeroClone(engine::Scene& scene) {
    engine::Object& figure = scene.CreateObject("ZadClone");
    figure.tag = ZadClone::Tag;
    // The clone is returned inactive; the caller must place it and switch it on.
    figure.SetActive(false);
    // A ghostly blue: plainly not the hero himself.
    const HeroFigure parts = AddHeroFigure(figure, {0.65f, 0.8f, 1.0f, 0.8f});
    engine::Animator& animator = parts.animator;
    engine::Object& visual = parts.visual;
    engine::Rigidbody2D& body = parts.body;
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation); // walls must not topple him
    figure.AddComponent<AudiosPlayerInvoke>();                           // his steps sound as the hero's do
    Movement& walk = figure.AddComponent<Movement>();
    walk.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    walk.animator = engine::Ref<engine::Animator>(&animator);
    // The speed multiplies the direction, so 1 leaves it as it is: a direction of length 3 gives
    // speed 3. A larger value here would make the clone outrun the hero.
    walk.velocity = 1.0f; // the hero's own direction already carries his speed
    walk.visualContainer = engine::Ref<engine::Object>(&visual);
    ZadClone& clone = figure.AddComponent<ZadClone>();
    // The clone gets the same visual, mover and body that the walk uses, so both components act on
    // one figure.
    clone.puppet = engine::Ref<engine::Object>(&visual);
    clone.cloneMovement = engine::Ref<Movement>(&walk);
    clone.rb2D = engine::Ref<engine::Rigidbody2D>(&body);
    return figure;
}

} // namespace content
