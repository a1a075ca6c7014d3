/*
 * Sets up a complete localisation service in a test world, ready to use once the constructor
 * returns. The processor, the database and the tests hold the same settings object, so a test can
 * alter a language after construction and then trigger a rebuild. The key-value store is emptied
 * at both ends, which keeps a stored language choice from leaking between tests.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/localization/FontLocalizationSettings.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/LanguageProcessor.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextAsset.h"
#include "tests/support/TestWorld.h"
#include <memory>
#include <string>

// A test world with the localisation service over English (id 0), Spanish (id 1, its own fonts) and a
// hidden French (id 2).
class LocalizationRig {
public:
    LocalizationRig() {
        // Runs before the database is activated, so no choice left in the store can decide its
        // first language.
        engine::KeyValueStore::DeleteAll();
        settings->defaultFontLocalization = std::make_shared<Localization::FontLocalizationSettings>();
        settings->defaultFontLocalization->defaultFont = "Outline";
        settings->defaultFontLocalization->perUseCaseSettings = {
            {Localization::FontUseCase::Common_WhiteWithBlackOutline, "Outline"}};
        // Only Spanish gets its own fonts; a switch to it shows as the font EsOutline with kerning
        // off.
        auto spanishFonts = std::make_shared<Localization::FontLocalizationSettings>();
        spanishFonts->overrideSettings = true;
        spanishFonts->defaultFont = "EsOutline";
        spanishFonts->useKerning = false;
        // Each id equals its position in the vector, so tests can index languageData by id. French
        // has a title but no play text.
        settings->languageData = {
            Entry(0, "English", engine::SystemLanguage::English, "title\tHello\nplay\tPlay"),
            Entry(1, "Español", engine::SystemLanguage::Spanish, "title\tHola\nplay\tJugar"),
            Entry(2, "Français", engine::SystemLanguage::French, "title\tBonjour")};
        settings->languageData[1].fontLocalizationSettings = spanishFonts;
        settings->languageData[2].hideOnMenu = true;
        engine::Object& object = world.CreateObject("Localization");
        // The object stays inactive until both components have their settings, so activation finds
        // them in place.
        object.SetActive(false);
        object.AddComponent<Localization::LanguageProcessor>().settings = settings;
        database = &object.AddComponent<LanguageDatabase>();
        database->settings = settings;
        object.SetActive(true);
    }
    ~LocalizationRig() { engine::KeyValueStore::DeleteAll(); }

    // The text holds one entry per line, key and value split by a tab: "title\tHello\nplay\tPlay"
    // gives Hello for title and Play for play.
    static Localization::LanguageData Entry(int id, const std::string& name, engine::SystemLanguage language,
                                            const std::string& text) {
        Localization::LanguageData entry;
        entry.id = id;
        entry.displayName = name;
        entry.language = language;
        entry.source = std::make_shared<Localization::TextAsset>();
        entry.source->text = text;
        return entry;
    }

    TestWorld world;
    std::shared_ptr<Localization::LocalizationSettings> settings =
        std::make_shared<Localization::LocalizationSettings>();
    // Points to a component living in world, so it is valid only as long as the rig.
    LanguageDatabase* database = nullptr;
};
