/*
 * Plays the village with the persistent hub and hero and checks mainly the dog that lives there:
 * its wiring, animation, texts, voice, daily route, quests and friendship. SetUp enters the scene
 * and keeps the dog and its controller, so the tests begin in a running village. Those that play
 * something give one cause, such as an hour, a raised event or a saved quest record, step the
 * world until it has played out, and read objects, save data or the log. The two talks first need
 * a dialogue box, which a helper builds and hands to the hub.
 */
#include "content/scenes/overworld/VillagersVillage.h"
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "content/scenes/overworld/VillageDay.h"
#include "content/scenes/overworld/ScenesVillageTalk.h"
#include "content/scenes/overworld/VillageOwl.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/art/SelfieArt.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSourceController.h"
#include "foundation/audio/MusicPool.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/save/SaveData.h"
#include "npc/dialogue/DialogueSFXConfiguration.h"
#include "npc/dialogue/DialogueSFXManager.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/NPC_Movement.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "quests/books/HanzoBooksController.h"
#include "quests/events/WorldEvent.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "quests/state/CompletedQuestEnablerUtility.h"
#include "quests/story/PlatypusCutscene.h"
#include "quests/storyrooms/GoldenGlassRoomController.h"
#include "quests/storyrooms/SlidePuzzleRoomController.h"
#include "quests/triggers/HintDialogRoutine.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "tower/hub/HubRewardTicketController.h"
#include "world/hours/BellController.h"
#include "world/hours/TimeController.h"
#include "world/savepoints/SavePoint.h"
#include "world/travel/TeleportWindowController.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The village entered with the persistent hub and hero, as on the road.
class VillagersVillageTest : public PackRoadTest {
protected:
    // Both pointers are found anew for each test and asserted in SetUp, so the test bodies use
    // them without a null check.
    engine::Object* dog = nullptr;
    NPCMainController* npc = nullptr;

    void SetUp() override {
        // A fatal failure inside a called function returns from that function only. Without this
        // wrapper the lines below would run on a fixture that is half set up.
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        EnterScene(content::VillageScene, 0.5f);
        dog = world.runtime.Find(content::DogId);
        ASSERT_NE(dog, nullptr);
        npc = dog->GetComponent<NPCMainController>();
        ASSERT_NE(npc, nullptr);
    }

    // Gives null when the ground or its surface is missing instead of failing by itself, so a
    // caller has to assert the result before using it.
    engine::NavMesh* VillageMesh() {
        engine::Object* ground = world.runtime.Find(content::art::GroundObjectName);
        engine::NavMeshSurface* surface = ground ? ground->GetComponent<engine::NavMeshSurface>() : nullptr;
        return surface ? surface->GetNavMesh() : nullptr;
    }
};

TEST_F(VillagersVillageTest, TheDogHasEveryPartWiredAndIsSetUpUnderItsId) {
    // The id is asked of the controller, the dialogue and the behaviours separately, since each
    // answers for itself and one of them could be set up under another name.
    EXPECT_EQ(npc->idName, "NPC_DOG_01");
    ASSERT_TRUE(npc->movement && npc->anim && npc->dialog && npc->behaviours && npc->questSystem);
    EXPECT_EQ(npc->dialog->npcName, "NPC_DOG_01");
    EXPECT_TRUE(npc->dialog->hasFoundSaveData);
    EXPECT_EQ(npc->dialog->currentIdeologyID, "Generic");
    EXPECT_EQ(npc->behaviours->NpcName(), "NPC_DOG_01");
    const NPC_DialogsSystem& dialog = *npc->dialog;
    EXPECT_TRUE(dialog.conversationGlobeRenderer && dialog.ConversationGraphicRenderer &&
                dialog.quickGlobeRenderer && dialog.quickGraphicRenderer && dialog.bubbleParentObject &&
                dialog.mainDialogTransform);
    EXPECT_EQ(dialog.questGlobeObjects.size(), 3u);
    EXPECT_EQ(dialog.questGraphicRenderers.size(), 3u);
    EXPECT_EQ(dialog.checkMarkObjects.size(), 3u);
    for (const auto* bubble : {dialog.conversationGlobeRenderer.Get(), dialog.quickGlobeRenderer.Get()}) {
        ASSERT_NE(bubble->sprite, nullptr);
        EXPECT_FALSE(bubble->Enabled()) << "hidden until spoken";
    }
    // The interaction source answers only in the talk zone and is wired to the talk.
    const InteractionSource* source = nullptr;
    // Looks at the dog's direct children only, and a later child's source replaces an earlier one.
    for (engine::Transform* child : dog->transform.Children())
        if (const auto* found = child->GetObject().GetComponent<InteractionSource>()) source = found;
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isNPCInteraction);
    // Exactly one listener: with none a talk would do nothing, and with two a single press would
    // be answered twice.
    EXPECT_EQ(source->InteractionReceived.ListenerCount(), 1);
}

