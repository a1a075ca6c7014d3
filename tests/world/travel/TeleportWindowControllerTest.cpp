/*
 * Plays whole balloon trips through TeleportWindowController, from opening the window over
 * choosing a zone to the arrival in another scene, and checks that whatever the trip takes is
 * given back. The fixture builds a hub that carries the scene controller, the fade image, the
 * balloon and the window, with one button and one cloud per destination. A normal run goes through
 * OpenAndWait, ChooseZone and TeleportToZone, after which time is stepped to the stage of
 * interest. ExpectTripOver is the shared final check for trips that finish, are refused or are cut
 * short.
 */
#include "world/travel/TeleportWindowController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/core/SceneController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "tests/support/HeroRig.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr float Frame = 1.0f / 20.0f;
// The wait leaves 0.1 s, two frames, beyond the 2.5 s that opening needs.
constexpr float OpenSeconds = 2.6f;  // 2 s before the window, 0.5 s before the "UI" map
constexpr float TripSeconds = 15.0f; // departure, scene change and arrival with room to spare
constexpr int DestinationCount = static_cast<int>(TeleportWindowController::Destinations.size());

class TeleportWindowControllerTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    engine::InputInjector inject{world.runtime};
    // The rigs are held by pointer so that SetUp can create them after the scenes are registered
    // and TearDown can choose the order in which they go.
    std::unique_ptr<HeroRig> heroRig;
    std::unique_ptr<HourRig> rig;
    SceneController* scenes = nullptr;
    engine::ui::Image* fadeImage = nullptr;
    engine::Object* hubObject = nullptr;
    engine::Object* balloon = nullptr;
    WindowManager* window = nullptr;
    TeleportWindowController* travel = nullptr;

    void SetUp() override {
        // Every destination gets a small stand-alone scene under its real name, so a scene change
        // during a trip has something to load.
        for (const TeleportWindowController::Destination& destination :
             TeleportWindowController::Destinations)
            world.runtime.Scenes().RegisterScene(destination.scene,
                                                 [](engine::Scene& scene) { scene.CreateObject("Ground"); });
        heroRig = std::make_unique<HeroRig>(world);
        rig = std::make_unique<HourRig>(world, 12, 1.0f, heroRig->gameData);
        hubObject = &rig->hub->GetObject();
        scenes = &hubObject->AddComponent<SceneController>();
        rig->hub->sceneController = scenes;
        rig->hub->inputController = heroRig->input;

        engine::Object& fadeObject = hubObject->CreateChild("Fade");
        fadeImage = &fadeObject.AddComponent<engine::ui::Image>();
        // The screen starts uncovered. ExpectTripOver later compares the alpha with this state.
        fadeImage->color = engine::Color::Clear();
        UIFader& fader = fadeObject.AddComponent<UIFader>();
        fader.uiElement = fadeImage;
        rig->hub->fadeInGame = &fader;

        // The balloon starts as an inactive child of the hub. A trip detaches it for the flight,
        // so its parent tells whether it is in use or has been put back.
        balloon = &hubObject->CreateChild("Balloon");
        TweenUtilities& flight = balloon->AddComponent<TweenUtilities>();
        TweenSettings move;
        move.tweenType = TweenType::Position;
        move.tweenDuration = 2.0f;
        flight.tweens.push_back(std::move(move));
        balloon->SetActive(false);

        engine::Object& travelObject = hubObject->CreateChild("TeleportWindow");
        engine::Object& panel = travelObject.CreateChild("Panel");
        TweenUtilities& panelTween = panel.AddComponent<TweenUtilities>();
        window = &travelObject.AddComponent<WindowManager>();
        window->window = &panelTween;
        engine::Object& confirmation = travelObject.CreateChild("Confirmation");
        TweenUtilities& confirmationTween = confirmation.AddComponent<TweenUtilities>();
        travel = &travelObject.AddComponent<TeleportWindowController>();
        travel->teleportWindow = window;
        travel->balloonForScene = &flight;
        travel->confirmationTween = &confirmationTween;
        travel->startButtonSelection = &confirmation.CreateChild("Go");
        // The window opens only in the listed scenes. "Test" is the one the tests start in, and
        // the loop below adds each destination so that the window can also be opened after a trip.
        travel->onlyScenes = {"Test"};
        for (int i = 0; i < DestinationCount; ++i) {
            // Buttons and clouds are added in the order of Destinations, so one index means the
            // same zone in all three lists. ChooseZone, ButtonShown and CloudShown rely on that.
            const auto slot = static_cast<std::size_t>(i);
            travel->onlyScenes.emplace_back(TeleportWindowController::Destinations[slot].scene);
            engine::Object& button = panel.CreateChild("Zone" + std::to_string(i));
            button.AddComponent<engine::ui::Button>();
            travel->teleportButtons.emplace_back(&button);
            travel->cloudsZones.emplace_back(&panel.CreateChild("Cloud" + std::to_string(i)));
        }
        rig->hub->teleportController = travel;
        // The new components get their first frames here, before a test touches them.
        world.StepFrames(2);
    }
    void TearDown() override {
        // The hour rig was built on the hero rig's game data and its hub refers to the hero's
        // input, so it is released first. The global save is cleared last.
        rig.reset();
        heroRig.reset();
        SaveData::current(nullptr);
    }

    std::string ActiveScene() {
        // With no active scene this returns an empty name, so a comparison fails with a readable
        // message instead of following a null pointer.
        const engine::Scene* active = world.runtime.Scenes().ActiveScene();
        return active ? active->Name() : std::string();
    }
    bool ButtonShown(int index) const {
        return travel->teleportButtons[static_cast<std::size_t>(index)]->ActiveSelf();
    }
    bool CloudShown(int index) const {
        return travel->cloudsZones[static_cast<std::size_t>(index)]->ActiveSelf();
    }
    PlayerController& Hero() const { return *heroRig->hero; }

    void OpenAndWait() {
        // A finished or cancelled trip leaves this object switched off, so it has to be on again
        // before the hub can open the window another time.
        travel->GetObject().SetActive(true);
        rig->hub->OpenTeleportWindow();
        world.StepSeconds(OpenSeconds);
    }
    void UnlockAll() {
        MapSaveData& map = SaveData::current().mapSaveData;
        map.beachUnlocked = map.desertUnlocked = map.mountainsUnlocked = map.swampUnlocked =
            map.jungleUnlocked = 1;
    }
    void PressAnyKey() {
        // Press and release each get a frame of their own, so the press is seen and a later call
        // counts as a new one.
        inject.PressKey(engine::Key::Space);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
        world.StepFrames(1);
    }

    // Everything a trip takes is given back: hero, map, screen, balloon, menus' owner.
    void ExpectTripOver(const std::string& where) {
        EXPECT_FALSE(Hero().IsHeld(TeleportWindowController::HeroKey)) << where;
        EXPECT_TRUE(Hero().allowOpenUI()) << where;
        EXPECT_TRUE(Hero().InHeroMap()) << where;
        EXPECT_FALSE(travel->GetObject().ActiveSelf()) << where;
        EXPECT_FALSE(travel->isTeleporting) << where;
        EXPECT_FALSE(travel->IsArriving()) << where;
        EXPECT_FALSE(balloon->ActiveSelf()) << where;
        EXPECT_EQ(balloon->Parent(), hubObject) << where;
        EXPECT_NEAR(fadeImage->color.a, 0.0f, 1e-3f) << where << ": the screen is uncovered";
    }
};

