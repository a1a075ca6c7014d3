/*
 * Gives other code one place to start a villager's animations, talk, bubble and walk to the hero.
 * Much of it passes calls on to the talk, bubble or schedule component and does nothing when that
 * component is absent. Poses are bool flags on the animator that GetAnimator finds, and activities
 * pass a night check first. Timed emotions and the walk to the hero run as routines. OnStart must
 * have run before the schedule is used, as it looks that component up.
 */
#include "npc/older/NPCController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "items/shop/ShopData.h"
#include "npc/events/E_MoveNpc_PathBack.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/BehavioursHandler.h"
#include "npc/talk/NPCTalk.h"
#include "player/movement/Movement.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "world/hours/TimeController.h"
#include <algorithm>
#include <utility>

namespace {

// Null in gives null out, so calls can be nested without a test at each level.
engine::Object* FirstChild(engine::Object* parent) {
    if (!parent || parent->transform.Children().empty()) return nullptr;
    return &parent->transform.Children().front()->GetObject();
}

bool AlwaysNight() {
    HubWorld* hub = HubWorld::Current();
    return hub && hub->GetIsAlwaysNightMode();
}

} // namespace

// The animator that was set wins over the search. A found one isn't stored, so without a set
// animator each call searches again, and warns again if there is none.
engine::Animator* NPCController::GetAnimator() const {
    if (engine::Animator* set = animator.Get()) return set;
    engine::Animator* found = GetObject().GetComponentInChildren<engine::Animator>(true);
    if (!found) engine::Log::Warning("NPCController has no animator; add one or set animator.", &GetObject());
    return found;
}

void NPCController::OnStart() {
    _behavioursHandler = engine::Ref<BehavioursHandler>(GetComponent<BehavioursHandler>());
    movementPath = engine::Ref<E_MoveNpc_PathBack>(GetComponent<E_MoveNpc_PathBack>());
    // The portrait for quick lines: the head sits three levels below the animated object.
    engine::Animator* target = animator.Get();
    // Uses only the animator that was set, not the one GetAnimator would find; without it the head
    // picture is left as it is.
    engine::Object* headObject = target ? FirstChild(FirstChild(FirstChild(&target->GetObject()))) : nullptr;
    if (const engine::SpriteRenderer* look =
            headObject ? headObject->GetComponent<engine::SpriteRenderer>() : nullptr)
        head = look->sprite;
    // The quests' state from the save, so that the bubble's first marker is the right one.
    if (questList) questList->CheckQuestSatus();
}

void NPCController::OnDestroy() {
    giveItemListener.Release();
}

// Keeps a single subscription, which OnDestroy releases. Without a current hub the handler is
// dropped.
void NPCController::ListenToGiveItem(std::function<void()> handler) {
    HubStory* hub = HubStory::Current();
    if (!hub) return;
    giveItemListener = hub->GetEventGiveItemToNPC().Subscribe(std::move(handler));
}

void NPCController::CheckInteraction() {
    if (NPCTalk* talk = GetComponent<NPCTalk>()) talk->CheckInteraction();
}

void NPCController::ZadMoved() {
    if (NPCTalk* talk = GetComponent<NPCTalk>()) talk->ZadMoved();
}

void NPCController::CheckStarFragments(std::shared_ptr<engine::Sprite> portrait) {
    if (NPCTalk* talk = GetComponent<NPCTalk>()) talk->CheckStarFragments(std::move(portrait));
}

void NPCController::GiveItemToPlayer() {
    if (NPCTalk* talk = GetComponent<NPCTalk>()) talk->GiveItemToPlayer();
}

void NPCController::SetBool(const char* name, bool value) {
    if (engine::Animator* target = GetAnimator()) target->SetBool(name, value);
}

// Night only blocks switching a flag on. The Stop methods go straight to SetBool, so an activity
// can still be ended in always-night mode.
void NPCController::SetDaytimeBool(const char* name) {
    if (AlwaysNight()) return;
    SetBool(name, true);
}