TEST_F(VillagersVillageTest, TheDogsAnimationHasEveryParameterItsCodeSetsAndDrawsItsFrames) {
    engine::Animator* animator = dog->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->controller);
    const engine::AnimatorController& controller = *animator->controller;
    using Type = engine::AnimatorParameterType;
    // The type matters as much as the name: a parameter of the right name but declared as a Bool
    // where a Trigger is wanted fails the check.
    const std::pair<const char*, Type> contract[] = {
        {"IsFacingUp", Type::Bool},   {"IsWalking", Type::Bool}, {"OnSpecialActivity", Type::Bool},
        {"ActivityIndex", Type::Int}, {"Happy", Type::Trigger},  {"Sad", Type::Trigger},
        {"Angry", Type::Trigger},     {"Scared", Type::Trigger}, {"Thanks", Type::Trigger},
    };
    for (const auto& [name, type] : contract) {
        const engine::AnimatorParameter* parameter = controller.FindParameter(name);
        ASSERT_NE(parameter, nullptr) << name;
        EXPECT_EQ(parameter->type, type) << name;
    }
    for (const engine::AnimatorState& state : controller.states) {
        ASSERT_FALSE(state.sprites.empty()) << state.name;
        for (const engine::SpriteTrack& track : state.sprites)
            for (const engine::SpriteKey& key : track.keys) {
                ASSERT_NE(key.sprite, nullptr) << state.name;
                // A search from the end that starts at position 0 can match only at the beginning,
                // so 0 means the name starts with "Dog.". A name like "BigDog.Walk" gives npos and
                // fails.
                EXPECT_EQ(key.sprite->name.rfind("Dog.", 0), 0u)
                    << state.name << " shows " << key.sprite->name;
            }
    }
    // Every emotion the code can raise has a state that plays it.
    for (const char* emotion : {"Happy", "Sad", "Angry", "Scared", "Thanks"}) {
        // The triggers follow one another with no return to idle asked for in between, so an
        // emotion also has to be reachable within two frames from the one before it: Sad out of
        // Happy, Angry out of Sad.
        animator->SetTrigger(emotion);
        world.StepFrames(2);
        EXPECT_TRUE(animator->IsInState(emotion)) << emotion;
    }
}

