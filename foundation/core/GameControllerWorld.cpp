/*
 * Runs the world side of the controller: permanent night, the star-fragment display, hour-driven
 * events, journal completion, music fades, glass events and the mirror notice. Much of it reads or
 * writes SaveData::current() directly and then brings the clock, widgets or achievements in line.
 * The hour handlers leave early unless their hour has come. Scene objects are reached through
 * handles that are tested before use, so a scene lacking one skips that step. Work that takes
 * time, such as repeated tolls, a fade or the mirror bubble, runs in routines that outlast the
 * call that starts them.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/FadeMixerGroup.h"
#include "foundation/audio/SettingsManager.h"
#include "foundation/core/GameController.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryWindowController.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishesController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "tower/blocks/DarkLevelController.h"
#include "world/hours/BellController.h"
#include "world/hours/TimeController.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr int NoonHour = 12;
constexpr int StarFragmentsToComplete = 3;
constexpr std::size_t SectionsForAllAchievement = 4; // "lv_all" once the list holds more than this

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

// The held service wins and the global instance is the fallback. That can be null too, so callers
// test the result.
AudioManagerController* SoundService(const engine::Ref<AudioManagerController>& held) {
    if (AudioManagerController* service = held.Get()) return service;
    return AudioManagerController::Instance();
}
} // namespace

// Writes the mode to the save and to the controller's own flags, then stops the clock at its night
// setting. DisableAlwaysNightMode is the counterpart.
void GameController::EnableAlwaysNightMode() {
    SaveData& save = SaveData::current();
    save.isAlwaysNightModeEnabled = 1;
    save.activatePuzzlesStarFragments = 1;
    isAlwaysNightMode = true;
    enablePuzzlesStarFragments = true;
    if (TimeController* clock = timeController.Get()) {
        clock->SetAlwaysNightMode(true);
        clock->SetTime(24);
        clock->SetEnabled(false);
    }
    // The star display replaces the clock only once the cinematic has been shown. Before that the
    // widgets stay as they are and only showChapter4Scene is raised.
    if (save.ezraCinematicStarsShowed != 0) {
        SetShown(clockUI, false);
        SetShown(startFragmentsUI, true);
        UpdateStarFragmentsUI();
    } else {
        showChapter4Scene = true;
    }
}

// Re-applies a saved night mode. A zero flag leaves everything untouched; otherwise the full
// switch runs again to bring clock and widgets in line with the save.
void GameController::CheckIfNightModeEnabled() {
    const SaveData& save = SaveData::current();
    if (save.isAlwaysNightModeEnabled == 0) return;
    EnableAlwaysNightMode();
    enablePuzzlesStarFragments = save.activatePuzzlesStarFragments != 0;
}

void GameController::DisableAlwaysNightMode() {
    SaveData& save = SaveData::current();
    save.isAlwaysNightModeEnabled = 0;
    // Storing the full count makes any later UpdateStarFragmentsUI take its full-star branch.
    save.starFragmentsCollected = StarFragmentsToComplete;
    isAlwaysNightMode = false;
    if (TimeController* clock = timeController.Get()) {
        clock->SetTime(7);
        clock->SetEnabled(true);
        clock->SetAlwaysNightMode(false);
    }
    // Listeners run when save, flag and clock are already back to normal, but before the two
    // widgets below are swapped.
    OnDisableAlwaysNightMode.Invoke();
    SetShown(clockUI, true);
    SetShown(startFragmentsUI, false);
}

void GameController::SetRandomHourTime() {
    // Both ends are included, so 0 and 23 can each come up.
    if (TimeController* clock = timeController.Get()) clock->SetTime(engine::Random::RangeInclusive(0, 23));
}

void GameController::UpdateStarFragmentsUI() {
    const SaveData& save = SaveData::current();
    // True from three fragments on: 3 > 2 shows the full star, while 2 > 2 is false and falls
    // through to the single stars.
    if (save.starFragmentsCollected > StarFragmentsToComplete - 1) {
        for (const engine::Ref<engine::Object>& piece : starPieces)
            SetShown(piece, false);
        SetShown(fullStar, true);
        // Without this return the taken flags below would switch single stars on beside the full
        // one.
        return;
    }
    // These lines only switch widgets on; a zero flag does not hide a star that is already
    // showing.
    if (save.mountainStarTaken != 0) SetShown(mountainStarUI, true);
    if (save.beachStarTaken != 0) SetShown(beachStarUI, true);
    if (save.jungleStarTaken != 0) SetShown(jungleStarUI, true);
}

void GameController::ShakeStarFragmentsUI() {
    if (engine::Object* widget = startFragmentsUI.Get())
        engine::Tweens::ShakePosition(widget->transform, 1.0f, 20.0f, 10, 90.0f, false, true);
}

void GameController::BellEvents(int hour) {
    if (hour != bellHour || CheckIfPlayerOnTower()) return;
    const std::string scene = ActiveSceneName();
    if (scene == "000_CinematicMenu" || scene == "000_SplashControls" || scene == "000_iniScene") return;
    // A bell in the scene rings itself and the return skips the tolls. If there is no tagged
    // object, or it has no BellController, TollBell supplies the sound instead.
    if (engine::Object* bellObject = GetRuntime().FindWithTag("VillageBell"))
        if (BellController* bell = bellObject->GetComponent<BellController>()) {
            bell->RingBell();
            return;
        }
    StartRoutine(TollBell());
}

engine::Routine GameController::TollBell() {
    // A count of zero or less still gives one toll.
    const int tolls = std::max(1, numberOfTolls);
    for (int toll = 0; toll < tolls; ++toll) {
        // The wait comes before each toll except the first, so three tolls have two pauses and
        // none trails after the last. The sound service is looked up again each time because it
        // may change during a pause.
        if (toll > 0) co_await engine::WaitForSeconds{TollInterval};
        if (AudioManagerController* sound = SoundService(AudioPoolController))
            sound->PlayCustomSFX(bellRing, TollVolume, 1.0f);
    }
}

void GameController::NightThemeEvent(int hour) {
    if (hour != nightHour || CheckIfPlayerOnTower()) return;
    const std::string scene = ActiveSceneName();
    // Unlike BellEvents, this list does not include "000_iniScene", so the night theme can play
    // there.
    if (scene == "000_CinematicMenu" || scene == "000_SplashControls") return;
    if (AudioManagerController* sound = SoundService(AudioPoolController)) sound->PlaySFX("LV_00_TOWN_NIGHT");
}

void GameController::CleanAllBerriesSaveData(int /*hour*/) {
    // The clock decides, not the argument.
    const TimeController* clock = timeController.Get();
    if (!clock || clock->CurrentHours() != NoonHour) return;
    // Only the collected mark is cleared; the bush entries themselves stay in the save.
    for (BushSaveData& bush : SaveData::current().BerriesBushes)
        bush.collected = 0;
}

