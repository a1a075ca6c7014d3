#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include <vector>

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
class Transform;
} // namespace engine
class InputController;
class TweenUtilities;

// One sliding block of a cow-and-chicken board. The pointer picks it up; the movement input then
// pushes it a cell at a time while the side it goes to is open, and the action button puts it down.
// Its side rays, cast on every physics step, tell which sides another block or a wall closes.
class PieceCowNChicken final : public engine::Component {
public:
    static constexpr const char* BlockTag = "Token";
    static constexpr const char* StepSound = "LV_00_TOWER_PUZZLE_PICK_DOWN";
    static constexpr const char* PickSound = "LV_OO_TOWER_PUZZLE_PICK_UP";

    engine::Event<> eventWhenSelected;
    engine::Event<> eventWhenDeselect;
    int layerMask = engine::Physics2D::DefaultRaycastLayers;
    // Where each side's rays start, from the block's position.
    std::vector<engine::Vector2> rayOffsetUp;
    std::vector<engine::Vector2> rayOffsetDown;
    std::vector<engine::Vector2> rayOffsetLeft;
    std::vector<engine::Vector2> rayOffsetRight;
    bool canMoveUp = true;
    bool canMoveDown = true;
    bool canMoveLeft = true;
    bool canMoveRight = true;
    bool isActivated = false;
    bool isMoving = false;
    engine::Vector3 targetPos;
    engine::Ref<InputController> inputController;
    engine::Ref<TweenUtilities> tween; // entry 0 the picked-up look, entry 1 the celebration
    engine::RoutineSlot moveRoutine;
    engine::RoutineSlot actionPerformed;
    engine::Ref<engine::PolygonCollider2D> polygonCollider;
    engine::Ref<engine::SpriteRenderer> rend;
    std::vector<engine::RaycastHit2D> hitUp;
    std::vector<engine::RaycastHit2D> hitDown;
    std::vector<engine::RaycastHit2D> hitLeft;
    std::vector<engine::RaycastHit2D> hitRight;
    engine::Vector3 startPos;
    float deadZone = 0.25f;

    void ActivateToken();
    void DeActivateToken();
    void DeactiateTokenWithoutSound();
    void MovePointerToPiece(engine::Transform& pointer) const;

    // Whether the put-down is bound to the action button now.
    bool ListensToAction() const { return putDownBinding.IsConnected(); }

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void PutDown(bool withSound);
    void TakeInput();
    void TestSide(const std::vector<engine::Vector2>& offsets, std::vector<engine::RaycastHit2D>& hits,
                  engine::Vector2 along, bool& open) const;
    engine::Routine SmoothLerp(engine::Vector3 dir);
    engine::Routine SubscribeToActionPerformed();

    engine::Subscription putDownBinding;
    bool started = false;
};
