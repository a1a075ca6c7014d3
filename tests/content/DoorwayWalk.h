#pragma once
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

// Stands the hero just past an arrival point, uses what is there and waits out the fade.
inline void UseWayAt(TestWorld& world, engine::InputInjector& inject, PlayerController& hero,
                     engine::Vector3 arrival) {
    hero.GetObject().transform.SetPosition(arrival + engine::Vector3{0.0f, 0.6f, 0.0f});
    world.StepSeconds(0.3f);
    inject.PressKey(engine::Key::Space);
    world.StepSeconds(0.1f);
    inject.ReleaseKey(engine::Key::Space);
    world.StepSeconds(3.0f);
}

// Walks the hero to a doorway's arrival point (its first child) and uses the doorway.
inline void UseDoorway(TestWorld& world, engine::InputInjector& inject, PlayerController& hero,
                       const char* doorway) {
    engine::Object* way = world.runtime.Find(doorway);
    ASSERT_NE(way, nullptr) << doorway;
    ASSERT_GT(way->transform.ChildCount(), 0);
    UseWayAt(world, inject, hero, way->transform.GetChild(0)->Position());
}
