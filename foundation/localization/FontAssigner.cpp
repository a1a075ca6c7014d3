/*
 * Writes one named font into a group of texts. On creation the targets are gathered if
 * findChildren is set, then the font is looked up and assigned.
 */
#include "foundation/localization/FontAssigner.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/localization/FontSettings.h"

void FontAssigner::OnCreate() {
    // Must come first, because LoadFontAsset writes to whatever textTargets holds at that moment.
    if (findChildren) CollectChildren();
    LoadFontAsset();
}

void FontAssigner::CollectChildren() {
    textTargets.clear();
    for (engine::ui::Text* text : GetObject().GetComponentsInChildren<engine::ui::Text>(true))
        textTargets.emplace_back(text);
}

void FontAssigner::LoadFontAsset() {
    if (!fontSettings) {
        engine::Log::Warning("FontAssigner on " + GetObject().name + " has no font settings; fonts stay.",
                             &GetObject());
        return;
    }
    const std::string& font = fontSettings->GetFont(fontName);
    for (const engine::Ref<engine::ui::Text>& target : textTargets)
        if (engine::ui::Text* text = target.Get()) text->font = font;
}

const std::vector<engine::Ref<engine::ui::Text>>& FontAssigner::GetTextTargets() {
    // Gathers again on every call, so texts added since creation are included, but they do not get
    // the font here.
    if (findChildren) CollectChildren();
    return textTargets;
}