TEST_F(VillagersVillageTest, ItsConversationsAreTwoLinesAndOneWithTextsInTheLanguageFile) {
    const std::shared_ptr<IdeologySet>& set = npc->dialog->ideologySet;
    ASSERT_NE(set, nullptr);
    // The exact sizes are asserted at each level because the next lines index into the lists.
    ASSERT_EQ(set->Ideologys.size(), 2u);
    EXPECT_EQ(set->Ideologys[0].IdeologyID, "Generic");
    ASSERT_EQ(set->Ideologys[0].Conversations.size(), 1u);
    EXPECT_EQ(set->Ideologys[0].Conversations[0].Dialogs.size(), 2u);
    EXPECT_EQ(set->Ideologys[1].IdeologyID, "Happy");
    ASSERT_EQ(set->Ideologys[1].Conversations.size(), 1u);
    EXPECT_EQ(set->Ideologys[1].Conversations[0].Dialogs.size(), 1u);
    LanguageDatabase* texts = LanguageDatabase::Instance();
    ASSERT_NE(texts, nullptr);
    for (const IdeologySet::Ideology& ideology : set->Ideologys)
        for (const IdeologySet::Conversation& conversation : ideology.Conversations)
            for (const IdeologySet::Dialog& line : conversation.Dialogs) {
                // Each line carries the same id by which the hub's dictionary and the voices are
                // asked for the dog in the next test.
                EXPECT_EQ(line.name, "NPC_DOG_01");
                EXPECT_NE(line.bubbleSprite, nullptr) << line.dialogKey;
                // Only an empty text fails, so the wording in the language file can change without
                // touching this test.
                EXPECT_FALSE(texts->getUIText(line.dialogKey).empty()) << line.dialogKey;
            }
    const std::shared_ptr<EmotionGraphics>& emotions = npc->dialog->emotionGraphics;
    ASSERT_NE(emotions, nullptr);
    using Type = EmotionGraphics::EmotionType;
    // None is asked for as well: a line without an emotion still needs a graphic to show.
    for (Type type : {Type::None, Type::Happy, Type::Sad, Type::Scared, Type::Thanks})
        EXPECT_NE(emotions->GetGraphic(type), nullptr) << static_cast<int>(type);
}

TEST_F(VillagersVillageTest, TheHubNamesTheDogAndSpeaksWithItsOwnVoice) {
    ASSERT_NE(hub->NPCDictionary, nullptr);
    const NPCInfo* speaker = hub->NPCDictionary->Find("NPC_DOG_01");
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->name, "Dog");
    DialogueSFXManager* blips = hub->dialogueSFXManager.Get();
    ASSERT_NE(blips, nullptr);
    EXPECT_EQ(DialogueSFXManager::Instance(), blips);
    ASSERT_NE(blips->configuration, nullptr);
    DialogueSFXConfiguration& voices = *blips->configuration;
    EXPECT_FALSE(voices.IsDisabled());
    const NpcSfxConfiguration& dogVoice = voices.GetSFXConfigurationFromNPC("NPC_DOG_01");
    // The lookup returns a reference and so cannot answer a miss with null. Comparing the id of
    // what came back tells the dog's own voice from another one handed out in its place.
    EXPECT_EQ(dogVoice.Npc(), "NPC_DOG_01");
    EXPECT_FALSE(world.log.Contains("There is no configuration for NPC: NPC_DOG_01"));
    for (const NpcSfxConfiguration* voice : {&dogVoice, &voices.GenericNpcConfiguration()}) {
        ASSERT_FALSE(voice->Settings().clips.empty()) << voice->Npc();
        for (const auto& clip : voice->Settings().clips)
            EXPECT_GT(clip->length, voice->ClipLengthOffset()) << voice->Npc();
    }
    // Compares the clips themselves, so a dog entry that merely reuses the generic voice's first
    // clip does not pass.
    EXPECT_NE(dogVoice.Settings().clips[0], voices.GenericNpcConfiguration().Settings().clips[0]);
}

TEST_F(VillagersVillageTest, EverySpeakerOfTheGameSpeaksWithItsOwnVoice) {
    ASSERT_NE(hub->dialogueSFXManager.Get(), nullptr);
    DialogueSFXConfiguration& voices = *hub->dialogueSFXManager->configuration;
    // These ids are listed by hand, and those of the hub's dictionary are added below. A new
    // speaker that is not in the dictionary has to be added here, or a missing voice goes
    // unnoticed. An id present in both is simply asked for twice.
    std::vector<std::string> speakers = {
        "???", // the save stone's, before the guide is named
        content::OwlName,
        content::BankRabbitName,
        content::CafeCatName,
        "Biscuit",
        "Mochi",
        "Clover",
        HanzoBooksController::SpeakerId,
        PlatypusCutscene::SpeakerId,
        "NPC_BEAR_02",
        "NPC_BEAR_03",
        "NPC_BEAR_04",
        SlidePuzzleRoomController::SpeakerId,
        GoldenGlassRoomController::SpeakerId,
        HintDialogRoutine::SpeakerId,
        TeleportWindowController::BirdSpeaker,
        std::string(HubRewardTicketController::Speaker),
    };
    ASSERT_NE(hub->NPCDictionary, nullptr);
    for (const NPCInfo& named : hub->NPCDictionary->currentNPCList)
        if (!named.ID.empty()) speakers.push_back(named.ID); // signs speak without a name or a voice
    for (const std::string& speaker : speakers)
        EXPECT_EQ(voices.GetSFXConfigurationFromNPC(speaker).Npc(), speaker);
    // Read after the loop on purpose: before it, the log could not yet hold complaints raised by
    // these lookups.
    EXPECT_FALSE(world.log.Contains("There is no configuration for NPC"));
    EXPECT_FALSE(world.log.Contains("Duplicate configuration for NPC"));
}

