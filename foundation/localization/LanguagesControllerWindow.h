#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
} // namespace engine::ui
namespace Localization {
class LocalizationSettings;
}
class TextTranslate;

// The language list of the title menu: one button per offered language; choosing one stores it,
// reloads the tables and refreshes every translated text.
class LanguagesControllerWindow final : public engine::Component {
public:
    // Raised after every language change; translated texts refresh on it.
    static inline engine::Event<> OnLenguajeChanged;

    // Name of the registered template of one button: a LanguagesButton whose object's first child
    // carries the engine button.
    std::string SelectButton;
    engine::Ref<engine::Object> scrollView;
    engine::Ref<engine::ui::RectTransform> contentTransform;
    std::shared_ptr<Localization::LocalizationSettings> settings;
    engine::Ref<TextTranslate> textOnScene;
    engine::Event<> eventOpenWindow;
    engine::Event<> eventCloseWindow;
    engine::Ref<engine::ui::Button> _yesButton;
    engine::Ref<engine::ui::Button> _noButton;

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    bool _isOpen = false;
    engine::Ref<engine::Object> _selectedObject;
    std::vector<engine::Ref<engine::Object>> _languagues;
    int internalIndex = 0;

    engine::Transform* buttonsParent() const;

    void setWindow();
    void OpenWindow();
    void CloseWindow();
    void changeLanguage(int id);
    void yesChangeLanguage(int id);
    int GetLanguageIndex(const engine::Object* object) const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void FollowSelection();
};
