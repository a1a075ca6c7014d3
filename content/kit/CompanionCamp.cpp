/*
 * Builds the two halves of the companion system: the one follower that walks with the hero, and
 * the forest camp whose fire pit, tent and figures drive a shared CompanionsSelector. Both run
 * through art::CompanionLooks() in the same order, so a companion's place in that list is its
 * puppet's index in the follower and its figure's id in the camp. Both roots are assembled while
 * inactive and switched on last, once their parts are wired together. The camp's interactions and
 * its entry line hold a Ref to the selector and test it when they fire, and the figures and the
 * follower's puppets get their looks from the same helper.
 */
#include "content/kit/CompanionCamp.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/CompanionArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/boot/HeroOutfit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/Toggle.h"
#include "foundation/util/TriggerEvent.h"
#include "npc/camp/ActiveDeactiveNPCFollower.h"
#include "npc/camp/CompanionSceneRestriction.h"
#include "npc/camp/CompanionsSelector.h"
#include "npc/companion/NPCFollower.h"
#include "npc/older/NPCController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "world/scenery/DepthSort.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr float CompanionSpeed = 3.6f;
constexpr engine::Vector3 FirePit{8.4f, -28.5f, 0.0f};
constexpr engine::Vector3 Tent{5.4f, -30.0f, 0.0f};
// A companion's id is the index into this table, so it needs a spot for every look in
// art::CompanionLooks(); extend it together with that list.
constexpr engine::Vector3 FigureSpots[] = {{7.2f, -29.1f, 0.0f}, {9.7f, -28.3f, 0.0f}, {8.4f, -29.5f, 0.0f}};
constexpr float TutorialViewSize = 4.5f;
constexpr float BannerViewSize = 3.2f;

// Turns a length in art pixels into world units.
float Pixels(float pixels) {
    return pixels / art::PixelsPerUnit;
}

// The villagers' state machine for a companion, shown from the side: the follower turns it to face
// the way it walks.
std::shared_ptr<engine::AnimatorController> CompanionStates(const std::string& who, bool sideways) {
    // The path is the cache key. The sideways set gets its own, such as "Animation/Companion.X"
    // beside "Animation/Companion.X.Side", because it starts with another facing and must not be
    // handed to the camp's figures.
    const std::string path = std::string("Animation/Companion.") + who + (sideways ? ".Side" : "");
    engine::ResourceStore& store = engine::Resources::Store();
    // One set of states serves everyone who asks for the same path, so a change made to a
    // controller after this point reaches all its users.
    if (std::shared_ptr<engine::AnimatorController> made = store.Load<engine::AnimatorController>(path))
        return made;
    std::shared_ptr<engine::AnimatorController> states = BuildOlderVillagerAnimator(who);
    // The default is changed before the set goes into the store, so every later load already has
    // it. AddFigureLook picks the Side frame under the same flag, which keeps the first picture
    // and the starting facing in step.
    if (sideways)
        for (engine::AnimatorParameter& parameter : states->parameters)
            if (parameter.name == "facing") parameter.defaultInt = 2;
    store.Add(path, states);
    return states;
}