TEST_F(VillagersVillageTest, TheHeroCarriesAQuestCameraThatIsOffUntilATalk) {
    QuestRewardSceneContoller* scene = hero->questSceneController.Get();
    ASSERT_NE(scene, nullptr);
    engine::Object* camera = scene->cameraScene.Get();
    ASSERT_NE(camera, nullptr);
    // Its priority lies above the room cameras', so it has to start switched off to leave the view
    // to them until a talk wants it.
    EXPECT_FALSE(camera->ActiveSelf());
    const engine::VirtualCamera* view = camera->GetComponent<engine::VirtualCamera>();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->priority, 20) << "above the room cameras";
}

TEST_F(VillagersVillageTest, TheDogsDayIsOnTheVillageMesh) {
    engine::NavMesh* mesh = VillageMesh();
    ASSERT_NE(mesh, nullptr);
    // Spots and ways are checked separately, since two spots can both lie on the mesh and still be
    // in parts that do not join.
    for (const engine::Vector2 spot : content::DogSpots)
        EXPECT_TRUE(mesh->Contains(spot)) << spot.x << ", " << spot.y;
    engine::NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath(content::DogSpots[0], content::DogSpots[1], path));
    // The status is checked besides the returned true, so a way that stops short of its goal does
    // not pass.
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);

    EXPECT_TRUE(dog->GetComponent<engine::NavMeshAgent>()->isOnNavMesh());
    // Gives the dog time to walk to spot 1 and settle there, within a tenth of a unit on each
    // axis.
    world.StepSeconds(10.0f);
    const engine::Vector3 at = dog->transform.Position();
    EXPECT_NEAR(at.x, content::DogSpots[1].x, 0.1f);
    EXPECT_NEAR(at.y, content::DogSpots[1].y, 0.1f);
    EXPECT_TRUE(world.log.Contains("NPC_DOG_01 takes its place: Idle"));
    // The same path object is filled again, which is why the first status was read before this
    // call.
    ASSERT_TRUE(mesh->CalculatePath(content::DogSpots[0], content::DogSpots[2], path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << "the way to its door";
    // Left to the end so that it also covers the walk just made, not only the dog's first placing.
    EXPECT_FALSE(world.log.Contains(NPC_Movement::OffMeshMessage));
}

TEST_F(VillagersVillageTest, TheDogsThanksRingTheSquaresBellForTwoSeconds) {
    const std::shared_ptr<WorldEvent> thanks =
        engine::Resources::Load<WorldEvent>(content::DogThanksEventPath);
    ASSERT_NE(thanks, nullptr);
    engine::Object* bell = world.runtime.Find("DogBell");
    ASSERT_NE(bell, nullptr);
    int rings = 0;
    // The subscription is kept in a named local to last through the test. It is declared after the
    // counter that its listener captures by reference, so it is destroyed first.
    engine::Subscription count = bell->GetComponent<BellController>()->BellRang.Subscribe([&] { ++rings; });
    thanks->RaiseEvent();
    EXPECT_TRUE(thanks->IsActive);
    world.StepSeconds(0.5f);
    EXPECT_EQ(rings, 1);
    // Half a second has already passed, so the check falls that much after the event's due end and
    // not on its edge. With a DogBellSeconds of 2 it looks 2.5 seconds after the raise.
    world.StepSeconds(content::DogBellSeconds);
    EXPECT_FALSE(thanks->IsActive);
}

// Noon takes the dog to its talking spot; eight in the evening to its door, where it fades away.
TEST_F(VillagersVillageTest, TheDogsDayTakesItToItsTalkingSpotAtNoonAndAwayAtEight) {
    TimeController* clock = hub->timeController.Get();
    ASSERT_NE(clock, nullptr);
    // Sets the clock first and then announces the hour by hand, so a listener that reads the clock
    // finds the new hour there. The nine seconds leave room for the walk that follows.
    const auto strike = [&](int hour) {
        clock->SetTime(hour);
        clock->HourChanged.Invoke(hour);
        world.StepSeconds(9.0f);
    };
    strike(12);
    const engine::Vector3 noon = dog->transform.Position();
    EXPECT_NEAR(noon.x, content::DogSpots[content::DogTalkingSpot].x, 0.1f);
    EXPECT_NEAR(noon.y, content::DogSpots[content::DogTalkingSpot].y, 0.1f);
    EXPECT_EQ(npc->behaviours->CurrentEntry().BehaviourType, BehavioursData::BehaviourType::Talking);
    // The dog sets out from its talking spot, where the noon strike left it, so this also tests
    // the way from there to the door.
    strike(20);
    const engine::Vector3 evening = dog->transform.Position();
    EXPECT_NEAR(evening.x, content::DogSpots[content::DogDoorSpot].x, 0.1f);
    EXPECT_NEAR(evening.y, content::DogSpots[content::DogDoorSpot].y, 0.1f);
    // front() on an empty list is undefined, hence the assertion before the first body part is
    // taken.
    ASSERT_FALSE(npc->anim->BodyParts().empty());
    const engine::SpriteRenderer* look = npc->anim->BodyParts().front().Get();
    ASSERT_NE(look, nullptr);
    // A small limit instead of exact zero, so the last step of the fade need not land on it.
    EXPECT_LT(look->color.a, 0.05f) << "faded away";
    ASSERT_NE(npc->behaviours->interactionSource.Get(), nullptr);
    EXPECT_FALSE(npc->behaviours->interactionSource->ActiveSelf()) << "nobody to talk to";
    EXPECT_TRUE(world.log.Contains("NPC_DOG_01 reached its spot for Absent"));
}

TEST_F(VillagersVillageTest, FlowersGrowByTheDogsDoorOnceItsWoodHasCome) {
    engine::Object* holder = world.runtime.Find("DogFlowersByQuest");
    ASSERT_NE(holder, nullptr);
    CompletedQuestEnablerUtility* enabler = holder->GetComponent<CompletedQuestEnablerUtility>();
    ASSERT_TRUE(enabler && enabler->otherQuest && enabler->turnOnObjects.size() == 1u);
    // The flowers are reached through the enabler that turns them on, so the test does not depend
    // on their own name.
    engine::Object* flowers = enabler->turnOnObjects[0].Get();
    ASSERT_NE(flowers, nullptr);
    EXPECT_FALSE(flowers->ActiveSelf());
    // The record goes in before the event. The event carries no argument, so the saved list is
    // what tells which quest is done; raised first, it would find DOG_Q1 still open and the
    // flowers would stay off.
    SaveData::current().NPCQuestData.push_back({"DOG_Q1", 1});
    CompletedQuestEnablerUtility::OnQuestEnded.Invoke();
    EXPECT_TRUE(flowers->ActiveSelf());
}

TEST_F(VillagersVillageTest, ThreeHeartsWithTheDogShowTheirSelfie) {
    // The start delay has to pass first, because the next checks expect the dog's friendship to be
    // in the save already.
    world.StepSeconds(FriendshipController::StartDelay);
    FriendshipController* friendship = dog->GetComponentInChildren<FriendshipController>();
    ASSERT_NE(friendship, nullptr);
    ASSERT_EQ(SaveData::current().FriendshipLevels.size(), 1u) << "a friend of the journal";
    // Replaces the whole list with one locked selfie, so index 0 below is surely the dog's: 0 is
    // locked, 1 unlocked.
    SaveData::current().SelfiesSaveData = {{content::DogSelfieId, 0}};
    // The three hearts come in two steps to test the limit from both sides: at 2 the window must
    // leave the hero alone, and at 2 + 1 = 3 the selfie unlocks.
    friendship->IncreaseFriendship(2);
    SideStoriesWindowController* window = hub->sideStoriesWindowController.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsHeroHeld()) << "two hearts are not enough";
    friendship->IncreaseFriendship(1);
    // No time is stepped between the third heart and this check, so the unlock has to be saved at
    // once, while the window gets 4.2 seconds to appear.
    EXPECT_EQ(SaveData::current().SelfiesSaveData[0].isUnlocked, 1);
    world.StepSeconds(4.2f);
    ASSERT_TRUE(window->IsShowing());
    EXPECT_EQ(window->selfiePicture->sprite, content::art::Art(content::art::DogSelfie));
    EXPECT_TRUE(window->exitButtonFrame->ActiveSelf());
    window->HideSideStory();
    world.StepSeconds(4.2f);
    EXPECT_FALSE(window->IsShowing());
    // Asked by the window's own key, so the check is about this hold and not another that might be
    // on the hero.
    EXPECT_FALSE(hero->IsHeld(SideStoriesWindowController::HoldKey));
}

