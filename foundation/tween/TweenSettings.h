#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include <memory>

namespace engine {
class Transform;
class SpriteRenderer;
} // namespace engine
namespace engine::ui {
class Image;
class Text;
class RectTransform;
} // namespace engine::ui

enum class TweenType { Scale = 0, Rotation = 1, Position = 2, Alpha = 3 };

// One declarative tween entry of a TweenUtilities list: what to animate, between which values, and how.
class TweenSettings {
public:
    TweenSettings() : self(std::make_shared<TweenSettings*>(this)) {}
    TweenSettings(TweenSettings&& other) noexcept;
    TweenSettings& operator=(TweenSettings&& other) noexcept;
    TweenSettings(const TweenSettings&) = delete;
    TweenSettings& operator=(const TweenSettings&) = delete;
    ~TweenSettings() = default;

    engine::Tween tween; // the entry's last started animation; at most one lives at a time
    TweenType tweenType = TweenType::Scale;
    bool useLayoutRect = false;
    bool useTransformValuesAsInitial = false;
    engine::Vector3 initialValue;
    engine::Vector3 endValue;
    float tweenDuration = 0.1f;
    int loops = 0; // 0 leaves the library's default (once), -1 endless
    float delay = 0.0f;
    engine::LoopType loopType = engine::LoopType::Restart;
    // The library's own default, which is what an entry that never chose an ease gets.
    engine::Ease ease = engine::Ease::OutQuad;
    float aplphaEndValue = 0.0f;
    float aplphaTimer = 0.0f;
    bool FateIn = false;
    bool FateOut = false;

    engine::Ref<engine::ui::Image> UIImage;
    engine::Ref<engine::ui::Text> UIText;
    engine::Ref<engine::SpriteRenderer> SpriteImage;
    engine::Ref<engine::ui::RectTransform> layoutRect;

    engine::Event<> OnTweenFinish;

    engine::Tween PerformTween(engine::Transform& target);
    engine::Tween PerformReversedTween(engine::Transform& target);
    void PerformImmediateTween(engine::Transform& target);
    void PerformImmediateTweenReversed(engine::Transform& target);
    void StopTween();

    void SetTweenValues(engine::Tween& handle) const;
    void SetOnCompleteTween(engine::Tween& handle);
    void OnTweenEnd();

private:
    engine::Tween Perform(engine::Transform& target, bool forward);
    void PerformImmediate(engine::Transform& target, bool forward);
    engine::Tween StartAlpha(engine::Transform& target);
    // The layout rectangle to animate, or none (logged) when the entry needs one and the target lacks it.
    engine::ui::RectTransform* FindLayoutRect(engine::Transform& target);

    // Completion callbacks reach the entry through this cell, which follows the entry when the list
    // it lives in is moved, and dies with it, so a late callback never touches a gone entry.
    std::shared_ptr<TweenSettings*> self;
};