// A drawn character below `parent`, sorted by its feet: its animator.
engine::Animator& AddFigureLook(engine::Object& parent, const std::string& name, const std::string& who,
                                bool sideways) {
    engine::Object& graphics = parent.CreateChild(name);
    engine::Animator& animator = graphics.AddComponent<engine::Animator>();
    animator.controller = CompanionStates(who, sideways);
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    // The first idle frame is set by hand, so the figure has a picture before its animator has
    // written one.
    look.sprite = art::Art(art::FrameName(who, "Idle", sideways ? art::Facing::Side : art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    // The offset from the body's centre down to the feet is drawn in pixels, while DepthSort is
    // given world units.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));
    return animator;
}

// The pit has two pictures as children, cold and burning, and its Toggle decides which one is
// active. The toggle is returned so the camp can hand it to the selector and hang an interaction
// on the same object.
Toggle& AddFirePit(engine::Object& camp) {
    engine::Object& pit = camp.CreateChild("FirePit");
    pit.transform.SetPosition(FirePit);
    pit.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    pit.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.4f};
    engine::Object& cold = pit.CreateChild("Cold");
    AddLook(cold, art::CampFireUnlitArt);
    engine::Object& burning = pit.CreateChild("Burning");
    // This still is frame 0 of the burning loop. It must be added before the animator below, which
    // looks up the renderer on this object.
    AddLook(burning, std::string(art::CampFireLitArt) + ".0");
    auto flames = std::make_shared<engine::AnimatorController>();
    flames->name = "CampFire";
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    // The frames are named by a running number from 0 to CampFireFrames - 1, so the art library
    // must hold every one of them.
    for (int i = 0; i < art::CampFireFrames; ++i)
        frames.push_back(art::Art(std::string(art::CampFireLitArt) + "." + std::to_string(i)));
    flames->AddState("Burn", 0.45f, true).sprites = {engine::SpriteTrack::Evenly(frames)};
    engine::Animator& flicker = burning.AddComponent<engine::Animator>();
    flicker.controller = flames;
    flicker.spriteRenderer =
        engine::Ref<engine::SpriteRenderer>(burning.GetComponent<engine::SpriteRenderer>());
    // Matches the Off state given to the toggle below: cold shown, burning hidden.
    burning.SetActive(false);

    Toggle& toggle = pit.AddComponent<Toggle>();
    toggle.initialState = toggle.currentState = Enums::OnOffStates::Off;
    // The listeners outlive this function, so they keep Refs by value and check them, not
    // references to the local names.
    const engine::Ref<engine::Object> coldRef(&cold);
    const engine::Ref<engine::Object> burningRef(&burning);
    // Exactly one picture is on after each call: light(true) hides the cold pit and shows the
    // flames, light(false) does the reverse.
    auto light = [coldRef, burningRef](bool on) {
        if (coldRef) coldRef->SetActive(!on);
        if (burningRef) burningRef->SetActive(on);
    };
    toggle.TurnedOn.AddListener([light] { light(true); });
    // The starting events are handled like the ordinary ones, so a toggle that begins in a given
    // state shows the right picture too.
    toggle.StartingTurnedOn.AddListener([light] { light(true); });
    toggle.TurnedOff.AddListener([light] { light(false); });
    toggle.StartingTurnedOff.AddListener([light] { light(false); });
    return toggle;
}

// Places one companion by the fire and makes talking to it choose it. The id picks the spot and is
// also what SwitchCompanion receives, so it must be the figure's index in the selector's lists.
engine::Object& AddFigure(engine::Object& camp, CompanionsSelector& selector, int id,
                          const art::CharacterLook& look) {
    engine::Object& figure = camp.CreateChild("Companion" + look.name);
    // No body: a figure comes and goes with the save, and must not leave a hole in the mesh.
    figure.transform.SetPosition(FigureSpots[id]);
    engine::Animator& animator = AddFigureLook(figure, "Graphics", look.name, false);
    NPCController& npc = figure.AddComponent<NPCController>();
    npc.npcName = look.name;
    npc.animator = engine::Ref<engine::Animator>(&animator);
    npc.head = art::Art(art::PortraitName(look.name));
    // The hero may talk from where he stands; the figure does not walk up to him.
    npc.MoveToPlayerOnInteraction = false;
    InteractionSource& talk = AddInteractable(figure, {1.2f, 1.2f});
    const engine::Ref<CompanionsSelector> selectorRef(&selector);
    // The id is copied into the listener, so the caller may go on counting without changing this
    // figure's choice.
    talk.InteractionReceived.AddListener([selectorRef, id] {
        if (selectorRef) selectorRef->SwitchCompanion(id);
    });
    return figure;
}

// Makes a virtual camera on an object that starts inactive. The caller passes that object to the
// selector, so the view is switched through the object and not through the camera component.
engine::Object& AddView(engine::Object& camp, const char* name, engine::Vector3 at, float size) {
    engine::Object& view = camp.CreateChild(name);
    view.transform.SetPosition(at);
    engine::VirtualCamera& camera = view.AddComponent<engine::VirtualCamera>();
    camera.orthographicSize = size;
    camera.priority = 30;
    view.SetActive(false);
    return view;
}

// The points are stored in walking order: from (8.0, -27.0), just inside the entry line, to (8.4,
// -27.4), straight above the fire pit at x 8.4.
WayPoint& AddTutorialPath(engine::Object& camp) {
    engine::Object& holder = camp.CreateChild("TutorialPath");
    WayPoint& path = holder.AddComponent<WayPoint>();
    for (engine::Vector3 at : {engine::Vector3{8.0f, -27.0f, 0.0f}, engine::Vector3{8.4f, -27.4f, 0.0f}}) {
        engine::Object& point = holder.CreateChild("Point");
        point.transform.SetPosition(at);
        path.waypoints.push_back(engine::Ref<engine::Object>(&point));
    }
    return path;
}

// A trigger area that blocks nobody; `activate` tells it whether to stop the follower (false) or
// set it going again (true).
void AddZone(engine::Object& camp, const char* name, engine::Vector3 at, engine::Vector2 size,
             bool activate) {
    engine::Object& zone = camp.CreateChild(name);
    zone.transform.SetPosition(at);
    engine::BoxCollider2D& box = zone.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = size;
    zone.AddComponent<ActiveDeactiveNPCFollower>().activate = activate;
}

} // namespace

