#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include <array>
#include <string>

// A piece of the timed rotation board: a release turns it a quarter, and it settles on its target
// angle before it can be turned again.
class Puzzle3Block final : public engine::Component, public engine::ui::IPointerUpHandler {
public:
    static constexpr float SettledDegrees = 0.05f;
    static constexpr float CheckPause = 0.3f;
    static constexpr float CheckRest = 0.2f;
    enum Type { Fixed = 0, Rotatable = 1, Decoration = 2 };

    std::string bounceAnimation = "Bounce";
    bool correct = false;
    bool timer = false;
    float speed = 0.3f;
    float actualRot = 0.0f;
    int actualRotNumber = 0;
    int typeToken = Fixed;
    std::array<int, 4> valuesCorrect{};

    void RotateValues();
    void CorrectRotation();
    static bool Approximately(float a, float b, float threshold);
    // Puts the piece at a quarter at once, as the board's activation does.
    void SetQuarter(int quarter);
    void OnPointerUp(engine::ui::PointerEventData&) override;

protected:
    void OnActivate() override;
    void OnFrame() override;

private:
    engine::Routine CheckCorrect();
    void SetColliderOn(bool on);
    bool ColliderOn() const;
};
