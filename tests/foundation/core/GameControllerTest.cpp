/*
 * Two tests, each with a world of its own and no fixture, check how the hub picks up its
 * surroundings. One covers the analytics component beside it and the persistence of its object,
 * the other which lights SetUpLigths gathers and darkens.
 */
#include "foundation/core/GameController.h"
#include "engine/render/Light2D.h"
#include "foundation/platform/AnalyticsManager.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

TEST(GameControllerTest, TakesTheAnalyticsOfItsOwnObject) {
    TestWorld world;
    world.runtime.BeginBuild(&world.TestScene());
    engine::Object& hubObject = world.CreateObject("Hub");
    AnalyticsManager& analytics = hubObject.AddComponent<AnalyticsManager>();
    GameController& hub = hubObject.AddComponent<GameController>();
    world.runtime.EndBuild();
    // Nothing assigns this reference in the test, so the hub must have found the component on its
    // own object.
    EXPECT_EQ(hub.AnalyticsController.Get(), &analytics);
    EXPECT_TRUE(hubObject.IsPersistent());
}

TEST(GameControllerTest, SceneLightsGoDarkUnlessTheirNameKeepsThem) {
    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    engine::Object& lamp = world.CreateObject("Lamp");
    lamp.AddComponent<engine::Light2D>();
    engine::Object& kept = world.CreateObject("Lamp (blocked)");
    kept.AddComponent<engine::Light2D>();
    engine::Object& heroLight = world.CreateObject("HeroLight");
    heroLight.AddComponent<engine::Light2D>();
    world.runtime.MakePersistent(heroLight);
    engine::Object& off = world.CreateObject("AlreadyOff");
    off.AddComponent<engine::Light2D>();
    off.SetActive(false);

    hub.SetUpLigths();
    EXPECT_FALSE(lamp.ActiveSelf());
    EXPECT_TRUE(kept.ActiveSelf());
    EXPECT_TRUE(heroLight.ActiveSelf());
    // Of four lights two are gathered: the lamp and the blocked one. The persistent light and the
    // inactive one are left out. On the second call the lamp is off as well, which leaves one.
    EXPECT_EQ(hub.globalLigths.size(), 2u);

    hub.SetUpLigths();
    EXPECT_EQ(hub.globalLigths.size(), 1u); // found anew, not appended
}
