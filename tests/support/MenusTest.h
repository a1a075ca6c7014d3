#pragma once
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

// The hub with its menus for a window's test, each piece at hand by reference.
class MenusTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world, {.menus = true}};
    GameController& hub = *rig.hub;
    InputController& input = *rig.input;
    PlayerController& hero = *rig.hero;
    MapWindowController& map = *rig.map;
    JornalWindowController& journal = *rig.journal;
    InventoryWindowController& bag = *rig.bag;
};