void GameController::CompleteJournalSection(const std::string& section) {
    std::vector<std::string>& sections = SaveData::current().JournalSectionsCompleted;
    // A repeated section leaves here, so this method never adds a name twice and the size below
    // counts distinct sections.
    if (std::find(sections.begin(), sections.end(), section) != sections.end()) return;
    sections.push_back(section);
    // With the limit at 4, the fourth section gives 4 > 4, false, and the fifth gives 5 > 4, which
    // unlocks it.
    if (sections.size() > SectionsForAllAchievement) Achievements::Unlock(Achievement::lv_all);
}

void GameController::CheckSelfies(std::size_t selfiesInCatalogue) {
    // An empty catalogue is missing content, not a completed collection.
    if (selfiesInCatalogue == 0) {
        engine::Log::Warning("CheckSelfies: the selfie catalogue is empty; nothing completed", &GetObject());
        return;
    }
    const std::vector<::SelfiesSaveData>& selfies = SaveData::current().SelfiesSaveData;
    const std::size_t unlocked = static_cast<std::size_t>(
        std::count_if(selfies.begin(), selfies.end(),
                      [](const ::SelfiesSaveData& selfie) { return selfie.isUnlocked != 0; }));
    // Compares numbers, not identities: 9 unlocked of 10 stops here, 10 of 10 goes on.
    if (unlocked < selfiesInCatalogue) return;
    CompleteJournalSection("Selfies");
    // Reached even when the section was already listed, since the early return in
    // CompleteJournalSection leaves only that method.
    Achievements::Unlock(Achievement::lv_selfie);
}

// Marks the entries the save already has and adds none. If it holds fewer than the catalogue, the
// check that follows completes nothing.
void GameController::UnlockAllSelfies(std::size_t selfiesInCatalogue) {
    for (::SelfiesSaveData& selfie : SaveData::current().SelfiesSaveData)
        selfie.isUnlocked = 1;
    CheckSelfies(selfiesInCatalogue);
}

// Without a selfies controller the count is 0, which CheckSelfies answers with a warning rather
// than a completion.
std::size_t GameController::SelfieCatalogueCount() const {
    if (const SelfiesController* selfies = selfiesController.Get()) return selfies->CatalogueCount();
    return 0;
}

void GameController::CheckSelfies() {
    CheckSelfies(SelfieCatalogueCount());
}

void GameController::UnlockAllSelfies() {
    UnlockAllSelfies(SelfieCatalogueCount());
}

