/*
 * Builds a gate with the object it guards, lets it start, and checks whether the object was
 * switched on, switched off or left alone. Ordinary types follow a flag on the hub, the intro
 * first plays its pictures while the hero is held, and a record in the save can ask for the
 * elephant's cutscene. A gate decides when it starts, and Gate() already runs that first frame, so
 * flags, save records and pictures have to be set before it is called.
 */
#include "quests/triggers/ActivateOnStartCondition.h"
#include "cinematics/images/CinematicImagesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using Cutscene = Enums::TypeOfTowerCutscene;

class ActivateOnStartConditionTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true}};
    // Shorthands copied from the rig, so they must be declared after it.
    GameController* hub = rig.hub;
    PlayerController* hero = rig.hero;

    // A gate and its cutscene object, the object as the scene has it, started together.
    engine::Object& Gate(Cutscene type, bool objectOn) {
        // The type and the object are set before EndBuild, so the gate never starts half wired.
        // The cutscene object is returned, not the gate; a test that needs the gate finds it by
        // its name.
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& cutscene = world.CreateObject("Cutscene");
        cutscene.SetActive(objectOn);
        engine::Object& gateObject = world.CreateObject("Gate");
        ActivateOnStartCondition& gate = gateObject.AddComponent<ActivateOnStartCondition>();
        gate.ObjectToEnable = &cutscene;
        gate.CutsceneType = type;
        world.runtime.EndBuild();
        world.StepFrames(1);
        return cutscene;
    }
};

using Flag = bool* (*)(GameController&);
// A lambda without captures turns into the plain function pointer Flag. It gives back the field's
// address, so one table entry serves both to raise the flag and to clear it.
#define ZAD_FLAG(field) [](GameController& hub) { return &hub.field; }

// Twelve types, each with its object off and on and its flag up and down, make 48 gates. Starting
// from both states is what tells an object that was switched from one that was left alone.
TEST_F(ActivateOnStartConditionTest, EveryCutsceneTypeFollowsItsOwnHubFlag) {
    const struct {
        Cutscene type;
        Flag flag; // none: the object is left as the scene has it
    } cases[] = {
        {Cutscene::Owl, ZAD_FLAG(showOwlCutscene)},
        {Cutscene::Elephant, ZAD_FLAG(showInstrumnetCutscene)},
        {Cutscene::Beaver, ZAD_FLAG(showBeaverCutsene)},
        {Cutscene::CompanionTejon, ZAD_FLAG(showCompaniopnTejonCutsene)},
        {Cutscene::CraftyCoyote, ZAD_FLAG(showCraftyCutsene)},
        {Cutscene::EzraEntering, ZAD_FLAG(showEzraEnteringScene)},
        {Cutscene::Chapter4, ZAD_FLAG(showChapter4Scene)},
        {Cutscene::HotelTutorial, ZAD_FLAG(showHotelTutorialScene)},
        {Cutscene::EzraSuspiciousVillage, ZAD_FLAG(showEzraSuspiciousVillageScene)},
        {Cutscene::EzraSuspiciousHubParrot, nullptr},
        {Cutscene::EzraSuspiciousMountains, ZAD_FLAG(showEzraSuspiciousMountainScene)},
        {Cutscene::ZadDadEnterVillage, ZAD_FLAG(showZadDadEnterVillageScene)},
    };
    // Sets the flags named in the table and skips the type that has none; showIntroScene is not
    // among them and keeps its value.
    auto setAll = [&](bool value) {
        for (const auto& other : cases)
            if (other.flag) *other.flag(*hub) = value;
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        for (bool objectOn : {false, true}) {
            // Only this type's flag set: any other flag read would leave the object off.
            setAll(false);
            if (test.flag) *test.flag(*hub) = true;
            // For the owl this expects true from either start. For the type without a flag it
            // expects the start state itself, off staying off and on staying on.
            EXPECT_EQ(Gate(test.type, objectOn).ActiveSelf(), test.flag ? true : objectOn);
            // Every other flag set and this one clear: the object goes off.
            setAll(true);
            if (test.flag) *test.flag(*hub) = false;
            EXPECT_EQ(Gate(test.type, objectOn).ActiveSelf(), test.flag ? false : objectOn);
        }
    }
    // The last pass leaves the other listed flags raised, so they are lowered again here.
    setAll(false);
}
#undef ZAD_FLAG

TEST_F(ActivateOnStartConditionTest, TheIntroGateWithItsFlagOffDoesNothingAtAll) {
    // The fade is fully wired and starts clear and switched off, so a fade begun by mistake would
    // show on the image and could not go unnoticed.
    UIFader& fader = world.CreateObject("Fader").AddComponent<UIFader>();
    engine::ui::Image& image = world.CreateObject("FadeImage").AddComponent<engine::ui::Image>();
    image.color = engine::Color::Clear();
    image.GetObject().SetActive(false);
    fader.uiElement = &image;
    hub->fadeInGame = &fader;
    hub->showIntroScene = false;
    engine::Object& cutscene = Gate(Cutscene::Intro, false);
    world.StepFrames(5);
    EXPECT_FALSE(cutscene.ActiveSelf());
    EXPECT_TRUE(hero->allowOpenUI()) << "no key taken";
    EXPECT_FALSE(image.GetObject().ActiveSelf()) << "no fade";
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
}

