/*
 * Checks how the language service picks a language, serves texts and maps fonts. A stored choice
 * wins over the device language, and whatever cannot be served falls back to English with an error
 * in the log. The tests set the device language and the stored choice first, because the service
 * reads them when its object becomes active; later changes need an explicit update. Stored values
 * and the device language outlive a single test, so the fixture resets them.
 */
#include "foundation/localization/LanguageDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/localization/FontLocalizationSettings.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextAsset.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

using engine::SystemLanguage;
using Localization::FontUseCase;

namespace {

std::shared_ptr<Localization::TextAsset> File(const std::string& text) {
    auto asset = std::make_shared<Localization::TextAsset>();
    asset->text = text;
    return asset;
}

// A null file is allowed and makes a language that is listed but cannot be served.
Localization::LanguageData Entry(int id, SystemLanguage language,
                                 std::shared_ptr<Localization::TextAsset> file) {
    Localization::LanguageData entry;
    entry.id = id;
    entry.language = language;
    entry.displayName = Localization::LocalizationSettings::LanguageName(language);
    entry.source = std::move(file);
    return entry;
}

class LanguageDatabaseTest : public ::testing::Test {
protected:
    TestWorld world;
    // Built anew for each test, so a test may alter its entries before it starts the service.
    std::shared_ptr<Localization::LocalizationSettings> settings = MakeSettings();

    void SetUp() override { engine::KeyValueStore::DeleteAll(); }
    // The key-value store and the device language are global to the process. Left as they are,
    // they would decide the language of the next test.
    void TearDown() override {
        engine::KeyValueStore::DeleteAll();
        engine::Application::SetDeviceLanguageForTests(std::nullopt);
    }

    static std::shared_ptr<Localization::LocalizationSettings> MakeSettings() {
        auto s = std::make_shared<Localization::LocalizationSettings>();
        s->name = "Localization Settings";
        s->defaultFontLocalization = std::make_shared<Localization::FontLocalizationSettings>();
        s->defaultFontLocalization->defaultFont = "Outline";
        s->defaultFontLocalization->perUseCaseSettings = {
            {FontUseCase::Common_WhiteWithBlackOutline, "Outline"},
            {FontUseCase::Numbers_BlackWithWhiteOutline, "Numbers"}};
        // Ids equal positions here, so languageData[4] is the Japanese entry. Spanish is listed
        // twice with different texts to show which file is read, and French has no file.
        s->languageData = {
            Entry(0, SystemLanguage::English, File("hello\tHello\nonly_en\tOnly English")),
            Entry(1, SystemLanguage::Spanish, File("hello\tHola")),
            Entry(2, SystemLanguage::Spanish, File("hello\tOtra")),
            Entry(3, SystemLanguage::French, nullptr),
            Entry(4, SystemLanguage::Japanese, File("hello\tKonnichiwa")),
        };
        auto japanese = std::make_shared<Localization::FontLocalizationSettings>();
        // This set replaces the default one because of the flag. It lists just the numbers role,
        // so any other role has to use "JpDefault".
        japanese->overrideSettings = true;
        japanese->defaultFont = "JpDefault";
        japanese->perUseCaseSettings = {{FontUseCase::Numbers_BlackWithWhiteOutline, "JpNumbers"}};
        s->languageData[4].fontLocalizationSettings = japanese;
        return s;
    }

    // Processor and database get their settings while the object is inactive. Switching it on then
    // starts the service with everything in place; on an active object the database would start
    // before settings was assigned.
    LanguageDatabase& Service(const std::string& name = "Localization") {
        engine::Object& object = world.CreateObject(name);
        object.SetActive(false);
        object.AddComponent<Localization::LanguageProcessor>().settings = settings;
        LanguageDatabase& db = object.AddComponent<LanguageDatabase>();
        db.settings = settings;
        object.SetActive(true);
        return db;
    }

