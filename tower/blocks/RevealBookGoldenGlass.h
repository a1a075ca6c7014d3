#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/HeroHold.h"
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
struct ChestSaveData;

// The pedestal with the book that only the golden glass shows. Once shown it stays shown: the save
// remembers it as the chest record "GoldenBook".
class RevealBookGoldenGlass final : public engine::Component {
public:
    static constexpr const char* RecordId = "GoldenBook";
    static constexpr const char* HeroKey = "revealbookgoldenglass";
    static constexpr float CameraDepth = -15.0f;
    static constexpr float ListenDelay = 0.5f;
    static constexpr float RevealPause = 2.0f;
    static constexpr float FadeStep = 0.006f; // per frame, however long the frame

    engine::Event<> eventRevealBook;
    engine::Ref<engine::SpriteRenderer> pedestal; // it and its parent stay hidden until revealed
    engine::Ref<engine::Object> vCamPedestal;
    engine::Ref<engine::Object> interactionSource;
    engine::Ref<engine::Object> colObject;
    engine::RoutineHandle highlightRoutine;
    bool revealed = false;
    float lerpAmount = 0.0f;

    // The record's rule: whether the book was revealed before; a missing record is added unrevealed.
    static bool CheckOnSaveData(std::vector<ChestSaveData>& records);
    // Marks the book revealed and taken, adding the record when the save lost it.
    static void MarkRevealed(std::vector<ChestSaveData>& records);

    void RevealBook();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine StartDelay();
    engine::Routine HighlightPedestal();
    void ShowPedestal();

    engine::Subscription glassHits;
    HeroHold hold{HeroKey};
};