TEST_F(ActivateOnStartConditionTest, TheIntroShowsItsPicturesAndHandsTheFrozenHeroToItsCutscene) {
    engine::Object& pictureObject = world.CreateObject("IntroPictures");
    CinematicImagesController& pictures = pictureObject.AddComponent<CinematicImagesController>();
    // Two pictures of 1 s each take 2 s, so the 2.5 s stepped below runs past the end of the
    // second.
    pictures.secondsPerPicture = 1.0f;
    pictures.pictures = {&world.CreateObject("Picture1"), &world.CreateObject("Picture2")};
    hub->cinematicImagesController = &pictures;
    hub->showIntroScene = true;
    engine::Object& cutscene = Gate(Cutscene::Intro, false);
    EXPECT_TRUE(hero->IsHeld(ActivateOnStartCondition::IntroKey));
    world.StepFrames(2);
    EXPECT_TRUE(pictures.IsPlaying());
    EXPECT_FALSE(cutscene.ActiveSelf()) << "the cutscene waits for the pictures";
    world.StepSeconds(2.5f);
    EXPECT_FALSE(pictures.IsPlaying());
    EXPECT_TRUE(cutscene.ActiveSelf());
    EXPECT_TRUE(hub->tutorialInteractionActive);
    EXPECT_TRUE(hub->tutorialShakeTree);
    EXPECT_FALSE(hero->Enabled());
    EXPECT_TRUE(hero->IsHeld(ActivateOnStartCondition::IntroKey)) << "the intro's cutscene lets him go";
    // The pictures give back their own key when they end, while the gate's key stays held, so the
    // hero is not free for a moment between the pictures and the cutscene.
    EXPECT_FALSE(hero->IsHeld(CinematicImagesController::HeroKey));
}

TEST_F(ActivateOnStartConditionTest, AGateGoneBeforeThePicturesEndGivesTheHeroBack) {
    engine::Object& pictureObject = world.CreateObject("IntroPictures");
    CinematicImagesController& pictures = pictureObject.AddComponent<CinematicImagesController>();
    pictures.pictures = {&world.CreateObject("Picture1")};
    hub->cinematicImagesController = &pictures;
    hub->showIntroScene = true;
    Gate(Cutscene::Intro, false);
    world.StepFrames(3);
    // The key must really be held at this point, or its absence after the gate goes off would
    // prove nothing.
    ASSERT_TRUE(hero->IsHeld(ActivateOnStartCondition::IntroKey));
    engine::Object* gate = engine::FindObject("Gate");
    ASSERT_NE(gate, nullptr);
    // Switching the gate off must release the key at once; no frame is stepped before the check.
    gate->SetActive(false);
    EXPECT_FALSE(hero->IsHeld(ActivateOnStartCondition::IntroKey));
}

TEST_F(ActivateOnStartConditionTest, AnIntroWithoutItsPicturesGoesStraightToItsCutscene) {
    hub->cinematicImagesController = {};
    hub->showIntroScene = true;
    engine::Object& cutscene = Gate(Cutscene::Intro, false);
    world.StepFrames(2);
    EXPECT_TRUE(cutscene.ActiveSelf()) << "no black screen waiting on pictures that never come";
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "no picture cinematic"));
}

TEST_F(ActivateOnStartConditionTest, TheInstrumentCinematicRecordAsksForTheElephantCutscene) {
    // canDo and done are the two numbers of the saved record, and flagBefore is the hub's flag
    // before the gate starts. A record with 1 and 0 raises the flag; one with 1 and 1 leaves it as
    // it was, so the object is shown in the third row but not in the second. The record can raise
    // the flag and never lowers it.
    const struct {
        const char* name;
        const char* id;
        int canDo;
        int done;
        bool flagBefore;
        bool shown;
    } cases[] = {
        {"possible, not played", "DorothyCinematic", 1, 0, false, true},
        {"already played leaves the flag off", "DorothyCinematic", 1, 1, false, false},
        {"already played leaves the flag on", "DorothyCinematic", 1, 1, true, true},
        {"not yet possible", "DorothyCinematic", 0, 0, false, false},
        {"another cinematic", "EarlMap_TowerEntrance", 1, 0, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Replaces the whole list, so no record from the row before can decide this one.
        SaveData::current().CinematicsSavedData = {{test.id, test.canDo, test.done}};
        hub->showInstrumnetCutscene = test.flagBefore;
        EXPECT_EQ(Gate(Cutscene::Elephant, false).ActiveSelf(), test.shown);
    }
}

TEST_F(ActivateOnStartConditionTest, AnUnknownTypeIsLoggedAndLeavesItsObjectAsTheSceneHasIt) {
    for (int value : {13, -1, 100}) {
        SCOPED_TRACE(value);
        // With this flag up, an unknown value treated as the owl would switch the object on and be
        // caught by the first check.
        hub->showOwlCutscene = true;
        const int errors = world.log.Count("unknown cutscene type");
        EXPECT_FALSE(Gate(static_cast<Cutscene>(value), false).ActiveSelf());
        EXPECT_TRUE(Gate(static_cast<Cutscene>(value), true).ActiveSelf());
        // Each pass builds two gates and each logs once. The log keeps growing over the passes, so
        // the count is compared with the one taken at the start of this pass.
        EXPECT_EQ(world.log.Count("unknown cutscene type"), errors + 2);
        EXPECT_TRUE(hero->allowOpenUI());
    }
}

} // namespace