engine::Object& BuildCompanion(engine::Scene& scene) {
    engine::Object& root = scene.CreateObject("NPCFollower");
    root.tag = "NPCFollower";
    // Inactive while it is put together, so the follower does not run before it has its agent and
    // puppets.
    root.SetActive(false);
    engine::NavMeshAgent& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.speed = CompanionSpeed;
    agent.stoppingDistance = 0.2f;
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // The body is kinematic and its circle a trigger, so physics does not push the companion about
    // and it does not block the hero; the agent does the walking.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::CircleCollider2D& feet = root.AddComponent<engine::CircleCollider2D>();
    feet.isTrigger = true;
    feet.radius = 0.25f;
    NPCFollower& follower = root.AddComponent<NPCFollower>();
    follower.agent = engine::Ref<engine::NavMeshAgent>(&agent);
    engine::Object& shown = root.CreateChild("Companions");
    // Every companion gets a puppet up front, all of them inactive. The order of `puppets` must
    // stay that of CompanionLooks(), since the camp numbers its figures by the same order.
    for (const art::CharacterLook& look : art::CompanionLooks()) {
        engine::Animator& puppet = AddFigureLook(shown, "Puppet" + look.name, look.name, true);
        puppet.GetObject().SetActive(false);
        DressCompanionPuppet(puppet.GetObject());
        follower.puppets.push_back(engine::Ref<engine::Animator>(&puppet));
    }
    // The pictures' parent is listed here and not the root, so hiding the companion leaves the
    // follower component itself active.
    follower.objToDisable.push_back(engine::Ref<engine::Object>(&shown));
    root.SetActive(true);
    return root;
}