void NPCController::StartTalking() {
    SetBool(Talking, true);
}
void NPCController::StopTalking() {
    SetBool(Talking, false);
}
void NPCController::StartWalking() {
    SetBool(Walking, true);
}
void NPCController::StopWalking() {
    SetBool(Walking, false);
}

void NPCController::GiveThanks() {
    if (engine::Animator* target = GetAnimator()) target->SetTrigger(thanksTrigger);
}

void NPCController::StartActivity1() {
    SetDaytimeBool("Activity1");
}
void NPCController::StartActivity2() {
    SetDaytimeBool("Activity2");
}
void NPCController::StartActivity3() {
    SetDaytimeBool("Activity3");
}
void NPCController::StartActivity4() {
    SetDaytimeBool("Activity4");
}
void NPCController::StartActivity5() {
    SetDaytimeBool("Activity5");
}
void NPCController::StartSpecialActivity() {
    // This flag begins with a small letter, unlike the Activity ones; StopSpecialActivity has to
    // use the same spelling.
    SetDaytimeBool("specialActivity");
}
void NPCController::StopActivity1() {
    SetBool("Activity1", false);
}
void NPCController::StopActivity2() {
    SetBool("Activity2", false);
}
void NPCController::StopActivity3() {
    SetBool("Activity3", false);
}
void NPCController::StopActivity4() {
    SetBool("Activity4", false);
}
void NPCController::StopActivity5() {
    SetBool("Activity5", false);
}
void NPCController::StopSpecialActivity() {
    SetBool("specialActivity", false);
}

void NPCController::HappyAnimation(float seconds) {
    TimedEmotion("happy", seconds);
}
void NPCController::SadAnimation(float seconds) {
    TimedEmotion("sad", seconds);
}
void NPCController::ScaredAnimation(float seconds) {
    TimedEmotion("scare", seconds);
}
void NPCController::ThinkingAnimation(float seconds) {
    TimedEmotion("thinking", seconds);
}
void NPCController::WorriedAnimation(float seconds) {
    TimedEmotion("worried", seconds);
}
void NPCController::DeterminedAnimation(float seconds) {
    TimedEmotion("determined", seconds);
}

// Only one emotion runs at a time. If sad comes one second into a three-second happy, happy is
// cleared and its routine stopped before sad begins. The same emotion again just starts its time
// afresh.
void NPCController::TimedEmotion(const char* name, float seconds) {
    // The emotion cut short is cleared too, or the villager would keep that face for good.
    if (animationRoutine.IsRunning() && runningEmotion != name) SetBool(runningEmotion.c_str(), false);
    // A stopped routine never reaches the line that clears its flag, which is why the flag is
    // cleared before this.
    animationRoutine.Stop();
    if (!IsActiveAndEnabled()) return;
    runningEmotion = name;
    animationRoutine = StartRoutine(Emotion(name, seconds));
}

// The name is taken by value, so the routine has its own copy to clear the flag with after the
// wait.
engine::Routine NPCController::Emotion(std::string name, float seconds) {
    SetBool(name.c_str(), true);
    co_await engine::WaitForSeconds{seconds};
    SetBool(name.c_str(), false);
}

// Lasts until StopScare, with no timer. ScaredAnimation uses the same flag, so the end of either
// one clears it.
void NPCController::StartScare() {
    ResetAnimatorValues();
    SetBool("scare", true);
}

void NPCController::StopScare() {
    SetBool("scare", false);
}

void NPCController::ResetAnimatorValues() {
    if (engine::Animator* target = GetAnimator()) {
        target->Rebind();
        target->Update(0.0f);
    }
}

void NPCController::ShowEmotion(Enums::NpcEmotions emotion) {
    ActiveQuestIndicador* bubble = EmotionsBubble.Get();
    if (!bubble) return;
    const std::shared_ptr<QuestSaveData> quest = CurrentQuest();
    // Without a current quest the price passed on is 0.
    bubble->DisplayEmotion(emotion, 2.0f, quest ? quest->quest.reqMoneyForQuest : 0);
}

