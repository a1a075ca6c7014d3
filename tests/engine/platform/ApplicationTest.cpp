/*
 * Checks the facts and switches that Application offers as static calls: language numbers and
 * names, locales, pause, quitting and build facts. Their state is shared by the whole process, so
 * the fixture resets it after each test, while the test that changes environment variables has to
 * restore those itself. The quit test needs a full test world, because quitting reaches both the
 * runtime and the stored settings.
 */
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestWorld.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using engine::Application;
using engine::SystemLanguage;

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override { Application::ResetForTests(); }
};

TEST_F(ApplicationTest, TheNumberingMatchesThePlatforms) {
    // Numbers at both ends and in between are pinned, so an entry added or taken out in the middle
    // shifts a later one and fails: one more after English would make Spanish 35.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Spanish), 34);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Vietnamese), 39);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    for (int i = 0; i <= 42; ++i)
        EXPECT_STRNE(Application::LanguageName(static_cast<SystemLanguage>(i)), "") << i;
    EXPECT_STREQ(Application::LanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    // A number past the end still gets a name, so callers need not check the range first.
    EXPECT_STREQ(Application::LanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

TEST_F(ApplicationTest, LocalesMapToTheNumbering) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // What follows a dot or "@" does not count, and neither does letter case. The region or script
    // decides for Chinese: zh_CN, zh_TW and plain zh give three answers. The old code iw still
    // means Hebrew. "C", "POSIX" and an empty locale count as English, while a language without an
    // entry is Unknown.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"es_ES.UTF-8@euro", SystemLanguage::Spanish},
        {"pt_BR", SystemLanguage::Portuguese},
        {"de", SystemLanguage::German},
        {"FR_fr.utf8", SystemLanguage::French},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
        {"hi_IN", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(ApplicationTest, DeviceLanguageFollowsTheEnvironmentUnlessATestSetsIt) {
    // The value is copied, since a later setenv may change the memory getenv points to. A variable
    // that is not set stays apart from one set to nothing.
    const auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto all = keep("LC_ALL"), messages = keep("LC_MESSAGES"), lang = keep("LANG");
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    // LC_MESSAGES goes before LANG, and LC_ALL, set next, before both. The answer has to be read
    // anew on each call, as the variables change in between.
    EXPECT_EQ(Application::DeviceLanguage(), SystemLanguage::Japanese);
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(Application::DeviceLanguage(), SystemLanguage::Italian);
    Application::SetDeviceLanguageForTests(SystemLanguage::Korean);
    EXPECT_EQ(Application::DeviceLanguage(), SystemLanguage::Korean);
    // An empty optional lifts the override, and the environment counts again.
    Application::SetDeviceLanguageForTests(std::nullopt);
    EXPECT_EQ(Application::DeviceLanguage(), SystemLanguage::Italian);
    // A variable that was not set must be removed, not set to an empty text, or later tests would
    // see another environment.
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            ::setenv(name, v->c_str(), 1);
        else
            ::unsetenv(name);
    };
    restore("LC_ALL", all);
    restore("LC_MESSAGES", messages);
    restore("LANG", lang);
}

TEST_F(ApplicationTest, PauseIsAnnouncedOncePerChange) {
    std::vector<bool> seen;
    engine::Subscription s = Application::PauseChanged().Subscribe([&](bool p) { seen.push_back(p); });
    // The state starts as not paused, so this is no change. Of the four calls only the second and
    // the last are announced.
    Application::NotifyPause(false);
    Application::NotifyPause(true);
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationTest, QuitStopsTheRuntimeAndKeepsTheSettings) {
    TestWorld world;
    TempDataFolder& folder = world.dataFolder;
    engine::KeyValueStore::SetFloat("SfxVolume", 0.8f);
    // The volume has been set but not saved by the test, so it can reach the file only if quitting
    // saves the settings.
    Application::Quit();
    EXPECT_TRUE(world.runtime.QuitRequested());
    EXPECT_FALSE(engine::KeyValueStore::HasUnsavedChanges());
    EXPECT_NE(folder.Contents(engine::KeyValueStore::kFileName).find("SfxVolume"), std::string::npos);
}

TEST_F(ApplicationTest, VersionAndPlatformFacts) {
    EXPECT_EQ(Application::Version(), ZAD_VERSION);
    EXPECT_FALSE(Application::IsMobilePlatform());
#ifdef NDEBUG
    // The build type follows NDEBUG, the same macro that switches off assert.
    EXPECT_TRUE(Application::IsReleaseBuild());
#else
    EXPECT_FALSE(Application::IsReleaseBuild());
#endif
    // Zero or less means the platform's own pacing, not a frame rate of nothing.
    Application::SetTargetFrameRate(0);
    // The value read back is -1, not the 0 that was passed in.
    EXPECT_EQ(Application::TargetFrameRate(), -1);
}
