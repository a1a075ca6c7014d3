/*
 * Checks that choosing a configuration by id shows one set of objects and hides another, and that
 * repeated or unknown ids change nothing. The fixture mirrors two configurations over the same two
 * objects, so choosing one has to undo the other.
 */
#include "foundation/ui/Configurator.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class ConfiguratorTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::Object& closed = world.CreateObject("Closed");
    engine::Object& open = world.CreateObject("Open");
    Configurator& configurator = world.Spawn<Configurator>();

    void SetUp() override {
        Configurator::WindowConfiguration shut;
        shut.configID = "Closed";
        shut.objectsToEnable = {closed};
        shut.objectsToDisable = {open};
        Configurator::WindowConfiguration opened;
        opened.configID = "Open";
        opened.objectsToEnable = {open};
        opened.objectsToDisable = {closed};
        configurator.windowConfigurations = {shut, opened};
    }
};

TEST_F(ConfiguratorTest, SelectingAConfigurationSwitchesItsObjects) {
    configurator.SelectConfiguration("Open");
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_FALSE(closed.ActiveSelf());
    EXPECT_EQ(configurator.CurrentConfigId(), "Open");
    configurator.SelectConfiguration("Closed");
    EXPECT_TRUE(closed.ActiveSelf());
    EXPECT_FALSE(open.ActiveSelf());
}

TEST_F(ConfiguratorTest, TheAppliedConfigurationIsNotReappliedAndUnknownIdsChangeNothing) {
    configurator.SelectConfiguration("Open");
    // Breaks the applied state by hand: "Open" hides this object, so a second application would
    // switch it off again.
    closed.SetActive(true);
    configurator.SelectConfiguration("Open");
    EXPECT_TRUE(closed.ActiveSelf()) << "not re-applied";
    // Ids match whole and case-sensitively; a miss keeps the last applied id instead of clearing
    // it.
    for (const char* id : {"open", "", "Opened"}) {
        configurator.SelectConfiguration(id);
        EXPECT_EQ(configurator.CurrentConfigId(), "Open") << id;
    }
}

TEST_F(ConfiguratorTest, AnObjectInBothListsEndsHidden) {
    // Index 0 is the "Closed" entry, which also enables this object; it ends hidden because
    // disabling has the last word.
    configurator.windowConfigurations[0].objectsToDisable.emplace_back(closed);
    configurator.SelectConfiguration("Closed");
    EXPECT_FALSE(closed.ActiveSelf());
}

TEST_F(ConfiguratorTest, CurrentIdBeforeAnySelectionIsReportedAndEmpty) {
    // Nothing else is called first, so the read itself must log the warning.
    EXPECT_EQ(configurator.CurrentConfigId(), "");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "no configuration applied"));
}

} // namespace