TEST_F(VillagersVillageTest, TheDogShowsItsSideWalkingAcrossAndItsBackWalkingAway) {
    // Without the pause the dog's daily routine could send it elsewhere and change the view in the
    // middle of a leg.
    npc->behaviours->PauseBehaviours();
    engine::SpriteRenderer* look = nullptr;
    for (engine::Transform* child : dog->transform.Children())
        if (child->GetObject().name == "Graphics")
            look = child->GetObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    const engine::Vector3 start = dog->transform.Position();
    struct Walk {
        engine::Vector3 to;
        const char* view;
        float turn; // about y: 180 faces left
    };
    // The legs go left, up and right along three sides of a square of 3 units, each from where the
    // last one ended. Walking straight up gives no new side to face, so the second leg still
    // expects the 180 of the first.
    for (const Walk& walk : {Walk{{start.x - 3.0f, start.y, 0.0f}, ".Walk.Side.", 180.0f},
                             Walk{{start.x - 3.0f, start.y + 3.0f, 0.0f}, ".Walk.Up.", 180.0f},
                             Walk{{start.x, start.y + 3.0f, 0.0f}, ".Walk.Side.", 0.0f}}) {
        npc->movement->NavigateToPosition(walk.to);
        // Looks while the dog is still on its way. With the 2 seconds below, a leg has 2.4 seconds
        // for 3 units, so the dog has to average about 1.25 units a second to finish before the
        // next order.
        world.StepSeconds(0.4f);
        ASSERT_NE(look->sprite, nullptr);
        EXPECT_NE(look->sprite->name.find(walk.view), std::string::npos) << look->sprite->name;
        // The absolute value accepts -180 as well as 180, since both are the same turn.
        EXPECT_NEAR(std::fabs(look->GetTransform().LocalEulerAngles().y), walk.turn, 0.01f) << walk.view;
        world.StepSeconds(2.0f);
    }
    // Holds only if the last leg is finished, so it also shows that the dog stops walking when it
    // arrives.
    EXPECT_NE(look->sprite->name.find(".Idle."), std::string::npos) << look->sprite->name;
}

