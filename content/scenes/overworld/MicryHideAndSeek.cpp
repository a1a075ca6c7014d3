/*
 * Builds one villager and hangs its whole hide-and-seek on a single interaction handler. The
 * save's isOnMicryGame decides twice: at scene build it picks the spot where the villager starts,
 * and at each interaction it picks whether the press starts or ends a game. The see-through
 * controller handles the game's state and look, while a separate mover slides the body between two
 * marker objects. Until the save marks the tutorial complete, the handler passes the press to the
 * tutorial instead. The villager object stays inactive until everything is wired, and is switched
 * on last.
 */
#include "content/scenes/overworld/MicryHideAndSeek.h"
#include "cinematics/tutorials/MicryGameTutorial.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/CraftingArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/overworld/MicryTutorialScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "npc/helpers/MicryTransparentController.h"
#include "npc/helpers/MoveNPCToPos.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "world/scenery/DepthSort.h"

namespace content {

namespace {

constexpr const char* MicryLook = "Chameleon";
// In the square's north-west corner, west of the Owl's house; it hides by the trees further south.
constexpr engine::Vector3 MicryHome{-10.2f, 6.8f, 0.0f};
// Used for the start position when a game is running, the slide's target, the hint mark and the
// tutorial's walks, so moving it moves all of them together.
constexpr engine::Vector3 MicryHide{-10.4f, 3.4f, 0.0f};
// Added to the hiding place, this puts the hint at (-10.4, 4.5).
constexpr engine::Vector3 HintAbove{0.0f, 1.1f, 0.0f};

// Turns a length in art pixels into world units.
float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// A newer villager standing still, with a mover of its own for the scripted slides.
NPCMainController& AddMicry(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& micry = scene.CreateObject(MicryName);
    // Kept inactive on return as well: the caller still adds components and switches the object on
    // itself.
    micry.SetActive(false);
    micry.transform.SetPosition(at);
    engine::Animator& animator = micry.AddComponent<engine::Animator>();
    animator.controller = SharedVillagerAnimator(MicryLook);
    engine::Object& graphics = micry.CreateChild("Graphics");
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(MicryLook, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));
    engine::Rigidbody2D& body = micry.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so forces and gravity don't push the villager; its position comes from scripts.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    Movement& mover = micry.AddComponent<Movement>();
    mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    mover.visualContainer = engine::Ref<engine::Object>(&graphics);
    mover.animator = engine::Ref<engine::Animator>(&animator);

    NPC_Animation& anim = micry.AddComponent<NPC_Animation>();
    anim.graphicsTransform = engine::Ref<engine::Object>(&graphics);
    anim.animator = engine::Ref<engine::Animator>(&animator);
    // One sprite draws the whole body, so the list holds just the renderer the animator also
    // drives.
    anim.bodyPartsRenderers = {engine::Ref<engine::SpriteRenderer>(&look)};
    NPCMainController& root = micry.AddComponent<NPCMainController>();
    // The tutorial looks this id up in the hub's NPC dictionary and registers it there if absent.
    root.idName = MicryName;
    root.anim = engine::Ref<NPC_Animation>(&anim);
    return root;
}

} // namespace

void AddMicryHideAndSeek(engine::Scene& scene) {
    // Serves the starting position only. The handler below reads the save again, since the state
    // can change while the scene is running.
    const bool hiding = SaveData::current().isOnMicryGame != 0;
    NPCMainController& micry = AddMicry(scene, hiding ? MicryHide : MicryHome);
    engine::Object& object = micry.GetObject();

    engine::Object& hint = scene.CreateObject("MicryHint");
    hint.transform.SetPosition(MicryHide + HintAbove);
    AddLook(hint, art::QuestMarkArt).sortingLayerName = "Foreground";
    hint.SetActive(false);

    MicryTransparentController& seeThrough = object.AddComponent<MicryTransparentController>();
    seeThrough.micryController = engine::Ref<NPCMainController>(&micry);
    seeThrough.iconObject = engine::Ref<engine::Object>(&hint);

    // Bare marker objects, because the mover takes an object as its target rather than a position.
    engine::Object& home = scene.CreateObject("MicryHome");
    home.transform.SetPosition(MicryHome);
    engine::Object& hide = scene.CreateObject("MicryHidingPlace");
    hide.transform.SetPosition(MicryHide);
    MoveNPCToPos& slide = object.AddComponent<MoveNPCToPos>();
    slide.anim = engine::Ref<engine::Animator>(micry.GetObject().GetComponent<engine::Animator>());

    // Asked, it hides; found, it comes back. A slide under way takes no new call.
    const engine::Ref<MicryTransparentController> seeThroughRef(&seeThrough);
    // The handler keeps Refs and checks them at each press, instead of holding plain references to
    // objects that may be gone by then.
    const engine::Ref<MoveNPCToPos> slideRef(&slide);
    const engine::Ref<engine::Object> homeRef(&home);
    const engine::Ref<engine::Object> hideRef(&hide);
    const engine::Ref<MicryGameTutorial> tutorialRef(
        &AddMicryGameTutorial(scene, micry, seeThrough, MicryHide));
    AddInteractable(object, {1.2f, 1.2f})
        .InteractionReceived.AddListener([seeThroughRef, slideRef, homeRef, hideRef, tutorialRef] {
            // Leaves before anything is touched, so a press during a slide changes neither the
            // game nor the target.
            MicryTransparentController* game = seeThroughRef.Get();
            MoveNPCToPos* mover = slideRef.Get();
            if (!game || !mover || mover->IsMoving()) return;
            // The first game is the tutorial's.
            if (MicryGameTutorial* tutorial = tutorialRef.Get();
                tutorial && SaveData::current().tutorialCameleonComplete == 0) {
                // Returns without starting the slide: the tutorial has its own walk to the hiding
                // place. If the tutorial object is gone, the press falls through to the ordinary
                // game.
                tutorial->StartTutorial();
                return;
            }
            // Read before the calls below, so the slide's target follows the state at the moment
            // of the press. With isOnMicryGame at 1, Micry turns visible, the game ends and the
            // target is home; at 0 the game starts, Micry turns see-through and the target is the
            // hiding place.
            const bool found = SaveData::current().isOnMicryGame != 0;
            if (found) {
                game->TurnMicryVisible();
                game->EndGame();
                engine::Log::Info("Micry is found and comes back");
            } else {
                game->InitializeGame();
                game->TurnMicryInvisible();
                engine::Log::Info("Micry hides");
            }
            // The target has to be set before Move, or the slide would start with the previous
            // one.
            mover->transformToMove = found ? homeRef : hideRef;
            mover->Move();
        });
    object.SetActive(true);
}

} // namespace content