    // "DefaultLanguage" set to 1 marks that a choice was made. Without it a stored
    // "SelectedLanguage" is ignored.
    static void Choose(int id) {
        engine::KeyValueStore::SetInt("DefaultLanguage", 1);
        engine::KeyValueStore::SetInt("SelectedLanguage", id);
    }
};

TEST_F(LanguageDatabaseTest, DeviceLanguageIsUsedWhileNoChoiceIsStored) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::Spanish);
    // An id alone is not a choice. Id 0 would mean English, but the marker is absent and the
    // device's Spanish is used.
    engine::KeyValueStore::SetInt("SelectedLanguage", 0);
    LanguageDatabase& db = Service();
    EXPECT_EQ(LanguageDatabase::Instance(), &db);
    EXPECT_TRUE(db.isInitialized);
    EXPECT_EQ(db.osLang, SystemLanguage::Spanish);
    EXPECT_EQ(db.getUIText("hello"), "Hola");
    // With true as second argument the text comes from the default language instead of the current
    // one.
    EXPECT_EQ(db.getUIText("hello", true), "Hello");
}

TEST_F(LanguageDatabaseTest, MissingKeyWarnsAndGivesEmptyEvenWhenTheDefaultHasIt) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::Spanish);
    LanguageDatabase& db = Service();
    // A missing key is not looked up in English on its own; the caller has to ask for the default
    // language explicitly.
    EXPECT_EQ(db.getUIText("only_en"), "");
    EXPECT_TRUE(
        world.log.Contains(engine::LogLevel::Warning,
                           "There is no Key only_en in language Spanish. Returning an empty string."));
    EXPECT_EQ(db.getUIText("only_en", true), "Only English");
}

TEST_F(LanguageDatabaseTest, LookupsRemoveBlanksFromTheAskedKey) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::English);
    LanguageDatabase& db = Service();
    // Blanks are removed inside the key as well as around it: " hel lo " becomes "hello".
    EXPECT_EQ(db.getUIText(" hel lo "), "Hello");
    EXPECT_EQ(db.getUIText("only _en"), "Only English");
}

TEST_F(LanguageDatabaseTest, UnservedDeviceLanguageFallsBackToEnglishWithAnError) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::German);
    LanguageDatabase& db = Service();
    EXPECT_TRUE(world.log.Contains(
        engine::LogLevel::Error,
        "There is no configuration for language German, using default one (English) instead"));
    EXPECT_EQ(db.getUIText("hello"), "Hello");
}

TEST_F(LanguageDatabaseTest, LanguageWithoutFileFallsBackToEnglishWithAnError) {
    // French is listed, but without a file it is treated like a language that is not configured at
    // all.
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::French);
    LanguageDatabase& db = Service();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "There is no configuration for language French"));
    EXPECT_EQ(db.getUIText("hello"), "Hello");
}

TEST_F(LanguageDatabaseTest, StoredChoiceWinsOverTheDeviceAndTablesAreFoundByLanguage) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::Japanese);
    // Id 2 is the second Spanish entry, whose text is "Otra". The id only settles the language;
    // the table is then found by language, which leads to the first Spanish entry and "Hola".
    Choose(2);
    LanguageDatabase& db = Service();
    EXPECT_EQ(db.osLang, SystemLanguage::Spanish);
    EXPECT_EQ(db.getUIText("hello"), "Hola") << "the first Spanish entry's file";
}

TEST_F(LanguageDatabaseTest, StoredIdThatIsNotListedUsesTheDefaultLanguage) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::Spanish);
    // No entry has id 9. The fallback is the default language English, not the device's Spanish.
    Choose(9);
    LanguageDatabase& db = Service();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error,
                                   "There is no id (9) using default one (English) instead"));
    EXPECT_EQ(db.osLang, SystemLanguage::English);
    EXPECT_EQ(db.getUIText("hello"), "Hello");
}

TEST_F(LanguageDatabaseTest, UpdateLaguageReloadsAfterANewChoice) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::English);
    LanguageDatabase& db = Service();
    EXPECT_EQ(db.getUIText("hello"), "Hello");
    Choose(4);
    // Storing a new choice does not touch the running service; this call reads it and swaps the
    // tables.
    db.UpdateLaguage();
    EXPECT_EQ(db.getUIText("hello"), "Konnichiwa");
}

