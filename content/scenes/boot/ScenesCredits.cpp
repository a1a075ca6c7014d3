/*
 * Builds the credits scene: a darkened picture, a text box driven by a roll component, and music.
 * The credits text is compiled into the program and put in the resource store at registration, and
 * the scene builder later loads it from there by the same path. The roll and the music are wired
 * on inactive objects, which are switched on as the builder's last steps.
 */
#include "content/scenes/boot/ScenesCredits.h"
#include "cinematics/credits/Credits.h"
#include "content/art/ArtLibrary.h"
#include "content/kit/ScenesUi.h"
#include "content/sound/SynthClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/TextAsset.h"
#include <memory>

namespace content {

namespace {
// content/text/Credits.txt, embedded at configure time.
constexpr const char* CreditsText =
#include "content/CreditsText.inc"
    ;

// The box height, the roll's line step and its speed are all worked out from this, so a new value
// keeps them in proportion.
constexpr float LineHeight = 56.0f;
constexpr int MaxLinesOnScreen = 12;
// Two rows of 56 units make a scroll speed of 112 units a second.
constexpr float RowsPerSecond = 2.0f;
constexpr float MusicSeconds = 60.0f;
// The night view behind the roll, darkened so the names read on it.
constexpr engine::Color ViewShade{0.45f, 0.45f, 0.6f, 1.0f};
constexpr engine::Color NameColour{0.98f, 0.95f, 0.86f, 1.0f};
// Close to 16:9 and fixed in size, not stretched: a canvas larger than this would show the
// camera's black around the picture.
constexpr engine::Vector2 BackgroundCover{2217.0f, 1247.0f};

void BuildCreditsScene(engine::Scene& scene) {
    AddMainCamera(scene, engine::Color::Black());
    engine::Object& canvas = AddScreenCanvas(scene, "CreditsCanvas", 5);
    engine::Object& view = AddRect(canvas, "CreditsView", {0.5f, 0.5f}, {0.5f, 0.5f}, BackgroundCover);
    engine::ui::Image& picture = view.AddComponent<engine::ui::Image>();
    picture.sprite = art::Art("Title.Night");
    picture.color = ViewShade;
    picture.raycastTarget = false;

    engine::Object& rollObject = scene.CreateObject("CreditsRoll");
    // Inactive while built, so the roll starts with every reference in place.
    rollObject.SetActive(false);
    Corvane::Credits& roll = rollObject.AddComponent<Corvane::Credits>();
    engine::ui::Text& text = AddTextBox(canvas, "CreditsText", "", 40.0f, {0.5f, 0.5f}, {0.5f, 0.5f},
                                        engine::ui::TextAlignment::Bottom, NameColour);
    engine::ui::RectTransform* box = text.GetComponent<engine::ui::RectTransform>();
    // Both anchors are the canvas centre, so this is the full size of the box: 1600 wide and 56 x
    // 12 = 672 high.
    box->sizeDelta = {1600.0f, LineHeight * MaxLinesOnScreen};
    box->anchoredPosition = {0.0f, 0.0f};
    roll.text = engine::Ref<engine::ui::Text>(&text);
    roll.textTrans = engine::Ref<engine::ui::RectTransform>(box);
    roll.lineHeight = LineHeight;
    roll.maxLinesOnScreen = MaxLinesOnScreen;
    roll.yDistance = LineHeight;
    roll.scrollSpeed = LineHeight * RowsPerSecond;
    roll.creditsFile = engine::Resources::Load<Localization::TextAsset>(CreditsTextPath);

    engine::Object& music = scene.CreateObject("CreditsMusic");
    // Off before the source is added, because playOnAwake acts when the object becomes active and
    // the clip must be in place by then.
    music.SetActive(false);
    engine::AudioSource& source = music.AddComponent<engine::AudioSource>();
    source.clip = sound::SynthClips::MusicOfLength("title", "CreditsMusic", MusicSeconds);
    source.playOnAwake = true;
    music.SetActive(true);
    rollObject.SetActive(true);
}
} // namespace

void RegisterCreditsScene(engine::Runtime& runtime) {
    engine::ResourceStore& resources = runtime.GetResources();
    // A second registration finds the path taken and leaves the stored text as it is.
    if (!resources.Contains(CreditsTextPath)) {
        auto file = std::make_shared<Localization::TextAsset>();
        file->name = "Credits";
        file->text = CreditsText;
        resources.Add(CreditsTextPath, file);
    }
    runtime.Scenes().RegisterScene(CreditsScene, BuildCreditsScene);
}

} // namespace content
