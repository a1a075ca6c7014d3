#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class Object;
} // namespace engine
namespace engine::ui {
class Image;
}
class CinematicImagesData;
class TextTranslate;

// A still-picture cinematic, the hero held and the HUD and menus hidden meanwhile, then the end
// raised for whoever waits on it. With pages in its data it shows each page's picture and caption
// full screen and moves on at a press that begins after the page has shown its arrow; without, its
// picture objects show one after another for a fixed time.
class CinematicImagesController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "cinematicimages";

    static constexpr float CoverSeconds = 2.0f;
    static constexpr float PageSeconds = 1.5f;
    static constexpr float IntroDelay = 3.0f;
    static constexpr float FadeTime = 1.0f;

    std::shared_ptr<CinematicImagesData> cinematicData;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Object> background;
    engine::Ref<engine::ui::Image> imageUI;
    engine::Ref<TextTranslate> textImage;
    engine::Ref<engine::Object> arrowSkip;
    std::vector<engine::Ref<engine::Object>> pictures; // in showing order, without data
    float secondsPerPicture = 3.0f;
    engine::Event<> eventWhenCinematicEnds;

    // A second start while the pictures run is ignored.
    void StartCinematic();
    void StartCinematicIntro();
    int CurrentPage() const { return page; }
    bool IsPlaying() const { return playing.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Play();
    engine::Routine PlayPages();
    engine::Routine DelayedStart();
    engine::Routine FadeMusicIn();
    engine::Routine FadeMusicOut();
    void ShowOnly(engine::Object* shown);
    void ShowPage(std::size_t index);
    void HidePages();
    void GiveBackScreen();
    bool HasPages() const;

    engine::RoutineSlot playing;
    engine::RoutineSlot musicFade;
    ScriptedSceneHold hold{HeroKey};
    bool musicReplaced = false;
    bool mainCanvasHidden = false;
    int page = -1;
};
