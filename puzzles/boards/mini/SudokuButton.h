#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include <vector>

class SudokuOptions;

// A cell of the number square: released, it becomes the chosen cell that the number buttons fill.
// Its first child shows its number and its third child the mark of a wrong one.
class SudokuButton final : public engine::Component, public engine::ui::IPointerUpHandler {
public:
    int tokenValue = -1;
    engine::Ref<engine::Object> selectImage;
    std::vector<engine::Ref<SudokuOptions>> buttons;

    void Released();
    // Only an empty cell of the given square can be chosen.
    bool Interactable() const;
    void OnPointerUp(engine::ui::PointerEventData&) override { Released(); }
};