TEST_F(TeleportWindowControllerTest, OffersTheAlwaysOpenZonesAndTheUnlockedOnes) {
    // Two unlocks on top of the zones that need none make indices 0 to 4 available. From index 5
    // on the button is hidden and the cloud stays.
    SaveData::current().mapSaveData.beachUnlocked = 1;
    SaveData::current().mapSaveData.desertUnlocked = 1;
    OpenAndWait();
    for (int i = 0; i < DestinationCount; ++i)
        EXPECT_EQ(ButtonShown(i), i <= 4) << i;
    // Clouds are looked at from the first lockable zone on, where shown button and shown cloud
    // exclude each other.
    for (int i = TeleportWindowController::FirstLockableIndex; i < DestinationCount; ++i)
        EXPECT_EQ(CloudShown(i), i >= 5) << i;
    EXPECT_TRUE(window->isItOpen);
    EXPECT_TRUE(Hero().IsHeld(TeleportWindowController::HeroKey));
    EXPECT_FALSE(Hero().InHeroMap());
}

TEST_F(TeleportWindowControllerTest, OutsideItsScenesNothingOpensAndTheHeroStaysFree) {
    // The running scene is "Test", which this list no longer contains, so the request must be
    // dropped before the hero is held.
    travel->onlyScenes = {"000_Beach"};
    OpenAndWait();
    EXPECT_FALSE(window->isItOpen);
    EXPECT_FALSE(Hero().IsHeld(TeleportWindowController::HeroKey));
}