// Empty slots in the shop list are skipped, and an empty list sells no tickets.
bool NPCController::SellsTickets() const {
    return std::any_of(shop.begin(), shop.end(), [](const std::shared_ptr<ShopData>& entry) {
        return entry && entry->ShopIndex == ShopData::TicketShopIndex;
    });
}

void NPCController::ShowDialog(std::shared_ptr<engine::Sprite> picture) {
    if (ActiveQuestIndicador* bubble = EmotionsBubble.Get()) bubble->DisplayDialogue(std::move(picture));
}

void NPCController::HideDialog() {
    if (ActiveQuestIndicador* bubble = EmotionsBubble.Get()) bubble->HideDialog();
}

void NPCController::CalculateBehaviourToDo() {
    BehavioursHandler* schedule = _behavioursHandler.Get();
    if (!schedule) return;
    HubWorld* hub = HubWorld::Current();
    const TimeController* clock = hub ? hub->GetTimeController() : nullptr;
    // With onStart false the chosen entry is carried out at once, so the villager sets off from
    // where it stands.
    schedule->AssignBehaviourBasedOnHour(clock ? clock->CurrentHours() : 0, false);
}

void NPCController::MoveToPositionPlayer(engine::Vector3 destination) {
    ResetAnimatorValues();
    if (!IsActiveAndEnabled()) return;
    walkToHero = StartRoutine(WalkTo(destination));
}

// Only an outdoor villager with a schedule that wasn't moving at the interaction walks. The others
// skip the block and just turn to the hero.
engine::Routine NPCController::WalkTo(engine::Vector3 destination) {
    const BehavioursHandler* schedule = _behavioursHandler.Get();
    engine::Animator* target = GetAnimator();
    if (schedule && !schedule->isIndoorNpc && !wasNPCMovingWhenInteracting) {
        // The routine sets the position itself, so the mover must not move the villager as well.
        // It is still off when the routine ends.
        if (::Movement* mover = movement.Get()) mover->SetEnabled(false);
        SetBool(Walking, true);
        const engine::Vector3 start = GetTransform().Position();
        // The walk shows its side by mirroring the scale, while FaceHero uses a half turn and sets
        // the scale back to 1.
        if (target)
            target->GetTransform().SetLocalScale({destination.x < start.x ? -1.0f : 1.0f, 1.0f, 1.0f});
        for (float t = 0.0f; t < 1.0f;) {
            // t is the share of the way covered, so a walk takes the same time whatever the
            // distance. With frames of a tenth of that time it goes 0.1, 0.2 and so on; the cap at
            // 1 keeps a long frame from overshooting.
            t = std::min(1.0f, t + co_await engine::NextFrame{} / WalkToHeroSeconds);
            GetTransform().SetPosition(start + (destination - start) * t);
        }
        ResetAnimatorValues();
    }
    FaceHero();
    SetBool(Walking, false);
}

void NPCController::RotateTowardsPlayer() {
    ResetAnimatorValues();
    FaceHero();
}

// Without a hero, or with one at the same x, the villager faces right.
void NPCController::FaceHero() {
    engine::Animator* target = animator.Get();
    if (!target) target = GetAnimator();
    if (!target) return;
    HeroBody* hero = HeroBody::Current();
    const bool heroLeft = hero && hero->GetTransform().Position().x < GetTransform().Position().x;
    engine::Transform& look = target->GetTransform();
    look.SetLocalRotation(heroLeft ? engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                   : engine::Quaternion::Identity());
    // Clears a mirroring left by the walk or the schedule; a scale of -1 together with the half
    // turn would cancel out and show the wrong side.
    look.SetLocalScale({1.0f, 1.0f, 1.0f});
}

std::shared_ptr<QuestSaveData> NPCController::CurrentQuest() const {
    return questList ? questList->CurrentQuest() : nullptr;
}
