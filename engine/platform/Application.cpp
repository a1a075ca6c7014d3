/*
 * Answers questions about the running application from file-level state; where no test override is
 * set, the environment, the build flags or a fixed answer fills in. The language goes from the
 * first set locale variable through LanguageFromLocale to the numbering, and LanguageName turns
 * the number back into text. Pausing and quitting both save the key-value store; pausing then
 * tells the listeners, and quitting asks the runtime to stop. ResetForTests puts the state back
 * but leaves the pause listeners subscribed.
 */
#include "engine/platform/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/platform/KeyValueStore.h"
#include <array>
#include <cstdlib>
#include <utility>

#ifndef ZAD_VERSION
#define ZAD_VERSION "0.0.0"
#endif

namespace engine {

namespace {

// An empty override means the real answer is given. An override of false is still an override, so
// it wins over the build's own answer.
std::optional<SystemLanguage> languageOverride;
std::optional<bool> mobileOverride;
std::optional<bool> releaseOverride;
int targetFrameRate = -1;
int vSyncCount = 1;
bool paused = false;

// Indexed by the enumerator's number, so the order must follow SystemLanguage exactly: 10 is
// English, 42 is Unknown. A new enumerator needs its name at the same place and the count raised,
// since entries the list leaves out would be null pointers.
constexpr std::array<const char*, 43> kNames = {"Afrikaans",
                                                "Arabic",
                                                "Basque",
                                                "Belarusian",
                                                "Bulgarian",
                                                "Catalan",
                                                "Chinese",
                                                "Czech",
                                                "Danish",
                                                "Dutch",
                                                "English",
                                                "Estonian",
                                                "Faroese",
                                                "Finnish",
                                                "French",
                                                "German",
                                                "Greek",
                                                "Hebrew",
                                                "Hungarian",
                                                "Icelandic",
                                                "Indonesian",
                                                "Italian",
                                                "Japanese",
                                                "Korean",
                                                "Latvian",
                                                "Lithuanian",
                                                "Norwegian",
                                                "Polish",
                                                "Portuguese",
                                                "Romanian",
                                                "Russian",
                                                "SerboCroatian",
                                                "Slovak",
                                                "Slovenian",
                                                "Spanish",
                                                "Swedish",
                                                "Thai",
                                                "Turkish",
                                                "Ukrainian",
                                                "Vietnamese",
                                                "ChineseSimplified",
                                                "ChineseTraditional",
                                                "Unknown"};

// One row of the lookup table. Several codes may give one language, as no, nb and nn all give
// Norwegian; zh has no row because LanguageFromLocale settles it first by territory.
struct LanguageCode {
    const char* code;
    SystemLanguage language;
};

// ISO 639 codes, old ones included (iw, in, sh) because some systems still report them.
constexpr LanguageCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// Tries the variables in order of precedence and counts an empty one as unset, so an empty LC_ALL
// with LANG=de_DE gives de_DE. The view points into the environment, so it must be used before the
// environment is changed.
std::string_view EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && value[0] != '\0') return value;
    }
    return {};
}

} // namespace

std::string Application::Version() {
    return ZAD_VERSION;
}

// Cuts the name down in two steps: "pt_BR.UTF-8" loses its codeset to give "pt_BR", which splits
// into "pt" and "br", and the table then gives Portuguese. Case does not matter, since both parts
// are lowered before they are compared.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], also with '-' as written by some tools.
    const std::size_t end = locale.find_first_of(".@");
    // With no codeset or modifier the search gives npos, and substr then takes the whole name.
    std::string_view base = locale.substr(0, end);
    const std::size_t cut = base.find_first_of("_-");
    const std::string language = Text::ToLower(base.substr(0, cut));
    const std::string territory = cut == std::string_view::npos ? "" : Text::ToLower(base.substr(cut + 1));
    // A bare codeset such as ".UTF-8" also leaves no language and so reads as English.
    if (language.empty() || language == "c" || language == "posix") return SystemLanguage::English;
    // The written form follows from the territory or script: zh_TW is traditional, zh-Hans
    // simplified, and a plain zh stays the general Chinese.
    if (language == "zh") {
        if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant")
            return SystemLanguage::ChineseTraditional;
        if (territory == "cn" || territory == "sg" || territory == "hans")
            return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    for (const LanguageCode& entry : kCodes)
        if (language == entry.code) return entry.language;
    return SystemLanguage::Unknown;
}

// Nothing is cached, so a changed environment shows at the next call.
SystemLanguage Application::DeviceLanguage() {
    if (languageOverride) return *languageOverride;
    return LanguageFromLocale(EnvironmentLocale());
}

void Application::SetDeviceLanguageForTests(std::optional<SystemLanguage> language) {
    languageOverride = language;
}

const char* Application::LanguageName(SystemLanguage language) {
    const int index = static_cast<int>(language);
    // A number from stored content may lie outside the numbering; -1 and 43 both stop here instead
    // of reading outside the table.
    if (index < 0 || index >= static_cast<int>(kNames.size())) return "Unknown";
    return kNames[static_cast<std::size_t>(index)];
}

bool Application::IsMobilePlatform() {
    return mobileOverride.value_or(false);
}

void Application::SetMobilePlatformForTests(std::optional<bool> mobile) {
    mobileOverride = mobile;
}

bool Application::IsReleaseBuild() {
#ifdef NDEBUG
    return releaseOverride.value_or(true);
#else
    return releaseOverride.value_or(false);
#endif
}

void Application::SetReleaseBuildForTests(std::optional<bool> release) {
    releaseOverride = release;
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates all become -1, so a reader has just one value to test for default
    // pacing.
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

int Application::VSyncCount() {
    return vSyncCount;
}

void Application::SetVSyncCount(int count) {
    vSyncCount = count < 0 ? 0 : (count > 4 ? 4 : count);
}

void Application::Quit() {
    KeyValueStore::SaveIfChanged();
    // Without a current runtime only the save happens.
    if (Runtime::HasCurrent()) Runtime::Current().RequestQuit();
}

Event<bool>& Application::PauseChanged() {
    // Built on first use, so code that runs during static initialisation can subscribe too.
    static Event<bool> event;
    return event;
}

bool Application::IsPaused() {
    return paused;
}

void Application::NotifyPause(bool nowPaused) {
    if (paused == nowPaused) return;
    // Stored before the event is raised, so a handler that asks IsPaused gets the new state.
    paused = nowPaused;
    // Going to the background is the last moment a phone promises us; keep the settings.
    if (nowPaused) KeyValueStore::SaveIfChanged();
    PauseChanged().Invoke(nowPaused);
}

// Sets paused directly, so no listener hears of the reset.
void Application::ResetForTests() {
    languageOverride.reset();
    mobileOverride.reset();
    releaseOverride.reset();
    targetFrameRate = -1;
    vSyncCount = 1;
    paused = false;
}

} // namespace engine
