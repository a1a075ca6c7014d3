#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "screens/hud/BagOverwritter.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// A HUD that only counts the switches it is asked for.
class CountingHud final : public HubHud {
public:
    // Just these two switches are counted. The other overrides do nothing, because the interface
    // must be fully implemented before the class can be created.
    int pauseHidden = 0;
    int pauseShown = 0;

    void DeactivatePrincipalUI() override {}
    void ActivatePrincipalUI() override {}
    void DeactivatePauseWindowAndBag() override { ++pauseHidden; }
    void ActivatePauseWindowAndBag() override { ++pauseShown; }
    void UpdateStarFragmentsUI() override {}
    void ShakeStarFragmentsUI() override {}
    void DeactivateJournal() override {}
    void ActivateJournal() override {}
    void RestartVirtualCamera() override {}
    void TurnFogOn() override {}
    void TurnFogOff() override {}
    void ShowAnimationJournalUpdated() override {}
    void ShowExitGlassUI() override {}
    void HideExitGlassUI() override {}
    void ShowEscHint() override {}
    void HideEscHint() override {}
    void ShowBigScreenPuzzleInteractionOptions() override {}
    void ShowBigScreenPuzzleInteractionOptionsWithoutClose() override {}
    void HideBigScreenPuzzleInteractionOptions() override {}
    void HideBigScreenPuzzleInteractionOptionsWithoutClose() override {}
    void ShowMirrorNotification() override {}
    void HideMirrorNotification() override {}
    // The getters hand out null, so code that runs against this HUD must cope with missing widgets
    // or not ask for them.
    UIFader* GetFadeInGame() const override { return nullptr; }
    engine::Object* GetJoystickCanvas() const override { return nullptr; }
    engine::Object* GetMainCanves() const override { return nullptr; }
    engine::Object* GetHeartsUI() const override { return nullptr; }
    engine::Object* GetBackpackButon() const override { return nullptr; }
    engine::Object* GetCanvas() const override { return nullptr; }
    LightShaftsController* GetLightShaftsController() const override { return nullptr; }
    BagOverwritter* GetBagOverwritter() const override { return nullptr; }
    TweenUtilities* GetTweenHeartUI() const override { return nullptr; }
    engine::Object* GetInventoryIcon() const override { return nullptr; }
    void ShowFishingMobileButton() override {}
    void HideFishingMobileButton() override {}
    void setBlockUIDisplay(bool) override {}
    void ShowCameraOptionsUI() override {}
    void HideCameraOptionsUI() override {}
};

// An installed face is given back on every path out of a test.
struct InstalledHud {
    // The face is stored as a bare pointer. The HUD must be declared before this guard, so that
    // the guard is destroyed first and the pointer is withdrawn while the HUD still exists.
    explicit InstalledHud(HubHud& face) { HubHud::Install(&face); }
    ~InstalledHud() { HubHud::Install(nullptr); }
};

TEST(FacesTest, WithNothingInstalledTheFacesAreTheHubAndTheHeroOrNone) {
    {
        // The inner block ends this world before the next one is built, so the null answers come
        // from a world without hub or hero.
        TestWorld empty;
        EXPECT_EQ(HubWorld::Current(), nullptr);
        EXPECT_EQ(HeroControl::Current(), nullptr);
    }
    TestWorld world;
    HubRig rig(world);
    // Hub and hero have several base classes, and a pointer to one base may differ in address from
    // a pointer to the whole object. Casting to the face type compares like with like.
    ASSERT_EQ(HubWorld::Current(), static_cast<HubWorld*>(rig.hub));
    EXPECT_EQ(HubHud::Current(), static_cast<HubHud*>(rig.hub));
    EXPECT_EQ(HeroControl::Current(), static_cast<HeroControl*>(rig.hero));
    EXPECT_EQ(HeroBody::Of(rig.hero), static_cast<HeroBody*>(rig.hero));
    EXPECT_EQ(HeroBody::Of(nullptr), nullptr);

    // The faces read and write the hub's and the hero's own fields.
    HubWorld::Current()->SetRoomSaveIndex(7);
    EXPECT_EQ(rig.hub->RoomSaveIndex, 7);
    EXPECT_EQ(HubWorld::Current()->GetGameData(), rig.data.get());
    HeroControl::Current()->SetIsInteracting(true);
    EXPECT_TRUE(rig.hero->isInteracting);
    EXPECT_EQ(HeroBody::Current()->GetInventory(), rig.hero->inventory.get());
    // The qualified call uses the component's own GetObject, which gives an answer to compare with
    // the one that came through the face.
    EXPECT_EQ(&HeroBody::Current()->GetObject(), &rig.hero->engine::Component::GetObject());
}

TEST(FacesTest, TheHeroIsFoundOnHisOwnObjectOnly) {
    TestWorld world;
    HubRig rig(world);
    engine::Object& stranger = world.CreateObject("Stranger");
    EXPECT_EQ(HeroBody::On(rig.hero->GetObject()), static_cast<HeroBody*>(rig.hero));
    // A hero does exist in this world, yet the lookup on another object must give null and not
    // fall back to him.
    EXPECT_EQ(HeroControl::On(stranger), nullptr);
}

TEST(FacesTest, GameCodeReachesAnInstalledHudInsteadOfTheHub) {
    TestWorld world;
    HubRig rig(world);
    CountingHud hud;
    InstalledHud installed(hud);
    ASSERT_EQ(HubHud::Current(), &hud);

    BagOverwritter& hold = world.Spawn<BagOverwritter>();
    hold.StartOverWritte();
    world.StepFrames(2);
    // The hold repeats its request while it is active, so two frames give at least two calls.
    // Releasing it must ask for the windows exactly once, however many frames follow within the
    // test.
    EXPECT_GE(hud.pauseHidden, 2);
    hold.StopOverWritte();
    world.StepFrames(2);
    EXPECT_EQ(hud.pauseShown, 1);

    // Withdrawing the face by hand shows the fallback to the hub. The guard installs null again at
    // the end, which changes nothing.
    HubHud::Install(nullptr);
    EXPECT_EQ(HubHud::Current(), static_cast<HubHud*>(rig.hub));
}

} // namespace
