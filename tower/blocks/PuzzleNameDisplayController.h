#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class CanvasGroup;
}
class PuzzleNamesScriptable;
class TextTranslate;

// The hub's room-name banner: shown when a tower room starts, faded in, held and faded out.
class PuzzleNameDisplayController final : public engine::Component {
public:
    static constexpr float LeadIn = 0.5f;     // from the call to the fade's start
    static constexpr float FadeShare = 0.25f; // of displayTime, for each fade
    static constexpr int NoHardCodeIndex = -1;

    std::shared_ptr<PuzzleNamesScriptable> puzzleNames;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<TextTranslate>> textToChange;
    float displayTime = 1.0f;
    int currentPuzzleIndex = 0;
    std::string currentPuzzleName;
    int hardCodeIndex = NoHardCodeIndex; // shown instead of the floor, once

    void ShowName();
    void StopName();
    void SetHardCodeIndex(int index) { hardCodeIndex = index; }

private:
    engine::Routine ShowNameRoutine();
    void SetAlpha(float alpha) const;
    void ShowBanner(bool shown) const;
};
