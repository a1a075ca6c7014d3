#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Collider2D;
}
class CollisionListener;
class GameData;
class HeroBody;

// A house interior: a central room with a bedroom on the left and rooms on the right and top.
// Walking into a doorway puts the hero at the matching spot of the next room and switches that
// room's camera, holding him a moment so the cut reads as a step through the door.
class InternalRoomsController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "internalrooms";
    static constexpr float HoldSeconds = 1.2f;

    engine::Ref<CollisionListener> goLeft_Center_Listener;
    engine::Ref<CollisionListener> goCenter_Left_Listener;
    engine::Ref<engine::Object> centerLeftPosition;
    engine::Ref<engine::Object> leftPosition;
    engine::Ref<engine::Object> LeftCamera;

    engine::Ref<CollisionListener> goRigth_Center_Listener;
    engine::Ref<CollisionListener> goCenter_Rigth_Listener;
    engine::Ref<engine::Object> centerRigthPosition;
    engine::Ref<engine::Object> rigthPosition;
    engine::Ref<engine::Object> RigthCamera;

    engine::Ref<CollisionListener> goTop_Center_Listener;
    engine::Ref<CollisionListener> goCenter_Top_Listener;
    engine::Ref<engine::Object> centerTopPosition;
    engine::Ref<engine::Object> TopPosition;
    engine::Ref<engine::Object> TopCamera;

    std::shared_ptr<GameData> gameData;

    // Into the bedroom; pass-the-time sends the hero here too.
    void GoToBeds();
    // Opens the hub's pass-the-time window.
    void OpenWindowPassTime();

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    enum class Doorway {
        LeftFromCenter,
        CenterFromLeft,
        RigthFromCenter,
        CenterFromRigth,
        TopFromCenter,
        CenterFromTop
    };

    void Listen(const engine::Ref<CollisionListener>& relay, Doorway doorway, engine::Subscription& token);
    void Entered(engine::Collider2D& other, Doorway doorway);
    void Move(Doorway doorway);
    void PlaceHero(const engine::Ref<engine::Object>& spot);
    void Hold();
    void ReleaseHero();
    engine::Routine HoldSequence();
    HeroBody* Hero() const;

    engine::Subscription goLeftCenter;
    engine::Subscription goCenterLeft;
    engine::Subscription goRigthCenter;
    engine::Subscription goCenterRigth;
    engine::Subscription goTopCenter;
    engine::Subscription goCenterTop;
    HeroHold hold{HeroKey};
};