TEST_F(LanguageDatabaseTest, FontRolesMapThroughTheDefaultSet) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::English);
    LanguageDatabase& db = Service();
    EXPECT_EQ(db.CurrentFontSettings(), settings->defaultFontLocalization);
    EXPECT_EQ(db.GetLocalizedFont("Numbers"), "Numbers");

    Choose(4);
    db.UpdateLaguage();
    EXPECT_EQ(db.CurrentFontSettings(), settings->languageData[4].fontLocalizationSettings);
    // The asked font is looked up in the default set to find its role, and the role in the current
    // set gives the font. "Numbers" has the numbers role there, and the Japanese set answers
    // "JpNumbers".
    EXPECT_EQ(db.GetLocalizedFont("Numbers"), "JpNumbers");
    EXPECT_EQ(db.GetLocalizedFont("JpNumbers"), "JpNumbers") << "already a font of the language";
    // "Outline" has the common role in the default set. The Japanese set does not list that role,
    // so its default font is used.
    EXPECT_EQ(db.GetLocalizedFont("Outline"), "JpDefault") << "role the set does not list";
    EXPECT_EQ(db.GetLocalizedFont("Unknown"), "JpDefault") << "unlisted fonts count as the common role";
}

TEST_F(LanguageDatabaseTest, FontSetThatDoesNotOverrideKeepsTheDefaultSet) {
    // Changed before the service starts. With the flag off, the Japanese set is passed over as a
    // whole, although it lists a font for numbers.
    settings->languageData[4].fontLocalizationSettings->overrideSettings = false;
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::Japanese);
    LanguageDatabase& db = Service();
    EXPECT_EQ(db.CurrentFontSettings(), settings->defaultFontLocalization);
    EXPECT_EQ(db.GetLocalizedFont("Numbers"), "Numbers");
}

TEST_F(LanguageDatabaseTest, ServiceWithoutSettingsWarnsAndDestroysItsObject) {
    engine::Object& object = world.CreateObject("Broken");
    // The object is active, so the service starts inside this call, before any settings could be
    // assigned.
    object.AddComponent<LanguageDatabase>();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "There are no settings for Broken"));
    EXPECT_EQ(LanguageDatabase::Instance(), nullptr);
    // The instance is already null at this point, but the object itself goes away when the frame
    // is stepped.
    world.StepFrames(1);
    EXPECT_EQ(world.runtime.Find("Broken"), nullptr);
}

TEST_F(LanguageDatabaseTest, SecondServiceDestroysItselfAndInstanceClearsWithTheFirst) {
    LanguageDatabase& first = Service("First");
    // The second service must not take over the instance. It removes its own object and leaves the
    // first one in charge.
    Service("Second");
    world.StepFrames(1);
    EXPECT_EQ(LanguageDatabase::Instance(), &first);
    EXPECT_EQ(world.runtime.Find("Second"), nullptr);
    engine::Destroy(first.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(LanguageDatabase::Instance(), nullptr);
}

TEST_F(LanguageDatabaseTest, MissingProcessorIsAddedWithDefaults) {
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::English);
    engine::Object& object = world.CreateObject("Bare");
    object.SetActive(false);
    LanguageDatabase& db = object.AddComponent<LanguageDatabase>();
    db.settings = settings;
    object.SetActive(true);
    // The service creates the processor it needs, and the default separators and columns are
    // enough to read the English file.
    EXPECT_NE(object.GetComponent<Localization::LanguageProcessor>(), nullptr);
    EXPECT_EQ(db.getUIText("hello"), "Hello");
}

TEST_F(LanguageDatabaseTest, SettingsWithoutADefaultLanguageFileGiveEmptyTablesWithoutCrashing) {
    // German is not listed and English has now lost its file, so the fallback fails as well.
    // Lookups must still return an empty string.
    settings->languageData[0].source = nullptr;
    engine::Application::SetDeviceLanguageForTests(SystemLanguage::German);
    LanguageDatabase& db = Service();
    EXPECT_EQ(db.getUIText("hello"), "");
    EXPECT_TRUE(
        world.log.Contains(engine::LogLevel::Error, "no entry with a file for the default language English"));
}

} // namespace
