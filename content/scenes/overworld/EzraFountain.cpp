#include "content/scenes/overworld/EzraFountain.h"
#include "cinematics/cutscenes/EzraFountainScene.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/HeroClone.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/IdeologySet.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/VillagerFacing.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include "world/scenery/DepthSort.h"
#include <memory>
#include <string>

namespace content {

namespace {

constexpr const char* WolfLook = "Wolf";
// The key under which the dialogue set is kept in the resource store; loading and adding must use
// the same one.
constexpr const char* EzraIdeologyPath = "Ideologies/EzraFountain";
// East of the fountain, facing it; the track's Zad comes up the square from the south.
constexpr engine::Vector3 FountainAt{-8.8f, 4.2f, 0.0f};
// 2.4 units east of the fountain and 0.2 south of it. The villager and the track's Ezra are both
// placed here, so one can take over from the other without a visible jump.
constexpr engine::Vector3 EzraAt{-6.4f, 4.0f, 0.0f};
constexpr engine::Vector3 PuppetFrom{-6.0f, -1.0f, 0.0f};
// Just south of the fountain: 2 units below it and 0.8 to the east. The walk from PuppetFrom
// covers 2 units west and 3.2 north, about 3.8 in a straight line.
constexpr engine::Vector3 PuppetTo{-8.0f, 2.2f, 0.0f};
constexpr engine::Vector3 StarAbove{0.0f, 2.6f, 0.0f};

template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// Looks in the store first and builds the set when nothing is there, adding it for the next
// caller. Coming back to the village therefore reuses the stored set, and a set already stored
// under this path takes precedence over the one written here.
std::shared_ptr<IdeologySet> EzraIdeologies() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<IdeologySet> known = store.Load<IdeologySet>(EzraIdeologyPath)) return known;
    auto set = std::make_shared<IdeologySet>();
    set->name = "EzraFountainIdeologies";
    set->Ideologys.push_back({"Generic",
                              {{{{art::Art("Star.Map"), art::Art(art::PortraitName(WolfLook)),
                                  EzraFountainScene::EzraId, "Wolf_EzraFountainAnimation_13"}}}}});
    store.Add(EzraIdeologyPath, set);
    return set;
}

} // namespace

