/*
 * Runs the whole battle as a chain of coroutines, most of them kept in currentPhaseRoutine. A fire
 * sequence comes first and hands over, through Next, to the lasers, the shadow or the setup of the
 * last phase, which ends with RandomZadDad hiding the real father among clones. The lasers and the
 * shadow loop until a hit clears isPhase2Active or isPhase4Active. ResetBattle puts the room back
 * for another try and FinishBattle plays the ending; both are guarded by isReseting, so one cannot
 * start during the other. The hold taken for camera shots and endings must be released on every
 * way out.
 */
#include "bosses/prefinal/PreFinalBattleController.h"
#include "bosses/MiniFightEnergyBall.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

void Play(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

// An unset object is skipped, so the sequences can name scene objects without checking each one.
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void SetAlpha(engine::Tilemap* map, float alpha) {
    if (map) map->color.a = alpha;
}

// With no HUD or no fader nothing is drawn, and the sequences keep their timing all the same.
void Fade(bool cover) {
    HubHud* hud = HubHud::Current();
    if (UIFader* fader = hud ? hud->GetFadeInGame() : nullptr) {
        if (cover)
            fader->FadeIn();
        else
            fader->FadeOut();
    }
}

void RewardCamera(bool on) {
    HeroBody* hero = HeroBody::Current();
    if (QuestRewardSceneContoller* reward = hero ? hero->GetQuestSceneController() : nullptr)
        if (engine::Object* camera = reward->cameraScene.Get()) camera->SetActive(on);
}

} // namespace

void PreFinalBattleController::OnStart() {
    if (engine::Object* detector = laserDetectorPlayer.Get())
        if (HeroBody* hero = HeroBody::Current()) {
            // Parented to the hero with no offset, so the detector goes wherever he goes.
            detector->transform.SetParent(&hero->GetTransform(), false);
            detector->transform.SetLocalPosition({});
        }
    // The starting set of the three colliders, which ResetBattle also restores. The laser, shadow
    // and final phases each switch on their own mix.
    SetShown(colliderLasers, true);
    SetShown(colliderLasers2, false);
    SetShown(colliderOrb, false);
    if (pathsShadow.size() < 3)
        engine::Log::Error("PreFinalBattleController needs at least three shadow paths and has " +
                               std::to_string(pathsShadow.size()) + "; the shadow may walk one path again",
                           &GetObject());
    SavePuzzleController* save = savePuzzleController.Get();
    // Everything below is for a room already won: the extra tiles show, the trigger, the divider
    // and the father are off, and the doors stand open, so the fight does not start again.
    if (!save || !save->CheckItemStatus()) return;
    engine::Log::Info("Pre-final battle: the room was won before, it stands open");
    if (engine::Tilemap* extra = tilemapExtraTiles.Get()) extra->color = {1.0f, 1.0f, 1.0f, 1.0f};
    SetShown(triggerToStartFight, false);
    SetShown(colliderDivideRoom, false);
    if (NPCController* father = zadDad.Get()) father->GetObject().SetActive(false);
    if (Door* far = door.Get()) far->OpenImmediately();
    for (const engine::Ref<engine::Animator>& animator : doorAnimators)
        if (engine::Animator* a = animator.Get()) a->SetTrigger("open");
}

// Picks which warning row burns. With four rows a random pick gives 0 or 1, while a fixed one, or
// index 3, gives row 2. Row 3 never comes up here, because SetStuffToFinalPhase uses it as the
// arena floor. With fewer than three rows there is nothing to draw and the result is fixed; with
// none it is 0, which ShowFireSequence checks against the list.
int PreFinalBattleController::ChooseFireRow(int index, bool random) const {
    const int rows = static_cast<int>(tilesFireWarning.size());
    if (random && index != rows - 1 && rows >= 3) return engine::Random::Range(0, rows - 2);
    return rows >= 2 ? rows - 2 : 0;
}

