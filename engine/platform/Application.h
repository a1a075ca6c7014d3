#pragma once
#include "engine/core/Event.h"
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The platform's device-language numbering; the numbers are stored by content, so never reorder.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English, // 10
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown, // 42
};

// Facts about the running application and the device, with overrides for tests.
class Application {
public:
    // The build's version string.
    static std::string Version();

    // From LC_ALL, LC_MESSAGES or LANG (the first one set). "C", "POSIX" and no locale at all read
    // as English; a language the numbering does not know is Unknown.
    static SystemLanguage DeviceLanguage();
    static void SetDeviceLanguageForTests(std::optional<SystemLanguage> language);
    // A locale name such as "pt_BR.UTF-8" or "zh_TW" to the numbering.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The enumerator's name ("English"); "Unknown" for a number outside the numbering.
    static const char* LanguageName(SystemLanguage language);

    static bool IsMobilePlatform();
    static void SetMobilePlatformForTests(std::optional<bool> mobile);
    // True in builds made without assertions (NDEBUG).
    static bool IsReleaseBuild();
    static void SetReleaseBuildForTests(std::optional<bool> release);

    // -1 is the platform's default pacing.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Frames waited for each vertical blank: 0 is no sync, 1 (the start value) every blank; kept
    // between 0 and 4.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Saves the key-value store if it changed, then asks the live runtime to stop after this frame.
    static void Quit();

    // Raised with true when the application goes to the background and false when it comes back.
    static Event<bool>& PauseChanged();
    static bool IsPaused();
    // Called by the front end; repeats of the same state raise nothing.
    static void NotifyPause(bool paused);

    // Every override and setting back to its start value.
    static void ResetForTests();
};

} // namespace engine
