#pragma once
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include <string_view>
#include <vector>

// A pipe piece the player turns a quarter turn clockwise at a time. A closed board puts it back.
class TubePiecePuzzle final : public engine::Component {
public:
    static constexpr float TurnSeconds = 0.25f;
    static constexpr std::string_view PickUpSound = "LV_OO_TOWER_PUZZLE_PICK_UP";

    std::vector<int> rightRotation; // degrees at which the piece counts as placed right
    bool isInRightRotation = false;

    // Wired to the board's pointer or tap.
    void Interact();
    bool IsInteracting() const { return isInteracting; }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    bool isInteracting = false;
    engine::Tween tweenRotation;
    engine::Vector3 targetRotation{};
    engine::Quaternion initialRotation;
    bool started = false;
};