void AddCompanionCamp(engine::Scene& forest) {
    engine::Object& camp = forest.CreateObject("CompanionsCamp");
    camp.SetActive(false);
    CompanionsSelector& selector = camp.AddComponent<CompanionsSelector>();
    // The pit comes first because the interaction that wakes the camp is later added to the object
    // this toggle sits on.
    selector.firePitToggle = engine::Ref<Toggle>(&AddFirePit(camp));
    int id = 0;
    for (const art::CharacterLook& look : art::CompanionLooks()) {
        // Ids count up from 0 in list order, so the first look gets id 0, FigureSpots[0] and entry
        // 0 in both lists below.
        engine::Object& figure = AddFigure(camp, selector, id++, look);
        selector.companions.push_back(engine::Ref<engine::Object>(&figure));
        // The same figure stands in both of the selector's lists; keep the two equally long and in
        // the same order.
        selector.compis.push_back(engine::Ref<engine::Object>(&figure));
    }
    selector.cameraTutorial =
        engine::Ref<engine::Object>(&AddView(camp, "TutorialView", {8.4f, -28.3f, 0.0f}, TutorialViewSize));
    // Centred on the pit and with a smaller size than the tutorial's view, 3.2 against 4.5, so it
    // sits closer.
    selector.cameraBanner =
        engine::Ref<engine::Object>(&AddView(camp, "BannerView", FirePit, BannerViewSize));
    selector.firstPathPlayer = engine::Ref<WayPoint>(&AddTutorialPath(camp));

    // The tent: a companion out with Zad is sent back here.
    engine::Object& tent = camp.CreateChild("CampTent");
    tent.transform.SetPosition(Tent);
    AddLook(tent, art::CampTentArt);
    // A static body with a solid box: the tent stands in the way, and the wider area added next
    // lets the hero use it from outside that box.
    tent.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    tent.AddComponent<engine::BoxCollider2D>().size = {2.0f, 0.6f};
    const engine::Ref<CompanionsSelector> selectorRef(&selector);
    AddInteractable(tent, {2.4f, 1.4f}).InteractionReceived.AddListener([selectorRef] {
        if (selectorRef) selectorRef->MakeCompanionsStayInPlace();
    });
    // Before the tent's door the companion waits; a step away it follows again.
    AddZone(camp, "TentDoorStop", Tent + engine::Vector3{0.0f, 0.6f, 0.0f}, {1.0f, 0.4f}, false);
    AddZone(camp, "TentDoorGo", Tent + engine::Vector3{0.0f, 1.4f, 0.0f}, {1.6f, 0.4f}, true);

    // The cold fire pit wakes the camp: every companion comes out, and the first time one of them
    // explains. Walking in later plays that explanation once, if it has not been played.
    AddInteractable(selector.firePitToggle->GetObject(), {1.4f, 1.0f})
        .InteractionReceived.AddListener([selectorRef] {
            // Inside this listener `camp` is the selector and hides the camp object of the same
            // name. A busy selector ignores the interaction.
            CompanionsSelector* camp = selectorRef.Get();
            if (!camp || camp->IsBusy()) return;
            // Unlocking comes before the save check, and the tutorial last, so the explanation
            // begins after the camp has been brought up to date.
            camp->UnlockAllCompanions();
            camp->CheckSaves();
            camp->StartTutorial();
        });
    engine::Object& entry = camp.CreateChild("CampEntry");
    entry.transform.SetPosition({8.2f, -26.8f, 0.0f});
    engine::BoxCollider2D& line = entry.AddComponent<engine::BoxCollider2D>();
    line.isTrigger = true;
    // A thin line across the way in, from x 6.4 to 10.0 around y -26.8, just before the first
    // point of the tutorial path.
    line.size = {3.6f, 0.4f};
    entry.AddComponent<TriggerEvent>().eventToTrigger.AddListener([selectorRef] {
        // Every crossing asks for the tutorial unless the selector is busy; no count of visits is
        // kept here.
        if (CompanionsSelector* camp = selectorRef.Get(); camp && !camp->IsBusy()) camp->StartTutorial();
    });
    camp.SetActive(true);
    // The forest passes false, so the companion may be seen here.
    AddCompanionSceneRestriction(forest, false);
}

void AddCompanionSceneRestriction(engine::Scene& scene, bool restricted) {
    engine::Object& holder = scene.CreateObject("CompanionSceneRestriction");
    holder.AddComponent<CompanionSceneRestriction>().isRestricted = restricted;
}

} // namespace content