// Returns the villager's controller, which the cutscene needs. The reference is valid even when
// the save keeps him hidden, because the object is created either way and just left inactive.
NPCMainController& AddVillageEzra(engine::Scene& village) {
    if (GameController* hub = GameController::Instance();
        hub && hub->NPCDictionary && !hub->NPCDictionary->Find(EzraFountainScene::EzraId))
        hub->NPCDictionary->currentNPCList.push_back(
            {EzraFountainScene::EzraId, "Ezra", art::Art(art::PortraitName(WolfLook))});
    engine::Object& ezra = village.CreateObject("NPC_Wolf_Ezra");
    // Off while he is assembled; the save decides at the end whether he is switched on.
    ezra.SetActive(false);
    ezra.transform.SetPosition(EzraAt);
    engine::Animator& animator = ezra.AddComponent<engine::Animator>();
    animator.controller = SharedVillagerAnimator(WolfLook);
    engine::Object& graphics = ezra.CreateChild("Graphics");
    engine::SpriteRenderer& body = graphics.AddComponent<engine::SpriteRenderer>();
    body.sprite = art::Art(art::FrameName(WolfLook, "Idle", art::Facing::Side, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&body);
    graphics.AddComponent<engine::SortingGroup>();
    // The origin is at the body's centre, so the sorting point is moved down to the feet.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));
    engine::BoxCollider2D& feet = ezra.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // Lowers the box to the feet and raises it by half its 0.3 height, so that its bottom edge
    // lies on the feet line.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    NPC_Animation& anim = ezra.AddComponent<NPC_Animation>();
    anim.graphicsTransform = engine::Ref<engine::Object>(&graphics);
    anim.animator = engine::Ref<engine::Animator>(&animator);
    anim.bodyPartsRenderers = {engine::Ref<engine::SpriteRenderer>(&body)};
    // Neither this component nor NPC_Animation is given a movement, and he has no agent: this Ezra
    // stands in one place.
    ezra.AddComponent<VillagerFacing>().animator = engine::Ref<engine::Animator>(&animator);
    NPC_DialogsSystem& dialog = ezra.AddComponent<NPC_DialogsSystem>();
    dialog.ideologySet = EzraIdeologies();
    dialog.animations = engine::Ref<NPC_Animation>(&anim);
    AddTalkBubbles(ezra, dialog, 1.2f);

    NPCMainController& root = ezra.AddComponent<NPCMainController>();
    root.idName = EzraFountainScene::EzraId;
    root.willStayOnInteraction = true;
    root.anim = engine::Ref<NPC_Animation>(&anim);
    root.dialog = engine::Ref<NPC_DialogsSystem>(&dialog);
    engine::CircleCollider2D& zone = ezra.AddComponent<engine::CircleCollider2D>();
    // A trigger reports who enters but doesn't block, so the hero can walk into the 1.8 unit
    // circle. What stops him is the small feet box.
    zone.isTrigger = true;
    zone.radius = 1.8f;
    // He stands by the fountain from his scene on, until the night ends with the golden star.
    const SaveData& save = SaveData::current();
    // Both values must be non-zero. If his scene has been shown (1) but the lasting night is over
    // (0), he stays hidden, and the same goes for a night in which his scene hasn't played. The
    // save is read once, while the village is built, so a later change needs a SetActive
    // elsewhere.
    ezra.SetActive(save.ezraCinematicStarsShowed != 0 && save.isAlwaysNightModeEnabled != 0);
    return root;
}

// Takes the villager from AddVillageEzra, who must therefore be created first. The cutscene object
// is inactive throughout the build, and nothing in here but the gate is set to enable it.
void AddEzraFountainScene(engine::Scene& village, NPCMainController& ezra) {
    engine::Object& cutscene = village.CreateObject("EzraFountainCutscene");
    cutscene.SetActive(false);
    engine::Object& track = cutscene.CreateChild("EzraFountainTrack");
    // Centred at (-7.4, 4.4), between the fountain at x -8.8 and Ezra at x -6.4, so that both are
    // in view.
    AddCamera(track, "EzraFountainCamera", FountainAt + engine::Vector3{1.4f, 0.2f, 0.0f}, 5.0f);
    engine::Object& room = cutscene.CreateChild("EzraFountainRoomCamera");
    // A second camera object, outside the track and switched off, for the controller to use.
    room.SetActive(false);

    // Ezra of the track, the Zad puppet that walks up to him and the star over the fountain.
    engine::Object& wolf = track.CreateChild("EzraOnTrack");
    wolf.transform.SetPosition(EzraAt);
    engine::Rigidbody2D& wolfBody = wolf.AddComponent<engine::Rigidbody2D>();
    wolfBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker wolfWalker = AddOlderVillagerWalker(wolf, wolfBody, WolfLook);
    NPCController& puppetEzra = wolf.AddComponent<NPCController>();
    puppetEzra.npcName = "EzraOnTrack";
    puppetEzra.animator = RefTo(wolfWalker.animator);
    puppetEzra.movement = RefTo(wolfWalker.mover);

    engine::Object& puppetParent = track.CreateChild("ZadPuppetStop");
    puppetParent.transform.SetPosition(PuppetTo);
    engine::Object& puppet = track.CreateChild("ZadPuppet");
    puppet.transform.SetPosition(PuppetFrom);
    const HeroFigure figure = AddHeroFigure(puppet, engine::Color::White());
    figure.body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    Movement& puppetMover = puppet.AddComponent<Movement>();
    // The mover gets the puppet's own body, visual and animator, all from the figure just built,
    // so nothing here touches the real hero.
    puppetMover.rigidbody2D = RefTo(figure.body);
    puppetMover.visualContainer = RefTo(figure.visual);
    puppetMover.animator = RefTo(figure.animator);
    puppetMover.velocity = 2.0f;
    WayPoint& walk = puppetParent.AddComponent<WayPoint>();
    engine::Object& end = puppetParent.CreateChild("ZadPuppetEnd");
    end.transform.SetPosition(PuppetTo);
    walk.waypoints.emplace_back(&end);
    // Ties the walk to the puppet's mover; this is what makes the puppet, and not the player's
    // Zad, go up to the fountain.
    walk.SetTarget(puppetMover);

    engine::Object& star = track.CreateChild("FountainStar");
    // FountainAt plus StarAbove gives (-8.8, 6.8), straight above the fountain. The fragments
    // below start from the same sum, so moving the fountain moves them all.
    star.transform.SetPosition(FountainAt + StarAbove);
    AddLook(star, "Star.Map").sortingLayerName = "Foreground";
    engine::Object& pieces = track.CreateChild("FountainStarPieces");
    // Hidden until the FragmentStar signal, when the listener near the end swaps it with the whole
    // star.
    pieces.SetActive(false);
    // Offsets from the whole star to the left, top and right. Fragment0 ends up at (-10.2, 7.8),
    // Fragment1 at (-8.8, 8.6) and Fragment2 at (-7.4, 7.8). The pieces are placed there at once
    // and simply appear; no motion is set up here. The loop's count of 3 has to match this array.
    const engine::Vector3 flyTo[] = {{-1.4f, 1.0f, 0.0f}, {0.0f, 1.8f, 0.0f}, {1.4f, 1.0f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        engine::Object& piece = pieces.CreateChild("Fragment" + std::to_string(i));
        piece.transform.SetPosition(FountainAt + StarAbove + flyTo[i]);
        piece.transform.SetLocalScale({0.5f, 0.5f, 1.0f});
        AddLook(piece, "Star.Map").sortingLayerName = "Foreground";
    }

    EzraFountainScene& play = cutscene.AddComponent<EzraFountainScene>();
    play.track = RefTo(track);
    play.tmpPosition = {-4.0f, -6.0f, 0.0f};
    play.vCamRoom = RefTo(room);
    play.pathCinematicZad = RefTo(walk);
    play.ezraNPC = RefTo(ezra);
    play.ezraNPCCinematic = RefTo(puppetEzra);
    play.ezraAnim = RefTo(wolfWalker.animator);
    play.zadPuppetAnim = RefTo(figure.animator);
    play.ezraHeadSpriteDialogs = art::Art(art::PortraitName(WolfLook));
    play.fragmentsStars = {art::Art("Star.Map"), art::Art("Star.Map"), art::Art("Star.Map"),
                           art::Art("Emotion.Happy")};

    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    play.director = RefTo(director);
    auto asset = std::make_shared<engine::TimelineAsset>();
    // The last signal, EndCinematic, comes at 10.0, which leaves two seconds of track after it. A
    // signal timed beyond 12.0 would lie outside the track.
    asset->duration = 12.0;
    asset->AddSignal(0.1, "EnterCinematic");
    // The walk starts at 0.4 and the first line is at 3.0, so the puppet has 2.6 seconds to arrive
    // before Ezra speaks. A longer path or a slower puppet needs a later Line01.
    asset->AddSignal(0.4, "FollowPathZad");
    asset->AddSignal(3.0, "Line01");
    asset->AddSignal(3.5, "EzraWizardMagic");
    asset->AddSignal(5.0, "Line02");
    asset->AddSignal(5.5, "EzraWizardMode");
    // The star breaks at 6.5, and both surprised reactions follow it, Zad's at 7.0 and Ezra's at
    // 7.2. Keep that order when changing the times.
    asset->AddSignal(6.5, "FragmentStar");
    asset->AddSignal(7.0, "ZadSurprise");
    asset->AddSignal(7.2, "EzraSurprise");
    asset->AddSignal(8.5, "Line03");
    asset->AddSignal(9.0, "EzraIdle");
    asset->AddSignal(10.0, "EndCinematic");
    director.playableAsset = asset;
    const engine::Ref<EzraFountainScene> ref = RefTo(play);
    // Connects a signal name with a controller method. The listener copies the Ref and the method
    // pointer because it is called long after this function has returned; `director` is borrowed
    // just for the call to `bind`.
    auto bind = [&director, ref](const char* signal, void (EzraFountainScene::*step)()) {
        director.Signal(signal).AddListener([ref, step] {
            if (EzraFountainScene* live = ref.Get()) (live->*step)();
        });
    };
    bind("EnterCinematic", &EzraFountainScene::EnterCinematic);
    bind("FollowPathZad", &EzraFountainScene::FollowPathZad);
    bind("EzraWizardMagic", &EzraFountainScene::EzraWizardMagic);
    bind("EzraWizardMode", &EzraFountainScene::EzraWizardMode);
    bind("FragmentStar", &EzraFountainScene::FragmentStar);
    bind("ZadSurprise", &EzraFountainScene::ZadSurprise);
    bind("EzraSurprise", &EzraFountainScene::EzraSurprise);
    bind("EzraIdle", &EzraFountainScene::EzraIdle);
    bind("EndCinematic", &EzraFountainScene::EndCinematic);
    for (const char* line : {"Line01", "Line02", "Line03"}) {
        // Takes the sixth character, the last digit, and puts it after a fixed "0": "Line02" has
        // '2' at index 5 and gives "Wolf_EzraFountainAnimation_02". A name such as "Line10" would
        // wrongly become "_00", so this form works for 01 to 09.
        const std::string key = std::string("Wolf_EzraFountainAnimation_0") + line[5];
        // `key` is captured by value, since the loop's string is gone by the time the signal
        // fires.
        director.Signal(line).AddListener([ref, key] {
            if (EzraFountainScene* live = ref.Get()) live->ShowDialog(key);
        });
    }
    // The star breaks into the three fragments the map will show.
    const engine::Ref<engine::Object> whole = RefTo(star);
    const engine::Ref<engine::Object> broken = RefTo(pieces);
    // A second listener on a signal that already calls the controller's FragmentStar. It touches
    // nothing but the star and its pieces, so it doesn't matter which of the two runs first, and
    // each object is tested in case it no longer exists.
    director.Signal("FragmentStar").AddListener([whole, broken] {
        if (engine::Object* o = whole.Get()) o->SetActive(false);
        if (engine::Object* o = broken.Get()) o->SetActive(true);
    });

    engine::Object& gateObject = village.CreateObject("EzraFountainGate");
    // Inactive until its target and type are set, then switched on as the last act of the build,
    // when the controller, the track and all listeners are ready for the cutscene to be enabled.
    gateObject.SetActive(false);
    ActivateOnStartCondition& gate = gateObject.AddComponent<ActivateOnStartCondition>();
    gate.ObjectToEnable = RefTo(cutscene);
    gate.CutsceneType = Enums::TypeOfTowerCutscene::Chapter4;
    gateObject.SetActive(true);
}

} // namespace content