// Runs the fixture once per destination, with the zone's index as the parameter.
class TeleportTripTest : public TeleportWindowControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(TeleportTripTest, FliesTheHeroToTheArrivalPointAndGivesEverythingBack) {
    const int index = GetParam();
    const TeleportWindowController::Destination& target =
        TeleportWindowController::Destinations[static_cast<std::size_t>(index)];
    UnlockAll();
    OpenAndWait();
    ASSERT_TRUE(ButtonShown(index));
    travel->ChooseZone(index);
    travel->TeleportToZone();
    // At 1.5 s the descent is under way: the balloon is visible and detached from the hub, while
    // the hero is still held.
    world.StepSeconds(1.5f);
    EXPECT_TRUE(balloon->ActiveSelf()) << "the balloon comes down beside the hero";
    EXPECT_NE(balloon->Parent(), hubObject);
    EXPECT_TRUE(Hero().IsHeld(TeleportWindowController::HeroKey));
    world.StepSeconds(TripSeconds);
    EXPECT_EQ(ActiveScene(), target.scene);
    const engine::Vector3 at = Hero().GetTransform().Position();
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.y, target.y, 1e-3f);
    // The sounds are counted over the whole run, so a stage that ran twice would show up here.
    EXPECT_EQ(rig->Played(TeleportWindowController::ConfirmSound), 3);
    EXPECT_EQ(rig->Played(TeleportWindowController::TravelSound), 1);
    ExpectTripOver(target.scene);
}

// The range excludes its end, so with DestinationCount as the limit a newly added destination is
// tested without a change here.
INSTANTIATE_TEST_SUITE_P(EveryDestination, TeleportTripTest, ::testing::Range(0, DestinationCount));

TEST_F(TeleportWindowControllerTest, ActiveSceneIsNotOfferedAndChoosingItStillEndsTheTrip) {
    // Going to this scene first makes zone 2 the scene in play, which is the one the window must
    // leave out.
    scenes->ChangeScene("000_Forest");
    world.StepSeconds(2.0f);
    ASSERT_EQ(ActiveScene(), "000_Forest");
    OpenAndWait();
    EXPECT_FALSE(ButtonShown(2)) << "no trip to the scene in play";
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_TRUE(ButtonShown(1));

    travel->ChooseZone(2); // a stale button or a scene binding can still ask for it
    travel->TeleportToZone();
    world.StepSeconds(TripSeconds);
    // The refused change must still lead to the end of the trip; otherwise the hero would stay
    // held behind a covered screen.
    EXPECT_TRUE(world.log.Contains("was refused"));
    EXPECT_EQ(ActiveScene(), "000_Forest");
    ExpectTripOver("refused change");
}

// The window's own first button is the tower's: opened on the terrace it is hidden, and the keyboard
// or the pad needs a shown zone to start from.
TEST_F(TeleportWindowControllerTest, OpenedWhereItsFirstZoneIsHiddenFocusesAShownOne) {
    engine::Object& focus = world.CreateObject("EventSystem");
    focus.AddComponent<engine::ui::EventSystem>();
    // The event system has to survive the scene change below, or there would be nothing to hold
    // the focus once the window opens.
    world.runtime.MakePersistent(focus);
    // This makes the window's default focus the very button that is hidden on the terrace, so the
    // controller has to move the focus on to index 1.
    window->StartButon = travel->teleportButtons.front();
    scenes->ChangeScene("000_TowerExterior");
    world.StepSeconds(2.0f);
    ASSERT_EQ(ActiveScene(), "000_TowerExterior");
    OpenAndWait();
    EXPECT_FALSE(ButtonShown(0));
    const engine::Object* focused = UIFocus::Selected();
    ASSERT_NE(focused, nullptr) << "something to choose with the keyboard";
    EXPECT_TRUE(focused->ActiveInHierarchy());
    EXPECT_EQ(focused, travel->teleportButtons[1].Get()) << "the first zone offered";
}

