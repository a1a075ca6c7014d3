#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>

namespace engine {
class Collider2D;
}
class CollisionListener;
class GameData;
class HeroBody;

// The library interior: the stairs between its lower and upper floor.
class LibraryController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "librarycontroller";
    static constexpr float HoldSeconds = 1.0f;
    static const int FaceFront; // the hero animator's "faceFront"

    engine::Ref<CollisionListener> goUpListener;
    engine::Ref<CollisionListener> goDownListener;
    engine::Ref<engine::Object> UpLibraryPosition;
    engine::Ref<engine::Object> DownLibraryPosition;
    engine::Ref<engine::Object> UpCamera;
    std::shared_ptr<GameData> gameData;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void GoUp(engine::Collider2D& other);
    void GoDown(engine::Collider2D& other);
    void Hold();
    void ReleaseHero();
    engine::Routine HoldSequence();
    HeroBody* Hero() const;

    engine::Subscription goUp;
    engine::Subscription goDown;
    HeroHold hold{HeroKey};
};
