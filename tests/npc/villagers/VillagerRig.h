/*
 * Assembles a full villager scene in a TestWorld passed by reference and offers the small actions
 * a test performs in it. Construction has a fixed order: stored values are cleared, then come
 * texts, hub, quest camera, floor and the emotion and ideology tables, and last the villager,
 * which needs those tables. The public pointers refer to objects created in that world, so the
 * world must outlive the rig. Press, PlaceHero and SecondsUntilDialogue step frames themselves;
 * StrikeHour does not, so a test steps the world after it to see anything that takes time.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/LanguageProcessor.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextAsset.h"
#include "foundation/localization/TextTranslate.h"
#include "npc/villagers/BehavioursData.h"
#include "npc/villagers/EmotionGraphics.h"
#include "npc/villagers/IdeologySet.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/NPC_Movement.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestTexts.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <memory>
#include <string>

// A newer villager as the content builds one (agent on a walkable floor, animation, bubbles, a
// day of two spots, (4, 0) from midnight and (4, 4) from noon, its talk zone), the hero with his quest
// camera, and the hub with a dialogue box that reads two lines from a small text file. The villager stands at
// (4, 0); the hero starts at the origin, outside its zone.
struct VillagerRig {
    // One id serves as the villager object's name, its idName and the id in every ideology line,
    // so the three cannot drift apart.
    static constexpr const char* Id = "NPC_TEST_01";
    // From the origin the hero is 4 units from the villager's start, outside 1.8; PlaceHero(3)
    // leaves 1 unit between the centres, which is inside.
    static constexpr float ZoneRadius = 1.8f;

    // Declared first because inject and heroRig are initialised from it, and hero in turn from
    // heroRig; reordering these members would read them before they exist.
    TestWorld& world;
    engine::InputInjector inject{world.runtime};
    HeroRig heroRig{world};
    PlayerController& hero = *heroRig.hero;
    GameController* hub = nullptr;
    TimeController* clock = nullptr;
    engine::Object* box = nullptr;
    engine::ui::Text* line = nullptr;
    engine::Object* cameraScene = nullptr;
    engine::Object* villager = nullptr;
    engine::Animator* animator = nullptr;
    NPC_Movement* movement = nullptr;
    NPC_Animation* anim = nullptr;
    NPC_DialogsSystem* dialog = nullptr;
    NPC_Behaviours* behaviours = nullptr;
    NPCMainController* npc = nullptr;
    engine::SpriteRenderer* talkGlobe = nullptr;
    engine::SpriteRenderer* talkPicture = nullptr;
    engine::SpriteRenderer* quickGlobe = nullptr;
    engine::SpriteRenderer* quickPicture = nullptr;
    // Both tables start empty and are filled in the constructor body before AddVillager passes
    // them to the dialogue component.
    std::shared_ptr<EmotionGraphics> emotions = std::make_shared<EmotionGraphics>();
    std::shared_ptr<IdeologySet> ideologies = std::make_shared<IdeologySet>();
    // Kept as members so a test can tell by pointer which line's picture is on show: bone goes
    // with line_a, sun with line_b.
    std::shared_ptr<engine::Sprite> bone = engine::Sprite::Create("bone", 8, 8);
    std::shared_ptr<engine::Sprite> sun = engine::Sprite::Create("sun", 8, 8);

    // `withIdeologies` false leaves the villager's speech without an ideology set.
    explicit VillagerRig(TestWorld& world, bool withIdeologies = true) : world(world) {
        // The store is reached through a static call and does not belong to this world, so values
        // saved by an earlier test could still be there. It is emptied before any hub or villager
        // component can read it.
        engine::KeyValueStore::DeleteAll();
        AddTexts();
        AddHub();
        AddQuestCamera();
        world.CreateObject("Ground").AddComponent<engine::NavMeshSurface>().AddRectangle({0.0f, 0.0f},
                                                                                         {20.0f, 12.0f});
        using Type = EmotionGraphics::EmotionType;
        // The five sprites share one name but are separate objects, so they are told apart by
        // pointer through Emotion(), never by name.
        for (Type type : {Type::None, Type::Happy, Type::Sad, Type::Scared, Type::Thanks})
            emotions->Emotions.push_back({type, engine::Sprite::Create("emotion", 8, 8)});
        // The Generic talk has two lines in order, bone with line_a and then sun with line_b,
        // while Happy has only the second. The keys must match those in AddTexts.
        ideologies->Ideologys = {
            {"Generic", {{{{bone, nullptr, Id, "line_a"}, {sun, nullptr, Id, "line_b"}}}}},
            {"Happy", {{{{sun, nullptr, Id, "line_b"}}}}}};
        AddVillager(withIdeologies);
        world.StepSeconds(0.3f); // the agent is on the floor and the stroll has begun
    }

    std::shared_ptr<engine::Sprite> Emotion(EmotionGraphics::EmotionType type) const {
        return emotions->GetGraphic(type);
    }
    // Reads the box's own active flag, so it tells that the window is open and nothing about which
    // line it holds.
    bool DialogueShown() const { return box->ActiveSelf(); }
    // One frame passes with the key down and one with it up, so both edges are seen and a second
    // call straight after counts as a new press.
    void Press() {
        inject.PressKey(engine::Key::Space);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
        world.StepFrames(1);
    }
    // Puts the hero there directly instead of walking him; the default y of 0 is the height at
    // which the villager starts.
    void PlaceHero(float x, float y = 0.0f) {
        hero.GetTransform().SetPosition({x, y, 0.0f});
        world.StepFrames(3); // the physics step sees the zone
    }
    // Steps until the box shows or `seconds` pass; the time it took.
    float SecondsUntilDialogue(float seconds) {
        // The box is checked before each step, so an open one gives 0. Time grows by whole frames
        // and can pass the limit: with 0.02 s frames and a limit of 0.05 it stops at about 0.06. A
        // result at or above the limit can still mean the box opened on the last frame, so check
        // DialogueShown as well.
        float waited = 0.0f;
        while (!DialogueShown() && waited < seconds) {
            world.StepFrames(1);
            waited += world.frameSeconds;
        }
        return waited;
    }

    // The clock strikes `hour`, as it does when the game time reaches it.
    void StrikeHour(int hour) {
        // The clock is set before the event goes out, so a listener that asks it for the hour
        // already gets the new one.
        clock->SetTime(hour);
        clock->HourChanged.Invoke(hour);
    }

private:
    // A tab parts each key from its text and a newline parts the entries.
    void AddTexts() { AddEnglishTexts(world, "line_a\tHi, you!\nline_b\tBye now."); }

    void AddHub() {
        hub = &world.Spawn<GameController>();
        clock = &world.Spawn<TimeController>();
        hub->timeController = clock;
        box = &world.CreateObject("DialogBox");
        // Starts closed, so DialogueShown is false until something opens the box.
        box->SetActive(false);
        line = &box->CreateChild("Line").AddComponent<engine::ui::Text>();
        // The binder sits on the same object as the text it fills and starts out on line_a; the
        // hub gets both the binder and the text element.
        TextTranslate& binder = line->GetObject().AddComponent<TextTranslate>();
        binder.translatableObjects = {{line, nullptr, "line_a"}};
        hub->npcDialogWindow = box;
        hub->npcDialogText = &binder;
        hub->npcDialogTextElement = line;
        hub->npcDialogInteractionArrow = &box->CreateChild("Arrow");
    }

    void AddQuestCamera() {
        engine::Object& holder = hero.GetObject().CreateChild("QuestCamera");
        QuestRewardSceneContoller& scene = holder.AddComponent<QuestRewardSceneContoller>();
        cameraScene = &holder.CreateChild("Camera");
        // Only the camera child is off. Its holder stays active, so the scene controller on it is
        // live and a test can watch the camera being switched on.
        cameraScene->SetActive(false);
        scene.cameraScene = cameraScene;
        hero.questSceneController = &scene;
    }

    engine::SpriteRenderer& Part(engine::Object& parent, const char* name) {
        engine::SpriteRenderer& part = parent.CreateChild(name).AddComponent<engine::SpriteRenderer>();
        // The renderer is disabled while its object stays active, so a bubble's visibility is read
        // from the renderer's Enabled().
        part.SetEnabled(false);
        return part;
    }

    void AddVillager(bool withIdeologies) {
        villager = &world.CreateObject(Id);
        // Stays inactive while the parts are added and wired, and is switched on at the end, so no
        // component comes to life with a missing reference.
        villager->SetActive(false);
        villager->transform.SetPosition({4.0f, 0.0f, 0.0f});
        engine::NavMeshAgent& agent = villager->AddComponent<engine::NavMeshAgent>();
        animator = &villager->AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const char* name : {"IsFacingUp", "IsWalking", "OnSpecialActivity"})
            controller->AddParameter(name, engine::AnimatorParameterType::Bool);
        controller->AddParameter("ActivityIndex", engine::AnimatorParameterType::Int);
        for (const char* name : {"Happy", "Sad", "Angry", "Scared", "Thanks"})
            controller->AddParameter(name, engine::AnimatorParameterType::Trigger);
        // There is one state and no transition, so setting the parameters above can be observed
        // without the animator leaving Idle.
        controller->AddState("Idle");
        animator->controller = controller;
        engine::CircleCollider2D& zone = villager->AddComponent<engine::CircleCollider2D>();
        // As a trigger the circle reports the hero's entry without blocking his way.
        zone.isTrigger = true;
        zone.radius = ZoneRadius;

        movement = &villager->AddComponent<NPC_Movement>();
        movement->agent = &agent;
        anim = &villager->AddComponent<NPC_Animation>();
        anim->movement = movement;
        anim->animator = animator;
        anim->graphicsTransform = &villager->CreateChild("Graphics");
        behaviours = &villager->AddComponent<NPC_Behaviours>();
        behaviours->movement = movement;
        behaviours->anim = anim;
        using Type = BehavioursData::BehaviourType;
        auto day = std::make_shared<BehavioursData>();
        // Both entries are Idle and face right, so the place is the only thing that changes at
        // noon.
        day->behaviourSets = {{{{Type::Idle, 0, {4.0f, 0.0f}, BehavioursData::BehaviourFacing::Right},
                                {Type::Idle, 12, {4.0f, 4.0f}, BehavioursData::BehaviourFacing::Right}}}};
        behaviours->behaviourData = day;

        dialog = &villager->AddComponent<NPC_DialogsSystem>();
        // When skipped, the field keeps its default, while the emotion graphics and the animation
        // are still wired.
        if (withIdeologies) dialog->ideologySet = ideologies;
        dialog->emotionGraphics = emotions;
        dialog->animations = anim;
        engine::Object& bubbles = villager->CreateChild("Bubbles");
        dialog->mainDialogTransform = &bubbles;
        talkGlobe = &Part(bubbles, "Talk");
        // Each picture hangs under its own globe but has a renderer of its own, so the two are
        // enabled separately.
        talkPicture = &Part(talkGlobe->GetObject(), "Picture");
        quickGlobe = &Part(bubbles, "Quick");
        quickPicture = &Part(quickGlobe->GetObject(), "Picture");
        dialog->conversationGlobeRenderer = talkGlobe;
        dialog->ConversationGraphicRenderer = talkPicture;
        dialog->quickGlobeRenderer = quickGlobe;
        dialog->quickGraphicRenderer = quickPicture;

        npc = &villager->AddComponent<NPCMainController>();
        npc->idName = Id;
        npc->movement = movement;
        npc->anim = anim;
        npc->dialog = dialog;
        npc->behaviours = behaviours;
        villager->SetActive(true);
    }
};
