/*
 * Derives the text margin and the name plate afresh in every late-frame call, so no caller has to
 * announce a change.
 */
#include "foundation/ui/DialogueBoxLayout.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

void DialogueBoxLayout::OnLateFrame() {
    const engine::Object* face = portrait.Get();
    if (engine::ui::RectTransform* rect = line.Get()) {
        engine::Vector2 low = rect->OffsetMin();
        // Only x changes: by default 300 beside an active portrait, otherwise 64.
        low.x = face && face->ActiveSelf() ? lineLeftBesidePortrait : lineLeftAlone;
        rect->SetOffsetMin(low);
    }
    if (engine::Object* plate = namePlate.Get()) {
        const engine::ui::Text* shown = name.Get();
        plate->SetActive(shown && !shown->text.empty());
    }
}

} // namespace content
