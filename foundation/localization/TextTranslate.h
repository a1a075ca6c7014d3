#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

// Fills interface texts from localisation keys, and again whenever the player picks a language.
class TextTranslate final : public engine::Component {
public:
    struct TranslatableText {
        engine::Ref<engine::ui::Text> textObject; // plain text: only its words change
        engine::Ref<engine::ui::Text> styledText; // also takes the language's font and kerning
        std::string dbkey;
    };

    std::vector<TranslatableText> translatableObjects;
    bool forceDefaultLanguageForThisText = false;

    void TranslateTexts();
    // The shown text changes only at the next TranslateTexts.
    void ChangeKeyAt(int index, const std::string& key);
    void ChangeKeyAt0(const std::string& key);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Subscription languageChanged; // held from start to destruction, inactive or not
};
