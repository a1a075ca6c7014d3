/*
 * Builds the bubbles over villagers' heads as child objects with foreground sprites and wires them
 * into the components that show them. The older villagers' bubbles come from AddBubble, an outer
 * sprite with a picture child, and are hidden by deactivating the object. The newer ones come from
 * AddBubblePart and are hidden by disabling the renderer, so the code that shows a bubble has to
 * undo the matching switch. AddEmotionsBubble lets AddFeelingsBubble do the building and then
 * fills in the icons.
 */
#include "content/kit/VillagerBubbles.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CraftingArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/names/DataPaths.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenUtilities.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/speech/DialogController.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include <string>

namespace content {

namespace {

// World units above the bubble's parent; the bubble for picture lines adds 0.15 and so sits at
// 1.35.
constexpr float BubbleHeight = 1.2f;

float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// A bubble with the picture it holds, both in the foreground, the picture over the bubble.
engine::SpriteRenderer& AddBubble(engine::Object& holder, const std::string& name, const char* art,
                                  engine::Object*& bubble, float pictureX, float pictureY) {
    // Callers need both results: the object in `bubble` to show or hide, and the returned picture
    // renderer to swap the sprite. The bubble is left active, so the caller has to hide it.
    engine::Object& made = holder.CreateChild(name);
    made.transform.SetLocalPosition({0.0f, BubbleHeight, 0.0f});
    engine::SpriteRenderer& look = made.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Foreground";
    engine::Object& picture = made.CreateChild("Picture");
    picture.transform.SetLocalPosition({Pixels(pictureX), Pixels(pictureY), 0.0f});
    engine::SpriteRenderer& pictureLook = picture.AddComponent<engine::SpriteRenderer>();
    pictureLook.sortingLayerName = "Foreground";
    pictureLook.sortingOrder = 1;
    bubble = &made;
    return pictureLook;
}

} // namespace

ActiveQuestIndicador& AddFeelingsBubble(engine::Object& holder) {
    engine::Object* bubble = nullptr;
    engine::SpriteRenderer& picture =
        AddBubble(holder, "EmotionsBubble", "Bubble.Quick", bubble, -7.0f, 13.0f);
    ActiveQuestIndicador& feelings = bubble->AddComponent<ActiveQuestIndicador>();
    feelings.picture = engine::Ref<engine::SpriteRenderer>(&picture);
    // The bubble's second child: the item a tutorial shows, beside the main icon.
    engine::Object& reaction = bubble->CreateChild("Reaction");
    // Takes the main picture's own offset of (-7, 13) pixels, so the two share one spot and order
    // 2 draws the reaction over the icon, which has order 1.
    reaction.transform.SetLocalPosition(picture.GetObject().transform.LocalPosition());
    engine::SpriteRenderer& reactionLook = reaction.AddComponent<engine::SpriteRenderer>();
    reactionLook.sortingLayerName = "Foreground";
    reactionLook.sortingOrder = 2;
    feelings.reactionContainer = engine::Ref<engine::SpriteRenderer>(&reactionLook);
    // Its nod at a request still unmet: a short move to the place the bubble sets for it.
    TweenUtilities& nod = bubble->AddComponent<TweenUtilities>();
    // `move` refers to the entry inside the tween list, so fill it in before adding another tween,
    // which could move the entries.
    TweenSettings& move = nod.tweens.emplace_back();
    move.tweenType = TweenType::Position;
    move.initialValue = bubble->transform.LocalPosition();
    // Start and end are both (0, 1.2, 0) here, so the nod moves nothing until another end value is
    // set.
    move.endValue = move.initialValue;
    move.tweenDuration = 0.25f;
    move.ease = engine::Ease::OutBack;
    feelings.tweenItem = engine::Ref<TweenUtilities>(&nod);
    // The picture lines' own bubble beside it; outside the holder, which the talk hides while
    // they are read.
    engine::Object& owner = holder.Parent() ? *holder.Parent() : holder;
    // A holder without a parent takes the line bubble and the sparks itself, and hiding it then
    // hides them too.
    engine::Object* lines = nullptr;
    engine::SpriteRenderer& linePicture =
        AddBubble(owner, "PictureLineBubble", "Bubble.Talk", lines, -10.0f, 16.0f);
    // Replaces the height AddBubble gave. It counts from the owner, so an offset of the holder is
    // not included.
    lines->transform.SetLocalPosition({0.0f, BubbleHeight + 0.15f, 0.0f});
    // This bubble is no child of the feelings bubble, so deactivating that one below would not
    // hide it.
    lines->SetActive(false);
    feelings.dialogueContainer = engine::Ref<engine::Object>(lines);
    feelings.dialogueImage = engine::Ref<engine::SpriteRenderer>(&linePicture);
    // A burst of happy sparks over the head when a quest is done; beside the holder too, or the
    // thanks that hide it would put them out.
    engine::Object& sparks = owner.CreateChild("HappyParticles");
    sparks.transform.SetLocalPosition({0.0f, BubbleHeight, 0.0f});
    engine::ParticleSystem& burst = sparks.AddComponent<engine::ParticleSystem>();
    // 0.6 seconds at 30 a second gives about 18 sparks. Each lives 0.8 seconds, so the last fades
    // about 1.4 seconds after the burst is played.
    burst.duration = 0.6f;
    burst.looping = false;
    burst.playOnAwake = false;
    burst.startLifetime = 0.8f;
    burst.startSize = 0.12f;
    burst.startSpeed = 1.2f;
    burst.rateOverTime = 30.0f;
    burst.startColor = engine::Color{1.0f, 0.85f, 0.3f, 1.0f};
    feelings.happyParticule = engine::Ref<engine::ParticleSystem>(&burst);
    // Deactivates just the bubble and leaves the holder active, so a speech bubble under the same
    // holder can still show.
    bubble->SetActive(false);
    return feelings;
}

DialogController& AddSpeechBubble(engine::Object& villager, engine::Object& holder) {
    engine::Object* bubble = nullptr;
    engine::SpriteRenderer& said = AddBubble(holder, "SpeechBubble", "Bubble.Talk", bubble, -10.0f, 16.0f);
    bubble->SetActive(false);
    // Standing on the villager, the controller stays active while the bubble it refers to is
    // hidden.
    DialogController& speech = villager.AddComponent<DialogController>();
    speech.dialogue = engine::Ref<engine::Object>(bubble);
    speech.speakerDialog = engine::Ref<engine::SpriteRenderer>(&said);
    speech.gameData = engine::Resources::Load<GameData>(GameDataPath);
    return speech;
}

engine::SpriteRenderer& AddBubblePart(engine::Object& parent, const std::string& name, const char* art,
                                      engine::Vector2 at, int order) {
    engine::Object& part = parent.CreateChild(name);
    part.transform.SetLocalPosition({at.x, at.y, 0.0f});
    engine::SpriteRenderer& look = part.AddComponent<engine::SpriteRenderer>();
    // A null `art` leaves the sprite unset, for pictures that are chosen when something is said.
    if (art) look.sprite = art::Art(art);
    look.sortingLayerName = "Foreground";
    look.sortingOrder = order;
    // The object stays active and the renderer alone is off, so switching on a bubble does not
    // switch on its picture: each needs its own call.
    look.SetEnabled(false);
    return look;
}

engine::Object& AddTalkBubbles(engine::Object& villager, NPC_DialogsSystem& dialog, float height) {
    engine::Object& bubbles = villager.CreateChild("Bubbles");
    bubbles.transform.SetLocalPosition({0.0f, height, 0.0f});
    dialog.mainDialogTransform = engine::Ref<engine::Object>(&bubbles);
    // Both bubbles sit at the holder's origin with order 0, so they are meant to show one at a
    // time. Their pictures are children, and moving the holder carries everything along.
    engine::SpriteRenderer& talk = AddBubblePart(bubbles, "TalkBubble", "Bubble.Talk", {}, 0);
    dialog.conversationGlobeRenderer = engine::Ref<engine::SpriteRenderer>(&talk);
    dialog.ConversationGraphicRenderer = engine::Ref<engine::SpriteRenderer>(
        &AddBubblePart(talk.GetObject(), "Picture", nullptr, {Pixels(-10.0f), Pixels(16.0f)}, 1));
    engine::SpriteRenderer& quick = AddBubblePart(bubbles, "QuickBubble", "Bubble.Quick", {}, 0);
    dialog.quickGlobeRenderer = engine::Ref<engine::SpriteRenderer>(&quick);
    dialog.quickGraphicRenderer = engine::Ref<engine::SpriteRenderer>(
        &AddBubblePart(quick.GetObject(), "Picture", nullptr, {Pixels(-7.0f), Pixels(13.0f)}, 1));
    return bubbles;
}

ActiveQuestIndicador& AddEmotionsBubble(engine::Object& villager) {
    // The new child has the villager as its parent, so the picture lines and the sparks land
    // directly on the villager and stay visible when "Bubbles" is hidden.
    ActiveQuestIndicador& feelings = AddFeelingsBubble(villager.CreateChild("Bubbles"));
    feelings.happyExpretion = art::Art("Emotion.Happy");
    feelings.sadExpretion = art::Art("Emotion.Sad");
    feelings.scareExpretion = art::Art("Emotion.Scared");
    feelings.coinsExpretion = art::Art("Item.Coins");
    feelings.bankExpretion = feelings.coinsExpretion;
    feelings.alertExpretion = art::Art(art::QuestMarkArt);
    feelings.thinkingExpretion = art::Art(art::ThinkingMarkArt);
    // These six have no art of their own and borrow the thinking mark, so choosing one still shows
    // a picture. The loop has to follow the line that loads that mark.
    for (auto* icon : {&feelings.bookExpretion, &feelings.questionExpretion, &feelings.readExpretion,
                       &feelings.serioursExpretion, &feelings.starExpretion, &feelings.starSilverExpretion})
        *icon = feelings.thinkingExpretion;
    return feelings;
}

} // namespace content
