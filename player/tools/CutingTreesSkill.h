#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include "player/tools/GatheringToolSkill.h"
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Object;
} // namespace engine
class ItemData;
class VisualToolsBehavior;

// The axe: while the hero stands in a tree zone it sits hidden in his right hand; the use-item input
// holds him and loops the chop animation, whose swing frames hit the tree and bag its wood.
class CutingTreesSkill final : public GatheringToolSkill {
public:
    static constexpr const char* HeroKey = "chopSkill";
    static constexpr const char* ChopSound = "HitSound";
    static constexpr engine::Vector3 HandPosition{-0.028f, 0.25f, 0.0f};
    static constexpr engine::Vector3 HandRotation{0.0f, -180.0f, 25.0f};

    std::string AxeTemplate; // template of the axe held in the hand
    engine::Ref<engine::Object> AxeObject;
    std::shared_ptr<ItemData> Wood;      // village, stage, lake, forest and mountain zones
    std::shared_ptr<ItemData> WoodType2; // swamp and jungle zones
    std::shared_ptr<ItemData> WoodType3; // beach and desert zones
    engine::Ref<VisualToolsBehavior> tmpAxe;
    std::shared_ptr<engine::AudioClip> hitSound;
    bool isChopping = false;
    int totalCount = 0; // wood pieces of this run

    void StartChopping(const ItemData& item);
    void StopChopping();
    // Spawns the axe hidden in the right hand.
    void SetAxe();
    void EnableSkill() { SetAxe(); }
    void DeleteAxe();
    // Animation events of the chop clip.
    void RegisterUseAxe();
    void HitSound();

    // The wood a tree of that map zone gives; none for the tower's outside.
    std::shared_ptr<ItemData> WoodFor(Enums::MapZones zone) const;

    CutingTreesSkill() : GatheringToolSkill(HeroKey, "chopingTriggered", "chopping") {}

protected:
    void OnCreate() override;
    bool& WorkFlag() override { return isChopping; }
    void PutToolAway() override { DeleteAxe(); }
};
