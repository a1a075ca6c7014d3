#pragma once

namespace engine {
class Runtime;
}

namespace content {

// Resource paths of the built-in localisation content.
inline constexpr const char* LocalizationSettingsPath = "Localization/LocalizationSettings";
inline constexpr const char* EnglishTextPath = "Localization/English";

// Registers the localisation settings (English, the default language) and the English text file.
void RegisterLocalization(engine::Runtime& runtime);

} // namespace content
