/*
 * Loads the shipped localization settings through the resource system, takes the English entry and
 * runs its real file through the language processor. It guards the content, not the parser: a
 * faulty row in the file shows up as a logged error or warning.
 */
#include "content/data/LocalizationContent.h"
#include "engine/core/Resources.h"
#include "foundation/localization/FontLocalizationSettings.h"
#include "foundation/localization/LanguageData.h"
#include "foundation/localization/LanguageProcessor.h"
#include "foundation/localization/LocalizationSettings.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

TEST(EnglishContentTest, SettingsServeEnglishAndItsFileParsesCleanly) {
    TestWorld world;
    content::RegisterLocalization(world.runtime);
    auto settings = world.runtime.GetResources().Load<Localization::LocalizationSettings>(
        content::LocalizationSettingsPath);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->DefaultLanguage(), engine::SystemLanguage::English);
    ASSERT_TRUE(settings->DefaultFonLocalizationSettings());
    EXPECT_EQ(settings->DefaultFonLocalizationSettings()->FontPerUseCase().size(), 10u);

    const Localization::LanguageData* english = settings->GetLanguageData(engine::SystemLanguage::English);
    ASSERT_NE(english, nullptr);
    Localization::LanguageProcessor& processor = world.Spawn<Localization::LanguageProcessor>();
    const Localization::TextTable table = processor.ProcessTextFromLanguage(*english);
    // The log is not cleared beforehand, so problems while registering or loading count too. A
    // trailing line feed in the file would already give an error, and a third column a warning.
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Warning), 0);
    // A sample of keys that must be present. The streamed key names the missing one on failure.
    for (const char* key :
         {"Chapter1OnlyName", "Chapter6OnlyName", "Coronya_SaveSpotTutorial_01", "DayNight_Window",
          "NightDay_Window", "Canary_TeleportTutorial_04", "Canary_TeleportTutorial_08"})
        EXPECT_TRUE(table.contains(key)) << key;
}

} // namespace