TEST_F(TeleportWindowControllerTest, ChangeAlreadyUnderWayRunsTheArrivalOnce) {
    OpenAndWait();
    travel->ChooseZone(0);
    travel->TeleportToZone();
    world.StepSeconds(6.1f); // just before the trip asks for its change
    // Zone 0 leads to the tower, yet this change goes to the beach. The change already running
    // wins, and the trip joins it by moving straight to its arrival.
    scenes->ChangeScene("000_Beach");
    world.StepSeconds(0.3f);
    EXPECT_TRUE(travel->IsArriving());
    EXPECT_FALSE(travel->isTeleporting);
    world.StepSeconds(TripSeconds);
    EXPECT_EQ(ActiveScene(), "000_Beach");
    ExpectTripOver("change under way");
}

TEST_F(TeleportWindowControllerTest, ClosingTheWindowReleasesTheHero) {
    OpenAndWait();
    heroRig->input->ActionCloseWindow.Invoke();
    EXPECT_FALSE(window->isItOpen);
    ExpectTripOver("closed");
    // Closing again with the window already shut must not take a new hold on the hero.
    heroRig->input->ActionCloseWindow.Invoke();
    EXPECT_FALSE(Hero().IsHeld(TeleportWindowController::HeroKey));
}

TEST_F(TeleportWindowControllerTest, SwitchedOffMidTripGivesEverythingBack) {
    struct Row {
        const char* stage;
        float secondsAfterAccept;
        const char* sceneAfter;
    };
    // In the descent, with the screen covered, and in the arrival after the change.
    for (const Row& row :
         {Row{"descent", 2.0f, "Test"}, Row{"covered", 5.9f, "Test"}, Row{"arriving", 8.5f, "000_Stage"}}) {
        OpenAndWait();
        travel->ChooseZone(1);
        travel->TeleportToZone();
        world.StepSeconds(row.secondsAfterAccept);
        travel->GetObject().SetActive(false);
        // The hand-back may take a moment after the switch-off, so the checks wait 1.5 s.
        world.StepSeconds(1.5f);
        ExpectTripOver(row.stage);
        EXPECT_EQ(ActiveScene(), row.sceneAfter) << row.stage;
    }
}

TEST_F(TeleportWindowControllerTest, HubGoingMidFlightTakesTheBalloonWithIt) {
    OpenAndWait();
    travel->ChooseZone(1);
    travel->TeleportToZone();
    world.StepSeconds(2.0f);
    // The balloon is no longer the hub's child at this point, so destroying the hub does not reach
    // it through the hierarchy. The controller has to remove it itself.
    ASSERT_NE(balloon->Parent(), hubObject);
    // The reference turns false once its object is destroyed, whereas the plain balloon pointer
    // could not be asked any more.
    const engine::Ref<engine::Object> flying(balloon);
    world.runtime.Destroy(*hubObject);
    world.StepFrames(2);
    EXPECT_FALSE(flying);
    EXPECT_FALSE(Hero().IsHeld(TeleportWindowController::HeroKey));
}

// The bird's hold, taken over by the tutorial trip, goes with the trip when the hub goes mid-flight.
TEST_F(TeleportWindowControllerTest, HubGoingMidTutorialGivesTheBirdsHoldBack) {
    // Sets up the hold that is already in place when the tutorial begins.
    Hero().StopPlayerActions(TeleportWindowController::RewardHeroKey);
    travel->GetObject().SetActive(true);
    travel->OpenWindowOnlyJungleZone();
    world.StepSeconds(OpenSeconds);
    travel->ChooseZone(TeleportWindowController::JungleIndex);
    travel->TeleportToZone();
    world.StepSeconds(0.3f);
    // Makes sure the hold is still there in mid-trip; without this the check after the destruction
    // would prove nothing.
    ASSERT_TRUE(Hero().IsHeld(TeleportWindowController::RewardHeroKey));
    world.runtime.Destroy(*hubObject);
    world.StepFrames(2);
    EXPECT_FALSE(Hero().IsHeld(TeleportWindowController::RewardHeroKey));
    EXPECT_FALSE(Hero().IsHeld(TeleportWindowController::HeroKey));
}

