/*
 * Assembles the book lesson as scene objects and hands them all to one HanzoTutorialTreasures
 * component. The lost book spot is looked up first, by its name among the scene's roots, and
 * without it nothing is built. Then come the puppet with his bubble, the three walks, the icon
 * over the spot and the pictures, each stored in the lesson as a reference. The lesson object
 * stays switched off while it is being filled and goes on as the last step.
 */
#include "content/scenes/overworld/HanzoBookLesson.h"
#include "activities/digging/BookHunting.h"
#include "cinematics/tutorials/HanzoTutorialTreasures.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/WorldPieces.h"
#include "content/names/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include <string>

namespace content {

namespace {

// Around the spot: Hanzo comes from the east and stops by it, Zad stops on its west side, and
// Hanzo leaves to the south-east.
constexpr engine::Vector3 PuppetFrom{3.5f, -2.0f, 0.0f};
// These are offsets from the spot, not scene positions. With the spot at (10, 4) Hanzo starts at
// (13.5, 2) and stops at (11.3, 4.2), while Zad stops at (8.7, 4), so the spot lies between them.
constexpr engine::Vector3 PuppetStop{1.3f, 0.2f, 0.0f};
constexpr engine::Vector3 ZadStop{-1.3f, 0.0f, 0.0f};
constexpr engine::Vector3 PuppetGone{7.0f, -5.0f, 0.0f};
// Local to the puppet, so the bubble walks along with him; IconAbove is added to the spot and
// stays put.
constexpr engine::Vector3 BubbleAbove{0.6f, 2.0f, 0.0f};
constexpr engine::Vector3 IconAbove{0.0f, 1.0f, 0.0f};

// Looks at root objects only, so a spot placed under a parent is not found. With two of the same
// name the first one wins.
engine::Object* FindRoot(engine::Scene& scene, const std::string& name) {
    for (engine::Object* object : scene.RootObjects())
        if (object->name == name) return object;
    return nullptr;
}

// A still turtle with a mover for the walks: the lesson's own Hanzo, not the villager of his house.
engine::Object& AddPuppet(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& puppet = scene.CreateObject("HanzoLessonPuppet");
    // Switched off before any component is added, and still off when the caller gets it.
    puppet.SetActive(false);
    puppet.transform.SetPosition(at);
    engine::SpriteRenderer& body =
        AddLook(puppet, art::FrameName(art::HanzoLook, "Idle", art::Facing::Down, 0));
    engine::Animator& animator = puppet.AddComponent<engine::Animator>();
    animator.controller = SharedVillagerAnimator(art::HanzoLook);
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&body);
    puppet.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    Movement& walker = puppet.AddComponent<Movement>();
    walker.animator = engine::Ref<engine::Animator>(&animator);
    return puppet;
}

} // namespace

void AddHanzoBookLesson(engine::Scene& scene, int book, engine::Vector3 at) {
    // Book 3 is looked up as "LostBookSpot3", so the spot must already stand in the scene under
    // exactly that name.
    engine::Object* spotObject = FindRoot(scene, "LostBookSpot" + std::to_string(book));
    BookHunting* spot = spotObject ? spotObject->GetComponent<BookHunting>() : nullptr;
    // Also taken when the object is there but has no BookHunting. Leaving before the first
    // CreateObject means no half-built lesson stays behind.
    if (!spot) {
        engine::Log::Warning("Hanzo's book lesson: no lost book spot " + std::to_string(book) + " in " +
                             scene.Name() + ", no lesson here");
        return;
    }
    engine::Object& lessonObject = scene.CreateObject("HanzoBookLesson");
    lessonObject.SetActive(false);
    lessonObject.transform.SetPosition(at);
    HanzoTutorialTreasures& lesson = lessonObject.AddComponent<HanzoTutorialTreasures>();
    lesson.bookSpot = engine::Ref<BookHunting>(spot);

    engine::Object& puppet = AddPuppet(scene, at + PuppetFrom);
    lesson.HanzoPuppetNPC = engine::Ref<engine::Object>(&puppet);
    engine::Object& bubble = puppet.CreateChild("Bubble");
    bubble.transform.SetLocalPosition(BubbleAbove);
    engine::SpriteRenderer& picture = AddLook(bubble, art::BookBubble(1));
    picture.sortingLayerName = "Foreground";
    bubble.SetActive(false);
    lesson.speechBubble = engine::Ref<engine::SpriteRenderer>(&picture);

    engine::Object& walkIn = lessonObject.CreateChild("HanzoInitialPath");
    WayPoint& in = AddWayPoints(walkIn, "In", {at + PuppetStop});
    // AddPuppet gives each puppet a Movement, so the result can be dereferenced without a check.
    // Zad's path below gets no target here.
    in.SetTarget(*puppet.GetComponent<Movement>());
    lesson.HanzoInitialPath = engine::Ref<WayPoint>(&in);
    engine::Object& walkOut = lessonObject.CreateChild("HanzoExitPath");
    // He goes back through his starting point before leaving: for a spot at (10, 4) that is (13.5,
    // 2), then (17, -1).
    WayPoint& out = AddWayPoints(walkOut, "Out", {at + PuppetFrom, at + PuppetGone});
    out.SetTarget(*puppet.GetComponent<Movement>());
    lesson.HanzoExitPath = engine::Ref<WayPoint>(&out);
    engine::Object& zadWalk = lessonObject.CreateChild("ZadPath");
    lesson.ZadPath = engine::Ref<WayPoint>(&AddWayPoints(zadWalk, "Zad", {at + ZadStop}));

    engine::Object& icon = scene.CreateObject("HanzoLessonSpotIcon");
    icon.transform.SetPosition(at + IconAbove);
    AddLook(icon, art::LostBookIcon(book)).sortingLayerName = "Foreground";
    icon.SetActive(false);
    lesson.treasureSpotIcon = engine::Ref<engine::Object>(&icon);

    lesson.glassTemplate = MagnifyingLensTemplate;
    lesson.glassSprite = art::Art("Item.MagnifyingGlass");
    lesson.headHanzoSprite = art::Art(art::PortraitName(art::HanzoLook));
    lesson.dialog1 = art::Art(art::BookBubble(1));
    lesson.dialog2 = art::Art(art::BookBubble(2));
    lesson.dialog3 = art::Art(art::BookBubble(3));
    lesson.dialog4 = art::Art(art::BookBubble(4));
    // Must stay last: before this the lesson would become active with some of its references still
    // empty.
    lessonObject.SetActive(true);
}

} // namespace content
