/*
 * Builds an in-memory settings object with a single language and hands it to the two localization
 * components on one object, so that both share the same table.
 */
#pragma once
#include "engine/core/Object.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/LanguageProcessor.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextAsset.h"
#include "tests/support/TestWorld.h"
#include <memory>
#include <string>

// The game's texts in English only, from `table` (one "key<TAB>text" a line), as the boot scene
// registers them.
inline void AddEnglishTexts(TestWorld& world, const std::string& table) {
    auto settings = std::make_shared<Localization::LocalizationSettings>();
    auto file = std::make_shared<Localization::TextAsset>();
    file->text = table;
    Localization::LanguageData english;
    english.displayName = "English";
    english.source = file;
    settings->languageData = {english};
    engine::Object& texts = world.CreateObject("Localization");
    // Components on an active object come to life as soon as they are added. Keeping the object
    // inactive until both have their settings means neither wakes without them.
    texts.SetActive(false);
    texts.AddComponent<Localization::LanguageProcessor>().settings = settings;
    texts.AddComponent<LanguageDatabase>().settings = settings;
    texts.SetActive(true);
}
