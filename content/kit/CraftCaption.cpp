/*
 * Copies what the workbench window currently shows into two captions: the selected recipe's name,
 * and the fee reduced to its digits. The window's own fee text is hidden at the start but remains
 * the source of both the number and its colour, which are read again each late frame.
 */
#include "content/kit/CraftCaption.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "items/catalogue/ItemData.h"
#include "items/crafting/CraftWindowController.h"
#include "items/crafting/CraftableData.h"
#include <string>

namespace content {

void CraftCaption::OnStart() {
    // Remembered before the late frame first paints the cost, since this is the colour it returns
    // to when the fee is not red.
    if (const engine::ui::Text* shownCost = cost.Get()) plain = shownCost->color;
    if (CraftWindowController* window = craft.Get())
        if (engine::ui::Text* fee = window->moneyText.Get()) fee->GetObject().SetActive(false);
}

void CraftCaption::OnLateFrame() {
    const CraftWindowController* window = craft.Get();
    if (!window) return;
    if (engine::ui::Text* name = recipeName.Get()) {
        std::string shown;
        const std::size_t index = static_cast<std::size_t>(window->indexSelection);
        // The sign is tested along with the range because a negative selection cast to an unsigned
        // index would be huge. Without a valid recipe the caption becomes empty.
        if (window->dataCraft && window->indexSelection >= 0 &&
            index < window->dataCraft->ObjectsToCraft.size())
            if (const auto& recipe = window->dataCraft->ObjectsToCraft[index]) shown = recipe->Name();
        if (name->text != shown) name->text = shown;
    }
    if (engine::ui::Text* shownCost = cost.Get()) {
        const engine::ui::Text* fee = window->moneyText.Get();
        std::string digits;
        // Only digits are kept, so a fee such as "x 120" is shown as "120"; with no fee text the
        // cost is blank.
        if (fee)
            for (char c : fee->text)
                if (c >= '0' && c <= '9') digits += c;
        if (shownCost->text != digits) shownCost->text = digits;
        // Red when the purse cannot pay, as the window's own fee text is.
        shownCost->color = fee && fee->color == engine::Color{1, 0, 0, 1} ? fee->color : plain;
    }
}

} // namespace content
