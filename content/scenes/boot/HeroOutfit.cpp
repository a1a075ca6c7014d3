/*
 * Puts the clothing pictures and two outfit assets into the resource store, then hangs clothing
 * components on Zad, his cutscene copies and companion puppets. The hero, when he has a picture,
 * and the cutscene copies share one path: register the outfits, add the clothing record, hang hat
 * and glasses under the picture, then build the layers that follow the body's frames. Companion
 * puppets build their own layers, with torso and boots alone, and do not register the outfits
 * themselves. Layers are looked up by the sprite object the body shows, so both paths take their
 * frames from the same art library.
 */
#include "content/scenes/boot/HeroOutfit.h"
#include "activities/wardrobe/CompanionClothing.h"
#include "activities/wardrobe/OutfitFrameLayers.h"
#include "activities/wardrobe/ZadClothing.h"
#include "activities/wardrobe/ZadClothingInfo.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/OutfitLayersArt.h"
#include "content/art/PhotoWardrobeArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include <string>

namespace content {

namespace {

// Indexed by outfit number. If the count grows without a name added here, the extra entries are
// null pointers, and RegisterOutfits would copy them into outfit.name.
constexpr const char* ZadOutfitNames[art::ZadOutfitCount] = {"Everyday", "Straw hat", "Red cap",
                                                             "Woollen cap"};
constexpr const char* CompanionOutfitNames[art::CompanionOutfitCount] = {"Leaf shirt", "Red shirt"};

// Pixels above the hero's place (his body centre) where each piece sits on his picture.
constexpr float HatAbove = 21.0f;
constexpr float GlassesAbove = 13.0f;

// Art names join folder and number with a dot, while store paths use a slash: picture 2 of the
// hats is "ZadClothing/Hats.2" in the art and "ZadClothing/Hats/2" in the store.
std::string Piece(const char* folder, int n) {
    return std::string(folder) + "." + std::to_string(n);
}

void AddFolder(engine::ResourceStore& store, const char* folder, int count) {
    for (int n = 0; n < count; ++n) {
        const std::string path = std::string(folder) + "/" + std::to_string(n);
        // A path that already loads is left alone, so a picture stored earlier under the same path
        // wins over the drawn one.
        if (!store.Load<engine::Sprite>(path)) store.Add(path, art::Art(Piece(folder, n)));
    }
}

// Hangs one empty renderer under the picture. `above` is in pixels and is divided by PixelsPerUnit
// to become a local height. The orders in use here are 1 for the frame layers, 2 for the glasses
// and 3 for the hat, so the hat covers the glasses and both cover the clothes.
engine::SpriteRenderer& AddPiece(engine::Object& visual, const char* name, float above, int order) {
    engine::Object& piece = visual.CreateChild(name);
    piece.transform.SetLocalPosition({0.0f, above / art::PixelsPerUnit, 0.0f});
    engine::SpriteRenderer& look = piece.AddComponent<engine::SpriteRenderer>();
    look.sortingOrder = order;
    return look;
}

// Each frame of Zad's body with its layer per shirt, boots and eyes choice.
void AddFrameLayers(engine::Object& visual, engine::SpriteRenderer& body, ZadClothing& clothes) {
    OutfitFrameLayers& layers = visual.AddComponent<OutfitFrameLayers>();
    layers.body = engine::Ref<engine::SpriteRenderer>(&body);
    layers.clothing = engine::Ref<ZadClothing>(&clothes);
    // These two arrays are indexed by kind, and the same number is compared with Torso and Boots
    // below, so their order must follow the kinds of OutfitFrameLayers. Whatever is neither torso
    // nor boots is treated as eyes.
    const char* parts[OutfitFrameLayers::KindCount] = {art::ZadTorsoLayer, art::ZadBootsLayer,
                                                       art::ZadEyesLayer};
    const int counts[OutfitFrameLayers::KindCount] = {art::ZadOutfitCount, art::ZadOutfitCount,
                                                      art::ZadEyeCount};
    for (int kind = 0; kind < OutfitFrameLayers::KindCount; ++kind) {
        layers.layers[kind] = engine::Ref<engine::SpriteRenderer>(
            &AddPiece(visual, (std::string("Outfit") + parts[kind]).c_str(), 0.0f, 1));
        for (const art::HeroClip& clip : art::HeroClips)
            for (art::Facing facing : art::AllFacings)
                for (int i = 0; i < clip.frames; ++i) {
                    const std::string frame = art::FrameName(art::HeroName, clip.name, facing, i);
                    // Slot 0 stays null because the loop starts at 1: choice 0 adds no layer and
                    // the body's own drawing shows. With a count of 4 the slots are null, 1, 2 and
                    // 3.
                    std::vector<std::shared_ptr<engine::Sprite>> choices(
                        static_cast<std::size_t>(counts[kind]));
                    for (int n = 1; n < counts[kind]; ++n)
                        choices[static_cast<std::size_t>(n)] =
                            art::ArtLibrary::Shared().Find(art::HeroLayerName(parts[kind], n, frame));
                    // The key is the address of the frame's sprite, not its name, so a lookup
                    // matches when the body shows this very object from the art library; an equal
                    // copy would find no layers.
                    layers.frames[kind].emplace(art::Art(frame).get(), std::move(choices));
                }
        // Unlike the frame layers, these lists start with a real picture at 0. Entry n holds the
        // same pictures that outfit n carries in the asset, with front and back for the torso and
        // a single one for boots and eyes. Keep the folders in step with RegisterOutfits.
        for (int n = 0; n < counts[kind]; ++n) {
            if (kind == OutfitFrameLayers::Torso)
                layers.choices[kind].push_back(
                    {art::Art(Piece("ZadClothing/Torso", n)), art::Art(Piece("ZadClothing/Torso_Back", n))});
            else if (kind == OutfitFrameLayers::Boots)
                layers.choices[kind].push_back({art::Art(Piece("ZadClothing/Boots", n))});
            else
                layers.choices[kind].push_back({art::Art(Piece("ZadClothing/Eyes", n))});
        }
    }
}

// The outfit on a figure of Zad whose picture is `body` on `visual`: the hat and the glasses over
// it, the shirt, boots and eyes as layers of its frames.
ZadClothing& DressFigure(engine::Object& figure, engine::Object& visual, engine::SpriteRenderer& body,
                         Movement* mover) {
    // Has to come before the Load below, which reads the asset this call stores. It is cheap to
    // repeat for each dressed figure, since it returns at once when the asset is there.
    RegisterOutfits(figure.GetRuntime().GetResources());
    ZadClothing& clothes = figure.AddComponent<ZadClothing>();
    clothes.zadClothingInfo = figure.GetRuntime().GetResources().Load<ZadClothingInfo>(ZadOutfitsPath);
    clothes.movementToCheck = engine::Ref<Movement>(mover);
    // The pieces hang under his picture, so they turn with him.
    engine::SpriteRenderer& hat = AddPiece(visual, "OutfitHat", HatAbove, 3);
    // Despite its name, zadTail receives the hat's renderer here, and zadExtra below receives the
    // glasses'.
    clothes.zadTail = engine::Ref<engine::SpriteRenderer>(&hat);
    // The hat and the glasses start switched off, as their renderers have no sprite yet.
    hat.GetObject().SetActive(false);
    engine::SpriteRenderer& glasses = AddPiece(visual, "OutfitGlasses", GlassesAbove, 2);
    clothes.zadExtra = engine::Ref<engine::SpriteRenderer>(&glasses);
    glasses.GetObject().SetActive(false);
    AddFrameLayers(visual, body, clothes);
    return clothes;
}

} // namespace

void RegisterOutfits(engine::ResourceStore& store) {
    // Both assets are stored in the same call, so finding Zad's stands for the companion's as
    // well. A new asset added below is covered by this one check too.
    if (store.Load<ZadClothingInfo>(ZadOutfitsPath)) return;
    for (const char* folder : {"ZadClothing/Torso", "ZadClothing/Torso_Back", "ZadClothing/Hats",
                               "ZadClothing/Hats_Back", "ZadClothing/Boots", "ZadClothing/Glasses"})
        AddFolder(store, folder, art::ZadOutfitCount);
    // Eyes have their own count and no field in OutfitData: they are a separate choice, not part
    // of an outfit.
    AddFolder(store, "ZadClothing/Eyes", art::ZadEyeCount);
    for (const char* folder :
         {"CompanionClothing/Torso", "CompanionClothing/Boots", "CompanionClothing/Glasses"})
        AddFolder(store, folder, art::CompanionOutfitCount);

    auto zad = std::make_shared<ZadClothingInfo>();
    for (int n = 0; n < art::ZadOutfitCount; ++n) {
        OutfitData outfit;
        outfit.name = ZadOutfitNames[n];
        outfit.index = n;
        outfit.torsoSprite = art::Art(Piece("ZadClothing/Torso", n));
        outfit.torsoBackSprite = art::Art(Piece("ZadClothing/Torso_Back", n));
        outfit.bootSprite = art::Art(Piece("ZadClothing/Boots", n));
        outfit.hatSprite = art::Art(Piece("ZadClothing/Hats", n));
        outfit.hatBackSprite = art::Art(Piece("ZadClothing/Hats_Back", n));
        outfit.extraSprite = art::Art(Piece("ZadClothing/Glasses", n));
        zad->zadOutfits.push_back(std::move(outfit));
    }
    store.Add(ZadOutfitsPath, zad);
    // The companion uses the same asset type, so his outfits also go in zadOutfits. Hat and back
    // pictures are left unset for him.
    auto companion = std::make_shared<ZadClothingInfo>();
    for (int n = 0; n < art::CompanionOutfitCount; ++n) {
        OutfitData outfit;
        outfit.name = CompanionOutfitNames[n];
        outfit.index = n;
        // True for outfit 0 and false for the rest, so the companion starts with one shirt open.
        // Zad's outfits above keep whatever default OutfitData gives.
        outfit.isUnlocked = n == 0;
        outfit.torsoSprite = art::Art(Piece("CompanionClothing/Torso", n));
        outfit.bootSprite = art::Art(Piece("CompanionClothing/Boots", n));
        outfit.extraSprite = art::Art(Piece("CompanionClothing/Glasses", n));
        companion->zadOutfits.push_back(std::move(outfit));
    }
    store.Add(CompanionOutfitsPath, companion);
}

void DressHero(engine::Object& heroObject, PlayerController& hero) {
    engine::Object* visual = hero.movement ? hero.movement->visualContainer.Get() : nullptr;
    engine::SpriteRenderer* body = visual ? visual->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Without a picture there is nothing to hang pieces on, but the hero still gets a clothing
    // record with its asset, so clothingSystem is set on both paths.
    if (!body) {
        RegisterOutfits(heroObject.GetRuntime().GetResources());
        ZadClothing& clothes = heroObject.AddComponent<ZadClothing>();
        clothes.zadClothingInfo =
            heroObject.GetRuntime().GetResources().Load<ZadClothingInfo>(ZadOutfitsPath);
        hero.clothingSystem = engine::Ref<ZadClothing>(&clothes);
        return;
    }
    hero.clothingSystem =
        engine::Ref<ZadClothing>(&DressFigure(heroObject, *visual, *body, hero.movement.Get()));
}

ZadClothing& DressCutsceneZad(engine::Object& figure, engine::Object& visual, Movement* mover) {
    engine::SpriteRenderer* body = visual.GetComponent<engine::SpriteRenderer>();
    // A figure with no renderer gets an empty one, because the frame layers need a body to follow.
    if (!body) body = &visual.AddComponent<engine::SpriteRenderer>();
    ZadClothing& clothes = DressFigure(figure, visual, *body, mover);
    clothes.isCinematicZad = true;
    return clothes;
}

void DressCompanionPuppet(engine::Object& puppet) {
    // Added before the checks, so a puppet without a renderer or a first picture still has its
    // clothing record, only no layers.
    CompanionClothing& clothes = puppet.AddComponent<CompanionClothing>();
    engine::SpriteRenderer* body = puppet.GetComponent<engine::SpriteRenderer>();
    if (!body || !body->sprite) return;
    // The puppet's first frame names whose frames it shows: "<who>.<clip>.<facing>.<index>".
    const std::string& first = body->sprite->name;
    // Everything before the first dot: "Someone.Walk.Down.0" gives "Someone". A name without a dot
    // is taken whole, as find then returns npos.
    const std::string who = first.substr(0, first.find('.'));
    OutfitFrameLayers& layers = puppet.AddComponent<OutfitFrameLayers>();
    layers.body = engine::Ref<engine::SpriteRenderer>(body);
    layers.companionClothing = engine::Ref<CompanionClothing>(&clothes);
    // Kinds 0 and 1 are filled and the eyes kind is left empty, so these two must stay in the same
    // order as in AddFrameLayers.
    const char* parts[2] = {art::ZadTorsoLayer, art::ZadBootsLayer};
    const char* folders[2] = {"CompanionClothing/Torso", "CompanionClothing/Boots"};
    for (int kind = 0; kind < 2; ++kind) {
        layers.layers[kind] = engine::Ref<engine::SpriteRenderer>(
            &AddPiece(puppet, (std::string("Outfit") + parts[kind]).c_str(), 0.0f, 1));
        for (const art::CompanionClipFrames& clip : art::CompanionClips())
            for (art::Facing facing : art::AllFacings)
                for (int i = 0; i < clip.frames; ++i) {
                    const std::string frame = art::FrameName(who, clip.name, facing, i);
                    const std::shared_ptr<engine::Sprite> own = art::ArtLibrary::Shared().Find(frame);
                    // The clip list is shared by the companions, so a frame name may have no
                    // picture for this one. Such a frame is skipped, as there would be no sprite
                    // to use as its key.
                    if (!own) continue;
                    // As for Zad, slot 0 stays null and the puppet's own drawing shows. With a
                    // count of 2 the slots are null and layer 1.
                    std::vector<std::shared_ptr<engine::Sprite>> choices(art::CompanionOutfitCount);
                    for (int n = 1; n < art::CompanionOutfitCount; ++n)
                        choices[static_cast<std::size_t>(n)] =
                            art::ArtLibrary::Shared().Find(art::CompanionLayerName(parts[kind], n, frame));
                    layers.frames[kind].emplace(own.get(), std::move(choices));
                }
        for (int n = 0; n < art::CompanionOutfitCount; ++n)
            layers.choices[kind].push_back({art::Art(Piece(folders[kind], n))});
    }
}

} // namespace content
