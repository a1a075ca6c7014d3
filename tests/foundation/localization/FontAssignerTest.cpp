/*
 * Checks how a font name is resolved to a font asset and handed to the text components below an
 * object, including inactive ones, with a fallback for unknown names.
 */
#include "foundation/localization/FontAssigner.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/localization/FontSettings.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(FontAssignerTest, NamedFontGoesToEveryChildTextAndUnknownNamesFallBack) {
    TestWorld world;
    auto fonts = std::make_shared<FontSettings>();
    fonts->fallbackFont = "Fallback";
    // Each pair holds the asset first and the name second. Two assets share a name here, and the
    // first listed wins.
    fonts->fonts = {{"HandwrittenAsset", "Handwritten"}, {"SecondAsset", "Handwritten"}};
    EXPECT_EQ(fonts->GetFont("Handwritten"), "HandwrittenAsset");
    EXPECT_EQ(fonts->GetFont("Missing"), "Fallback");

    engine::Object& root = world.CreateObject("Panel");
    // The object stays inactive while the assigner is filled in, so that activation finds its
    // fields set and assigns the fonts.
    root.SetActive(false);
    engine::ui::Text& shown = root.CreateChild("Shown").AddComponent<engine::ui::Text>();
    engine::Object& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    engine::ui::Text& hiddenText = hidden.AddComponent<engine::ui::Text>();
    FontAssigner& assigner = root.AddComponent<FontAssigner>();
    assigner.fontSettings = fonts;
    assigner.fontName = "Handwritten";
    assigner.findChildren = true;
    root.SetActive(true);
    EXPECT_EQ(shown.font, "HandwrittenAsset");
    EXPECT_EQ(hiddenText.font, "HandwrittenAsset");
    EXPECT_EQ(assigner.GetTextTargets().size(), 2u);

    assigner.fontName = "Missing";
    // Changing fontName has no effect until the font is loaded again.
    assigner.LoadFontAsset();
    EXPECT_EQ(shown.font, "Fallback");
}

} // namespace