namespace {
// Shared by fishes, flowers and treasures, whose registries are all FishesController objects. A
// missing registry or missing data means nothing is caught.
void TrapWholeCatalogue(FishesController* registry) {
    if (!registry || !registry->fishesData) return;
    // A copy: a catch may rebuild the registry's entries.
    const std::vector<std::shared_ptr<ItemData>> catalogue = registry->fishesData->fisesData;
    for (const std::shared_ptr<ItemData>& item : catalogue)
        registry->TrapFish(item);
}
} // namespace

void GameController::UnlockAllFishes() {
    TrapWholeCatalogue(fishesController.Get());
}

void GameController::UnlockAllFlowers() {
    TrapWholeCatalogue(flowerController.Get());
}

void GameController::UnlockAllTreasures() {
    TrapWholeCatalogue(treasuresController.Get());
}

void GameController::HideStarsFragment() {
    if (MapWindowController* map = mapController.Get()) map->HideStars();
}

std::shared_ptr<engine::AudioMixer> GameController::MusicMixer() const {
    if (const PauseWindowController* pause = pauseWindow.Get(); pause && pause->mixer) return pause->mixer;
    // The volume settings hold the same shared mixer, for scenes without a pause window.
    if (const SettingsManager* settings = SettingsManager::Instance()) return settings->mixer;
    return nullptr;
}

void GameController::StartFadeMusic(const std::string& exposedParam, float duration, float targetVolume) {
    std::shared_ptr<engine::AudioMixer> mixer = MusicMixer();
    if (!mixer) {
        engine::Log::Warning("StartFadeMusic: no music mixer to fade " + exposedParam, &GetObject());
        return;
    }
    // Written as a negation so that a NaN duration also takes the immediate path, along with zero
    // and negative ones.
    if (!(duration > 0.0f)) {
        const float target = std::clamp(targetVolume, FadeMixerGroup::MinimumVolume, 1.0f);
        // Converts linear volume to decibels: 1 gives 20 * log10(1) = 0 dB. The lower clamp
        // matters because the logarithm of 0 is minus infinity.
        mixer->SetFloat(exposedParam, 20.0f * std::log10(target));
        return;
    }
    StartRoutine(FadeMixerGroup::StartFade(std::move(mixer), exposedParam, duration, targetVolume));
}

void GameController::IngreaseDarkCounter() {
    if (DarkLevelController* meter = darkCounter.Get()) meter->UpdateDarkController();
}

void GameController::InitializeGlassEvents() {
    // The pair of events is chosen once, here. If the golden glass enters or leaves the bag later,
    // the subscriptions stay on the old pair until this runs again.
    const bool golden = SaveData::current().isGoldenGlassOnBag != 0;
    glassOpenedToken = (golden ? goldenGlassOpened : normalGlassOpened).Subscribe([this] { GlassOpened(); });
    glassClosedToken = (golden ? goldenGlassClosed : normalGlassClosed).Subscribe([this] { GlassClosed(); });
}

// The handlers capture this, so the subscriptions must not outlive the controller; releasing both
// tokens ends them.
void GameController::EndGlassEvents() {
    glassOpenedToken.Release();
    glassClosedToken.Release();
}

void GameController::ShowMirrorNotification() {
    ShowZadMirrorDialog(MirrorNotificationSeconds);
}

void GameController::ShowZadMirrorDialog(float duration) {
    mirrorRoutine = StartRoutine(MirrorNotification(duration));
}

engine::Routine GameController::MirrorNotification(float duration) {
    mirrorBubbleShown = true;
    if (PlayerController* hero = Hero()) hero->ShowDialog(mirrorSprite, true);
    // This saved mark and the sign on the bag outlast the bubble: the routine's end does not clear
    // them, HideMirrorNotification does.
    SaveData::current().showingMirrorNotification = 1;
    if (InventoryWindowController* bag = inventoryWindow.Get()) bag->ActivateAdmirationSignBag();
    co_await engine::WaitForSeconds{duration};
    // The hero is fetched again because the one from before the wait may be gone.
    if (PlayerController* hero = Hero()) hero->HideDialog();
    mirrorBubbleShown = false;
}

void GameController::HideMirrorNotification() {
    SaveData::current().showingMirrorNotification = 0;
    if (InventoryWindowController* bag = inventoryWindow.Get()) bag->DeactivateAdmirationSignBag();
}

std::shared_ptr<engine::Sprite> GameController::GetQuestTypeSprite(Enums::TypeOfQuestImage questType) const {
    switch (questType) {
    case Enums::TypeOfQuestImage::SilverStar:
        return silverQuestSprite;
    case Enums::TypeOfQuestImage::GoldenStar:
        return goldQuestSprite;
    // Any type other than the two stars gets the regular sprite.
    default:
        return regularQuestSprite;
    }
}