// The content's hub has no dialogue box of its own yet: the tests give it one, as the hub's
// scene will.
engine::ui::Text& GiveTheHubADialogueBox(TestWorld& world, GameController& hub) {
    engine::Object& box = world.CreateObject("DialogBox");
    // Starts closed, so a test that later finds the box active knows that the talk opened it.
    box.SetActive(false);
    engine::ui::Text& line = box.CreateChild("Line").AddComponent<engine::ui::Text>();
    TextTranslate& binder = line.GetObject().AddComponent<TextTranslate>();
    binder.translatableObjects = {{&line, nullptr, ""}};
    // The hub is given the window, the binder and the text element of one and the same line.
    // Callers do this before they start a talk, then read what was typed through the returned
    // reference.
    hub.npcDialogWindow = &box;
    hub.npcDialogText = &binder;
    hub.npcDialogTextElement = &line;
    return line;
}

// With its requests done, the dog holds a conversation: its lines typed out in its own voice.
TEST_F(VillagersVillageTest, TalkingToTheDogTypesItsLinesInItsOwnVoice) {
    engine::ui::Text& line = GiveTheHubADialogueBox(world, *hub);
    engine::Object& box = *hub->npcDialogWindow;
    // Both requests are marked done, or the dog would ask for wood as it does on a new game. The
    // assignment replaces the whole list, other speakers' records included.
    SaveData::current().NPCQuestData = {{"DOG_Q1", 1}, {"DOG_Q2", 1}};

    // Puts the hero 1.5 units left of the idle spot, inside the dog's talk zone. The frames after
    // it let the zone notice him and write the name that is asserted before the talk.
    hero->GetTransform().SetPosition(
        {content::DogSpots[content::DogIdleSpot].x - 1.5f, content::DogSpots[content::DogIdleSpot].y, 0.0f});
    world.StepFrames(3);
    ASSERT_EQ(hero->npcNameToInteract, "NPC_DOG_01");
    npc->Interact();
    // The check below compares the whole text, so by now the last letter has to be typed and the
    // first line still has to be up.
    world.StepSeconds(2.3f);
    ASSERT_TRUE(box.ActiveSelf());
    EXPECT_EQ(line.text, LanguageDatabase::Instance()->getUIText("Dog_Generic_01"));
    world.StepSeconds(0.3f);
    MusicPool* pool = hub->AudioPoolController->sfxPool.Get();
    ASSERT_NE(pool, nullptr);
    int dogBlips = 0, others = 0;
    for (const engine::Ref<engine::Object>& slot : pool->PooledObjects()) {
        // Empty and inactive slots are skipped, so the count covers only the sounds in use at this
        // moment.
        if (!slot || !slot->ActiveInHierarchy()) continue;
        const std::string& id = slot->GetComponent<AudioSourceController>()->CurrentId();
        // The conditional picks one of the two counters and the increment acts on it: slots with
        // the ids dog, dog and another would give 2 and 1.
        ++(id == "NPC_DOG_01" ? dogBlips : others);
    }
    EXPECT_GT(dogBlips, 0);
    EXPECT_EQ(others, 0) << "no generic voice over the dog's";
}