// Avoids the path walked now, so the shadow changes route each time if it can. With four paths and
// path 1 active, the draw is between 0 and 2. With two paths and path 0 active the first pass
// finds nothing, so the second lets in the last path. An empty list gives 0, which callers must
// check against the size.
int PreFinalBattleController::DrawShadowPath() const {
    const int count = static_cast<int>(pathsShadow.size());
    std::vector<int> candidates;
    // The last path of the list is never drawn, as the room was laid out with it spare.
    for (int i = 0; i < count - 1; ++i)
        if (i != currentActivePathIndex) candidates.push_back(i);
    if (candidates.empty())
        for (int i = 0; i < count; ++i)
            if (i != currentActivePathIndex || count == 1) candidates.push_back(i);
    if (candidates.empty()) return 0;
    return candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Returns as soon as the next phase is started, so the fire sequence that awaits it does not last
// as long as the phase it hands over to.
engine::Routine PreFinalBattleController::Start(Next next) {
    switch (next) {
    case Next::Laser:
        currentPhaseRoutine = StartRoutine(LaserSequence1());
        break;
    case Next::Shadow:
        currentPhaseRoutine = StartRoutine(ChanceToShootLaser());
        break;
    case Next::FinalSetup:
        currentPhaseRoutine = StartRoutine(SetStuffToFinalPhase());
        break;
    case Next::None:
        break;
    }
    co_return;
}

// Index 0 opens with only the father's gesture, without the camera shot the later fires get, and
// leads into the lasers.
void PreFinalBattleController::Phase1() {
    currentPhaseRoutine = StartRoutine(ShowFireSequence(0, Next::Laser, true));
}
void PreFinalBattleController::Phase2() {
    currentPhaseRoutine = StartRoutine(LaserSequence1());
}
// Index 1 adds the camera shot on the father before the fire, then leads into the shadow.
void PreFinalBattleController::Phase3() {
    currentPhaseRoutine = StartRoutine(ShowFireSequence(1, Next::Shadow, true));
}
void PreFinalBattleController::Phase4() {
    currentPhaseRoutine = StartRoutine(ChanceToShootLaser());
}
// The fixed choice burns the row before the last, which is row 2 of four, and then goes on to the
// final setup.
void PreFinalBattleController::Phase5() {
    currentPhaseRoutine = StartRoutine(ShowFireSequence(1, Next::FinalSetup, false));
}
void PreFinalBattleController::FinalPhase() {
    currentPhaseRoutine = StartRoutine(SetStuffToFinalPhase());
}
void PreFinalBattleController::RandomPosZadDadFinalPhase() {
    currentPhaseRoutine = StartRoutine(RandomZadDad());
}

// Moves alpha by RampPerFrame each frame, so the length depends on the frame rate. The clamp makes
// the last step land exactly on 1 or 0: a step of 0.4 would give 0.4, 0.8 and then 1.2 cut to 1.
// The list is taken by value, because a caller may start this without waiting and let its own list
// go out of scope.
engine::Routine PreFinalBattleController::RampTiles(std::vector<engine::Ref<engine::Tilemap>> maps, bool in) {
    float a = 0.0f;
    while (a < 1.0f) {
        a += RampPerFrame;
        const float alpha = in ? engine::Mathf::Clamp01(a) : 1.0f - engine::Mathf::Clamp01(a);
        for (const engine::Ref<engine::Tilemap>& map : maps)
            SetAlpha(map.Get(), alpha);
        co_await engine::NextFrame{};
    }
}

// Plays one fire from warning to burnt out: the row fades in, stays for 2 s as a warning, burns
// for 3 s and fades away before the next phase starts. The phase index picks the opening and
// limits the row choice; it is not itself the row.
engine::Routine PreFinalBattleController::ShowFireSequence(int index, Next next, bool random) {
    int row = 0;
    if (index == 0) {
        row = ChooseFireRow(index, random);
        if (NPCController* father = zadDad.Get()) father->GiveThanks();
        co_await engine::WaitForSeconds{1.0f};
    } else {
        // Held for the 3 s of the camera shot and released before the father's gesture, so the
        // wait for the fire itself is not held.
        hold.Hold();
        SetShown(vCamHighlightZadDad, true);
        co_await engine::WaitForSeconds{1.0f};
        Play("LV_05_FINAL_STAGE_BOSS_F1_GRUNT_01");
        if (NPCController* father = zadDad.Get()) father->SadAnimation(1.0f);
        co_await engine::WaitForSeconds{1.0f};
        SetShown(vCamHighlightZadDad, false);
        co_await engine::WaitForSeconds{1.0f};
        hold.Release();
        row = ChooseFireRow(index, random);
        if (NPCController* father = zadDad.Get()) father->GiveThanks();
        co_await engine::WaitForSeconds{1.0f};
    }
    if (!random || index == static_cast<int>(tilesFireWarning.size()) - 1) engine::Log::Info("Final phase");
    lastFireRow = row;
    engine::Log::Info("Pre-final battle: fire row " + std::to_string(row) + " warns");
    // The shadow may still be visible from its own phase, since ChangeToFinalPhase only stops it.
    if (NPCController* shadow = zadDadShadow.Get()) shadow->GetObject().SetActive(false);
    co_await engine::WaitForSeconds{1.0f};
    Play("LV_05_FINAL_STAGE_FLOOR_OBSTACLE_01");
    const std::size_t r = static_cast<std::size_t>(row);
    std::vector<engine::Ref<engine::Tilemap>> warning;
    // A row missing from the list leaves this empty. RampTiles then only spends its time, and the
    // sequence keeps its rhythm.
    if (r < tilesFireWarning.size()) warning.push_back(tilesFireWarning[r]);
    co_await RampTiles(warning, true);
    co_await engine::WaitForSeconds{2.0f};
    if (r < fireObjs.size()) SetShown(fireObjs[r], true);
    Play("LV_05_FINAL_STAGE_FLOOR_FIRE_FULL");
    co_await engine::WaitForSeconds{3.0f};
    if (r < fireObjs.size()) SetShown(fireObjs[r], false);
    co_await RampTiles(warning, false);
    co_await Start(next);
}

// Shows the walls, then the mirror and the head, and only then starts the lasers, which leaves the
// player more than 5 s from the first gesture.
engine::Routine PreFinalBattleController::LaserSequence1() {
    if (NPCController* father = zadDad.Get()) father->GiveThanks();
    SetShown(colliderLasers, true);
    SetShown(colliderLasers2, false);
    SetShown(colliderOrb, false);
    isPhase2Active = true;
    co_await engine::WaitForSeconds{1.0f};
    if (engine::Tilemap* walls = wallsLasers.Get()) walls->GetObject().SetActive(true);
    const std::vector<engine::Ref<engine::Tilemap>> walls{wallsLasers};
    co_await RampTiles(walls, true);
    co_await engine::WaitForSeconds{2.0f};
    SetShown(mirror, true);
    SetShown(lasersHead, true);
    Play("LV_05_FINAL_STAGE_FLOOR_EYES");
    co_await engine::WaitForSeconds{2.0f};
    engine::Log::Info("Pre-final battle: the lasers sweep");
    const int count = static_cast<int>(lasers.size());
    // Lights one laser every 0.15 s, up the list and back: three lasers go 0, 1, 2, 2, 1, 0. The
    // flag is read once per round trip, which takes 0.9 s for three. An empty list must stay out,
    // because the loop would then spin without ever reaching a wait.
    while (isPhase2Active && count > 0) {
        for (int i = 0; i < count; ++i) {
            co_await engine::WaitForSeconds{0.15f};
            SetShown(lasers[static_cast<std::size_t>(i)], true);
            if (i > 0) SetShown(lasers[static_cast<std::size_t>(i - 1)], false);
        }
        for (const engine::Ref<engine::Object>& laser : lasers)
            SetShown(laser, false);
        for (int i = count - 1; i >= 0; --i) {
            co_await engine::WaitForSeconds{0.15f};
            SetShown(lasers[static_cast<std::size_t>(i)], true);
            if (i < count - 1) SetShown(lasers[static_cast<std::size_t>(i + 1)], false);
        }
    }
}

// Has a slot of its own, because the laser sequence is still running in currentPhaseRoutine and
// ends through isPhase2Active.
void PreFinalBattleController::LaserHits() {
    laserHitRoutine = StartRoutine(LaserHitRoutine());
}

engine::Routine PreFinalBattleController::LaserHitRoutine() {
    Play("LV_05_FINAL_STAGE_BOSS_F1_HIT");
    SetShown(lasersHead, false);
    if (NPCController* father = zadDad.Get()) father->StartActivity5();
    engine::Log::Info("Pre-final battle: the father is hit by the laser");
    co_await engine::WaitForSeconds{0.5f};
    if (NPCController* father = zadDad.Get()) father->StopActivity5();
    if (engine::Tilemap* walls = wallsLasers.Get()) walls->GetObject().SetActive(false);
    SetShown(mirror, false);
    isPhase2Active = false;
}

// Remembers the path before starting it, as ShadowPathFinished, ChangeToFinalPhase and the shots
// all act on currentActivePath. An index outside the list changes nothing. `fromStart` rewinds
// both counters, so a path walked before begins at its first point again.
void PreFinalBattleController::StartShadowPath(int index, bool fromStart) {
    if (index < 0 || index >= static_cast<int>(pathsShadow.size())) return;
    WayPoint* path = pathsShadow[static_cast<std::size_t>(index)].Get();
    currentActivePath = engine::Ref<WayPoint>(path);
    currentActivePathIndex = index;
    if (!path) return;
    if (fromStart) {
        path->indexToResume = 0;
        path->currentWayPoint = 0;
    }
    path->FollowPath();
}

// Opens with 5.5 s of reaction, camera shot and gesture, then places the shadow and loops for as
// long as it walks. Each object is fetched again after a wait, since it may be gone by then.
engine::Routine PreFinalBattleController::ChanceToShootLaser() {
    Play("LV_05_FINAL_STAGE_BOSS_F1_HIT");
    if (NPCController* father = zadDad.Get()) father->StartActivity5();
    co_await engine::WaitForSeconds{0.5f};
    if (NPCController* father = zadDad.Get()) father->StopActivity5();
    co_await engine::WaitForSeconds{1.0f};
    SetShown(colliderLasers, false);
    SetShown(colliderLasers2, false);
    SetShown(colliderOrb, true);
    hold.Hold();
    SetShown(vCamHighlightZadDad, true);
    Play("LV_05_FINAL_STAGE_BOSS_F1_GRUNT_01");
    if (NPCController* father = zadDad.Get()) father->SadAnimation(1.0f);
    co_await engine::WaitForSeconds{1.0f};
    SetShown(vCamHighlightZadDad, false);
    co_await engine::WaitForSeconds{1.0f};
    hold.Release();
    co_await engine::WaitForSeconds{1.0f};
    if (NPCController* father = zadDad.Get()) father->GiveThanks();
    co_await engine::WaitForSeconds{1.0f};

    // The size is checked again below because an empty list also draws 0. The shadow is moved to
    // the first waypoint before it is switched on, so it does not appear somewhere else and jump.
    const int first = DrawShadowPath();
    NPCController* shadow = zadDadShadow.Get();
    if (shadow && first < static_cast<int>(pathsShadow.size()))
        if (WayPoint* path = pathsShadow[static_cast<std::size_t>(first)].Get();
            path && !path->waypoints.empty())
            if (engine::Object* start = path->waypoints.front().Get())
                shadow->GetObject().transform.SetPosition(start->transform.Position());
    if (shadow) shadow->GetObject().SetActive(true);
    Play("LV_05_FINAL_STAGE_BOSS_CLONE");
    StartShadowPath(first, false);
    isPhase4Active = true;
    engine::Log::Info("Pre-final battle: the shadow walks path " + std::to_string(first));

    // Ends when ChangeToFinalPhase clears the flag, or when the shadow is gone or hidden.
    while (isPhase4Active) {
        shadow = zadDadShadow.Get();
        if (!shadow || !shadow->GetObject().ActiveInHierarchy()) break;
        co_await engine::WaitForSeconds{2.0f};
        // Four of the ten values, 0 to 3, lead to a shot, a chance of 40 % every 2 s. That makes
        // about 5 s of walking between shots on average.
        if (engine::Random::Range(0, 10) <= 3) {
            if (WayPoint* path = currentActivePath.Get()) path->StopPathPath();
            shadow = zadDadShadow.Get();
            if (!shadow) break;
            // The path and the mover are both stopped, so the shadow stands still for the 5 s of
            // charge, release and recovery until FollowPath sends it on.
            if (Movement* mover = shadow->movement.Get()) mover->Stop();
            shadow->ResetAnimatorValues();
            shadow->StartActivity2();
            HeroBody* hero = HeroBody::Current();
            const bool rightOfHero =
                hero && shadow->GetTransform().Position().x > hero->GetTransform().Position().x;
            if (Movement* mover = shadow->movement.Get())
                mover->ExternalChangeDirection(rightOfHero ? Enums::Direction::Left
                                                           : Enums::Direction::Right);
            // The bolt sits on the side the shadow faces: left of it when it stands to the right
            // of the hero, otherwise right. Its place matters even before it plays, since the ball
            // is put there below.
            if (engine::ParticleSystem* bolt = particleLightning.Get())
                bolt->GetTransform().SetLocalPosition(rightOfHero ? engine::Vector3{-0.568f, 0.427f, 0.0f}
                                                                  : engine::Vector3{0.534f, 0.427f, 0.0f});
            Play("LV_05_FINAL_STAGE_BOSS_F1_ATTACK_CHARGE");
            if (engine::ParticleSystem* charge = particlesChargingAttack.Get()) charge->Play();
            co_await engine::WaitForSeconds{2.0f};
            if (engine::ParticleSystem* charge = particlesChargingAttack.Get()) charge->Stop();
            if (NPCController* s = zadDadShadow.Get()) {
                s->StopActivity2();
                s->StartActivity1();
            }
            // Only places the ball at the bolt; ShootLaserPhase4 is what switches it on.
            if (MiniFightEnergyBall* ball = projectileObj.Get())
                if (engine::ParticleSystem* bolt = particleLightning.Get())
                    ball->GetTransform().SetPosition(bolt->GetTransform().Position());
            Play("LV_05_FINAL_STAGE_BOSS_F1_ATTACK_RELEASE");
            engine::Log::Info("Pre-final battle: the shadow fires");
            co_await engine::WaitForSeconds{2.0f};
            if (engine::ParticleSystem* bolt = particleLightning.Get()) bolt->Stop();
            if (NPCController* s = zadDadShadow.Get()) s->StopActivity1();
            co_await engine::WaitForSeconds{1.0f};
            if (WayPoint* path = currentActivePath.Get()) path->FollowPath();
        }
        co_await engine::NextFrame{};
    }
}

void PreFinalBattleController::ShootLaserPhase4() {
    if (MiniFightEnergyBall* ball = projectileObj.Get()) ball->GetObject().SetActive(true);
}

// The draw happens while currentActivePathIndex still names the finished path, so that one is left
// out. The new path is rewound because it may have been walked earlier.
void PreFinalBattleController::ShadowPathFinished() {
    if (WayPoint* path = currentActivePath.Get()) path->StopPathPath();
    StartShadowPath(DrawShadowPath(), true);
}

// The shadow stays in view for the first 4 s of the fire sequence, until that hides it, so its
// walk and its bolt have to be stopped here. Index 2 is still a random fire: with four rows it
// burns row 0 or 1.
void PreFinalBattleController::ChangeToFinalPhase() {
    isPhase4Active = false;
    if (engine::ParticleSystem* bolt = particleLightning.Get()) bolt->Stop();
    if (WayPoint* path = currentActivePath.Get()) path->StopPathPath();
    if (NPCController* shadow = zadDadShadow.Get())
        if (Movement* mover = shadow->movement.Get()) mover->Stop();
    currentPhaseRoutine = StartRoutine(ShowFireSequence(2, Next::FinalSetup, true));
}

// Collects the sprites to fade or tint: the one on the body node and those on its direct children,
// but none deeper. The list is empty when the figure has no mover or visual container. It holds
// plain pointers, so the figure must outlive any fade that uses them.
std::vector<engine::SpriteRenderer*> PreFinalBattleController::SpritesOf(NPCController& figure) const {
    std::vector<engine::SpriteRenderer*> sprites;
    Movement* mover = figure.movement.Get();
    engine::Object* visual = mover ? mover->visualContainer.Get() : nullptr;
    engine::Transform* holder =
        visual && visual->transform.ChildCount() > 0 ? visual->transform.GetChild(0) : nullptr;
    // Goes two levels down where the figure has them, and otherwise settles for the holder or, on
    // the next line, the container itself.
    engine::Transform* first = holder && holder->ChildCount() > 0 ? holder->GetChild(0) : holder;
    if (!first && visual) first = &visual->transform;
    if (!first) return sprites;
    if (auto* own = first->GetObject().GetComponent<engine::SpriteRenderer>()) sprites.push_back(own);
    for (int c = 0; c < first->ChildCount(); ++c)
        if (auto* child = first->GetChild(c)->GetObject().GetComponent<engine::SpriteRenderer>())
            sprites.push_back(child);
    return sprites;
}

engine::Routine PreFinalBattleController::FadeSprites(std::vector<engine::SpriteRenderer*> sprites, bool in) {
    // One clock for the list, grown once per sprite: a list of n sprites fades in about 2 / n s.
    float elapsed = 0.0f;
    while (elapsed < 2.0f && !sprites.empty()) {
        for (engine::SpriteRenderer* sprite : sprites) {
            elapsed += engine::Time::DeltaTime();
            // With four sprites and frames of 0.02 s the clock gains 0.08 a frame and reaches 2
            // after 25 frames, or 0.5 s. Within a frame the later sprites are slightly ahead of
            // the earlier ones.
            sprite->color.a = in ? 0.5f * elapsed : 1.0f - 0.5f * elapsed;
        }
        co_await engine::NextFrame{};
    }
}

// Takes the real father out of the room, reveals the whole arena floor, lights its fire and then
// hands over to the clones.
engine::Routine PreFinalBattleController::SetStuffToFinalPhase() {
    SetShown(colliderLasers, true);
    SetShown(colliderLasers2, true);
    SetShown(colliderOrb, false);
    if (NPCController* father = zadDad.Get()) father->GiveThanks();
    co_await engine::WaitForSeconds{1.0f};
    if (NPCController* father = zadDad.Get()) {
        father->GetObject().SetActive(true);
        // Runs beside this sequence, which switches the father off after 1 s; with two sprites or
        // more the fade is through by then.
        StartRoutine(FadeSprites(SpritesOf(*father), false));
    }
    co_await engine::WaitForSeconds{1.0f};
    if (NPCController* father = zadDad.Get()) father->GetObject().SetActive(false);
    co_await engine::WaitForSeconds{2.0f};
    {
        // The arena row and the extra tiles share one colour, so they appear together as one
        // floor. With fewer than four rows the extra tiles still fade in, in white.
        engine::Tilemap* arena = tilesFireWarning.size() >= 4 ? tilesFireWarning[3].Get() : nullptr;
        float a = 0.0f;
        while (a < 1.0f) {
            a += RampPerFrame;
            engine::Color colour = arena ? arena->color : engine::Color::White();
            colour.a = engine::Mathf::Clamp01(a);
            if (arena) arena->color = colour;
            if (engine::Tilemap* extra = tilemapExtraTiles.Get()) extra->color = colour;
            co_await engine::NextFrame{};
        }
    }
    // The divider goes only when the floor behind it is fully visible.
    SetShown(colliderDivideRoom, false);
    co_await engine::WaitForSeconds{2.0f};
    if (fireObjs.size() >= 4) SetShown(fireObjs[3], true);
    co_await engine::WaitForSeconds{1.0f};
    currentPhaseRoutine = StartRoutine(RandomZadDad());
}

// Shows all the clones and marks one of them at random as the real father. The tag carries the
// mark: FinishSequence looks for "Finish" to know who walks out.
engine::Routine PreFinalBattleController::RandomZadDad() {
    for (const engine::Ref<NPCController>& clone : zadDadClones)
        if (NPCController* c = clone.Get()) {
            // Clears a "Finish" left from an earlier try, so that an old mark cannot stand beside
            // the new one.
            c->GetObject().tag = "Token";
            c->GiveThanks();
        }
    Play("LV_05_FINAL_STAGE_BOSS_CLONE");
    co_await engine::WaitForSeconds{1.5f};
    if (zadDadClones.empty()) co_return;
    const int real = engine::Random::Range(0, static_cast<int>(zadDadClones.size()));
    engine::Log::Info("Pre-final battle: the clones show, the real father is clone " +
                      std::to_string(real + 1));
    for (int i = 0; i < static_cast<int>(zadDadClones.size()); ++i) {
        NPCController* c = zadDadClones[static_cast<std::size_t>(i)].Get();
        if (!c) continue;
        c->GetObject().SetActive(true);
        std::vector<engine::SpriteRenderer*> sprites = SpritesOf(*c);
        // The real one keeps full brightness and the others are drawn at half, which is how the
        // player can tell them apart.
        const float shade = i == real ? 1.0f : 0.5f;
        for (engine::SpriteRenderer* sprite : sprites)
            sprite->color = {shade, shade, shade, 1.0f};
        if (i == real) c->GetObject().tag = "Finish";
        StartRoutine(FadeSprites(sprites, true));
        // One clone per frame, so they start to appear one after another.
        co_await engine::NextFrame{};
    }
}

// Ignores further hits while a reset or the ending is running. The colliders, the father's pose
// and the camera are put right at once, and the rest waits in ResetSequence until the screen is
// covered.
void PreFinalBattleController::ResetBattle() {
    if (isReseting) return;
    isReseting = true;
    currentPhaseRoutine = StartRoutine(ResetSequence());
    SetShown(colliderLasers, true);
    SetShown(colliderLasers2, false);
    SetShown(colliderOrb, false);
    if (NPCController* father = zadDad.Get()) father->ResetAnimatorValues();
    SetShown(vCamHighlightZadDad, false);
}

// The cover starts after 1.5 s and the room is put back 2 s later, so the player does not see
// things jump into place. Anything a phase shows, moves or recolours has to be undone in here, or
// it is left over in the next try.
engine::Routine PreFinalBattleController::ResetSequence() {
    engine::Log::Info("Pre-final battle: Zad is hit, the fight starts again");
    if (engine::ParticleSystem* bolt = particleLightning.Get()) bolt->Stop();
    hold.Hold();
    RewardCamera(true);
    co_await engine::WaitForSeconds{1.5f};
    if (HeroBody* hero = HeroBody::Current()) hero->DamageAnimation();
    Fade(true);
    co_await engine::WaitForSeconds{2.0f};
    // The phase that ran stops here; this sequence is not a phase, so it goes on.
    isPhase2Active = false;
    isPhase4Active = false;
    for (std::size_t i = 0; i < fireObjs.size(); ++i) {
        SetShown(fireObjs[i], false);
        if (i < tilesFireWarning.size())
            if (engine::Tilemap* map = tilesFireWarning[i].Get()) map->color = {1.0f, 1.0f, 1.0f, 0.0f};
    }
    SetShown(doorBack, false);
    for (const engine::Ref<WayPoint>& path : pathsShadow)
        if (WayPoint* p = path.Get()) p->StopPathPath();
    for (const engine::Ref<engine::Object>& laser : lasers)
        SetShown(laser, false);
    if (engine::Tilemap* walls = wallsLasers.Get()) {
        walls->color = {1.0f, 1.0f, 1.0f, 0.0f};
        walls->GetObject().SetActive(false);
    }
    if (engine::Object* glass = mirror.Get()) {
        glass->SetActive(false);
        glass->transform.SetPosition(mirrorHome);
    }
    SetShown(lasersHead, false);
    if (NPCController* shadow = zadDadShadow.Get()) shadow->GetObject().SetActive(false);
    for (const engine::Ref<NPCController>& clone : zadDadClones)
        if (NPCController* c = clone.Get()) c->GetObject().SetActive(false);
    if (engine::Tilemap* extra = tilemapExtraTiles.Get()) extra->color = {1.0f, 1.0f, 1.0f, 0.0f};
    // SetStuffToFinalPhase may have faded him out and switched him off, so both his object and his
    // sprites' alpha are restored.
    if (NPCController* father = zadDad.Get()) {
        father->GetObject().SetActive(true);
        for (engine::SpriteRenderer* sprite : SpritesOf(*father))
            sprite->color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
    SetShown(colliderDivideRoom, true);
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(heroRestart);
    // Switched on again only after the room is restored and the hero is back at heroRestart.
    SetShown(triggerToStartFight, true);
    RewardCamera(false);
    Fade(false);
    co_await engine::WaitForSeconds{1.5f};
    // Released 1.5 s after the cover starts to lift; isReseting drops at the same moment, and hits
    // count again from here.
    hold.Release();
    isReseting = false;
}

// Shares isReseting with ResetBattle, so a hit on Zad during the ending cannot restart a won
// battle. The flag and the hold both stay until ZadDadArrivedToFinalPoint.
void PreFinalBattleController::FinishBattle() {
    if (isReseting) return;
    isReseting = true;
    hold.Hold();
    StartRoutine(FinishSequence());
}

// Leaves only the real father standing, shows the far door opening, saves the win and sends him
// out along the exit path.
engine::Routine PreFinalBattleController::FinishSequence() {
    engine::Log::Info("Pre-final battle: the real father is hit");
    engine::Vector3 cameraAt{};
    if (Door* far = door.Get()) {
        const engine::Vector3 d = far->GetTransform().Position();
        // Takes the door's x and y but a fixed depth, so the camera looks at the door from in
        // front of it.
        cameraAt = {d.x, d.y, -15.0f};
    }
    for (const engine::Ref<NPCController>& clone : zadDadClones) {
        NPCController* c = clone.Get();
        if (!c) continue;
        // The exit path gets its walker only now, because RandomZadDad draws a different figure
        // each time.
        if (c->GetObject().CompareTag("Finish")) {
            if (WayPoint* exit = pathExitZadDad.Get())
                if (Movement* mover = c->movement.Get()) exit->SetTarget(*mover);
            c->GetObject().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        } else {
            c->GetObject().SetActive(false);
        }
    }
    if (fireObjs.size() >= 4) SetShown(fireObjs[3], false);
    if (tilesFireWarning.size() >= 4) {
        const std::vector<engine::Ref<engine::Tilemap>> arena{tilesFireWarning[3]};
        // Not awaited, so the arena floor fades while the camera is already on the door.
        StartRoutine(RampTiles(arena, false));
    }
    if (engine::Object* camera = vCamHighlight.Get()) {
        camera->transform.SetPosition(cameraAt);
        camera->SetActive(true);
    }
    co_await engine::WaitForSeconds{1.2f};
    if (Door* far = door.Get()) far->Open();
    for (const engine::Ref<engine::Animator>& animator : doorAnimators)
        if (engine::Animator* a = animator.Get()) a->SetTrigger("open");
    // The hero is moved while the highlight camera is switched on for the door.
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(heroRestart);
    // Saved before the father walks, so the win does not depend on him reaching the end of the
    // path.
    if (SavePuzzleController* save = savePuzzleController.Get()) save->saveItemColected();
    co_await engine::WaitForSeconds{2.0f};
    // The highlight camera goes off for half a second and comes back for the walk out.
    SetShown(vCamHighlight, false);
    co_await engine::WaitForSeconds{0.5f};
    SetShown(vCamHighlight, true);
    SetShown(doorBack, false);
    // With no exit path no arrival would be reported, so the ending is closed directly; otherwise
    // the hold would stay on.
    if (WayPoint* exit = pathExitZadDad.Get())
        exit->FollowPath();
    else
        ZadDadArrivedToFinalPoint();
}

void PreFinalBattleController::ZadDadArrivedToFinalPoint() {
    SetShown(vCamHighlight, false);
    hold.Release();
    isReseting = false;
    engine::Log::Info("Pre-final battle: the father is gone through the far door");
}

// A sequence may be cut off between Hold and Release when this is switched off, so the hold is let
// go here as well.
void PreFinalBattleController::OnDeactivate() {
    hold.Release();
}