TEST_F(TeleportWindowControllerTest, JungleTutorialFliesWithoutTheDescentAndWaitsForAPressOnArrival) {
    Hero().StopPlayerActions(TeleportWindowController::RewardHeroKey);
    travel->GetObject().SetActive(true);
    travel->OpenWindowOnlyJungleZone();
    world.StepSeconds(OpenSeconds);
    EXPECT_TRUE(world.log.Contains("Jungle Zone Tutorial"));
    // Nothing was unlocked in the save, yet the jungle is shown, and the zones that are normally
    // open are hidden. The tutorial offers this single choice.
    for (int i = 0; i < DestinationCount; ++i)
        EXPECT_EQ(ButtonShown(i), i == TeleportWindowController::JungleIndex) << i;
    EXPECT_FALSE(CloudShown(TeleportWindowController::JungleIndex));

    heroRig->input->ActionCloseWindow.Invoke();
    EXPECT_TRUE(window->isItOpen) << "the tutorial cannot be closed";

    travel->ChooseZone(TeleportWindowController::JungleIndex);
    travel->TeleportToZone();
    world.StepSeconds(0.3f);
    EXPECT_FALSE(balloon->ActiveSelf()) << "no descent in the tutorial";
    world.StepSeconds(4.0f);
    EXPECT_EQ(ActiveScene(), "000_Jungle");
    // By 4.3 s the scene has changed and the holds have been swapped: the reward key is gone and
    // the trip's own key keeps the hero still, so he is not free in between.
    EXPECT_FALSE(Hero().IsHeld(TeleportWindowController::RewardHeroKey));
    EXPECT_TRUE(balloon->ActiveSelf());
    EXPECT_TRUE(Hero().IsHeld(TeleportWindowController::HeroKey));
    // Ten more seconds without input must not end the trip, which shows that it waits for the
    // press and not for a timer.
    world.StepSeconds(10.0f);
    EXPECT_TRUE(Hero().IsHeld(TeleportWindowController::HeroKey)) << "the bird's last line waits for a press";
    PressAnyKey();
    world.StepSeconds(5.0f);
    EXPECT_EQ(rig->Played(TeleportWindowController::TravelSound), 0);
    ExpectTripOver("tutorial");
}

TEST_F(TeleportWindowControllerTest, TravelBirdSpeaksItsFourLinesBeforeTheTutorialWindowOpens) {
    engine::Object& birdObject = world.CreateObject("Didi");
    // The bird is assembled while inactive and switched on at the end, so its components start
    // with their references already set.
    birdObject.SetActive(false);
    birdObject.tag = TeleportWindowController::BirdTag;
    engine::Animator& animator = birdObject.AddComponent<engine::Animator>();
    auto moves = std::make_shared<engine::AnimatorController>();
    // The special activity is driven through these two animator parameters, so the controller
    // needs them before the bird can be asked to perform it.
    moves->AddParameter("OnSpecialActivity", engine::AnimatorParameterType::Bool);
    moves->AddParameter("ActivityIndex", engine::AnimatorParameterType::Int);
    animator.controller = moves;
    NPC_Animation& anim = birdObject.AddComponent<NPC_Animation>();
    NPC_DialogsSystem& bubbles = birdObject.AddComponent<NPC_DialogsSystem>();
    engine::SpriteRenderer& bubble = birdObject.CreateChild("Bubble").AddComponent<engine::SpriteRenderer>();
    bubbles.conversationGlobeRenderer = &bubble;
    bubbles.ConversationGraphicRenderer =
        &bubble.GetObject().CreateChild("Picture").AddComponent<engine::SpriteRenderer>();
    NPCMainController& bird = birdObject.AddComponent<NPCMainController>();
    bird.anim = &anim;
    bird.dialog = &bubbles;
    bubble.SetEnabled(false);
    birdObject.SetActive(true);

    travel->GetObject().SetActive(true);
    travel->OpenWindowOnlyJungleZone();
    // Just past the 2 s that precede the window, the bird must already be in its activity and the
    // first line showing.
    world.StepSeconds(2.1f);
    EXPECT_TRUE(animator.GetBool("OnSpecialActivity"));
    // Each round takes 1.1 s of waiting, 0.1 s for the press and 0.5 s for the next bubble, about
    // 1.7 s. After the fourth round the window itself follows in place of another line.
    for (int line = 0; line < 4; ++line) {
        EXPECT_TRUE(bubble.Enabled()) << line;
        EXPECT_FALSE(window->isItOpen) << "the window waits for the bird, line " << line;
        world.StepSeconds(1.1f);
        PressAnyKey(); // the whole line shows by now: this press ends it
        EXPECT_FALSE(bubble.Enabled()) << line;
        world.StepSeconds(0.5f);
    }
    EXPECT_TRUE(window->isItOpen);
    EXPECT_FALSE(animator.GetBool("OnSpecialActivity"));
    EXPECT_TRUE(Hero().IsHeld(TeleportWindowController::HeroKey));
}

} // namespace