// On a new game the dog's first request comes before any conversation: it asks for wood, and the
// quest is recorded as started.
TEST_F(VillagersVillageTest, OnANewGameTheDogAsksForWood) {
    // No quest record is written beforehand. That is the difference from the test above that makes
    // the dog ask instead of chat, as the hero stands and speaks in the same way.
    engine::ui::Text& line = GiveTheHubADialogueBox(world, *hub);
    hero->GetTransform().SetPosition(
        {content::DogSpots[content::DogIdleSpot].x - 1.5f, content::DogSpots[content::DogIdleSpot].y, 0.0f});
    world.StepFrames(3);
    ASSERT_EQ(hero->npcNameToInteract, "NPC_DOG_01");
    npc->Interact();
    world.StepSeconds(2.3f);
    EXPECT_EQ(line.text, LanguageDatabase::Instance()->getUIText("Dog_Q1_Ask"));
    // Asserted because the next two lines read index 0.
    ASSERT_FALSE(SaveData::current().NPCQuestDataStarted.empty());
    EXPECT_EQ(SaveData::current().NPCQuestDataStarted[0].IDKey, "DOG_Q1");
    // In this list the 1 records that the quest was begun; completion is kept in NPCQuestData,
    // which the loop below searches.
    EXPECT_EQ(SaveData::current().NPCQuestDataStarted[0].IsItDone, 1);
    // Started, not done (the Owl keeps its own open record in the same list).
    for (const NpcQuestSaveData& record : SaveData::current().NPCQuestData)
        EXPECT_NE(record.IDKey, "DOG_Q1");
}

} // namespace
