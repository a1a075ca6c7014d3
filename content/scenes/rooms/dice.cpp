/*
 * Builds the dice puzzle room: a die to push, a coloured switch, a caged reward and a plate that
 * brings the die back. One helper assembles the die, with an animator whose trigger names spell
 * out the colour change, and another the switch. The scene builder keeps the room object inactive
 * while it hands the controller its references, and turns it on last. After that, events carry the
 * control: the switch has the puzzle saved as completed and the item activated, and the plate asks
 * the controller for a reset by the die's index.
 */
#include "content/kit/PushRooms.h"

// The dice room.
namespace content::pushrooms {

namespace {

// A die's faces: one state per colour, reached by every trigger that ends on it; "Restart" goes
// back to the colour the die starts with, as a reset puts it.
std::shared_ptr<engine::AnimatorController> DiceFaces(DiceColors start) {
    using Mode = engine::AnimatorConditionMode;
    auto faces = std::make_shared<engine::AnimatorController>();
    faces->name = std::string("Dice.") + DiceRules::Name(start);
    const DiceColors colours[3] = {DiceColors::Red, DiceColors::Blue, DiceColors::Green};
    // Each state holds a single sprite, so entering the state is what changes the face. The
    // transitions and the default state below must use the same names.
    for (DiceColors to : colours)
        faces->AddState(DiceRules::Name(to), 1.0f, true).sprites = {
            engine::SpriteTrack::Evenly({art::Art(std::string("Dice.") + DiceRules::Name(to))})};
    // Three colours give 3 x 2 = 6 changes, with four directions each, so 24 triggers. Whatever
    // fires one has to spell it in the same order: from, "To", to, direction.
    for (DiceColors from : colours)
        for (DiceColors to : colours) {
            if (from == to) continue;
            for (const char* suffix : {"RIGHT", "LEFT", "UP", "DOWN"}) {
                const std::string trigger =
                    std::string(DiceRules::Name(from)) + "To" + DiceRules::Name(to) + suffix;
                faces->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
                // The transition leaves from any state, so the trigger alone decides the face; its
                // "from" part is not checked against the state showing.
                faces->AddAnyStateTransition(DiceRules::Name(to))
                    .conditions.push_back({trigger, Mode::If, 0.0f});
            }
        }
    faces->AddParameter("Restart", engine::AnimatorParameterType::Trigger);
    faces->AddAnyStateTransition(DiceRules::Name(start)).conditions.push_back({"Restart", Mode::If, 0.0f});
    faces->defaultState = DiceRules::Name(start);
    return faces;
}

engine::Object& AddDie(engine::Scene& scene, const std::string& name, engine::Vector3 at, DiceColors colour) {
    engine::Object& die = scene.CreateObject(name);
    die.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(die, std::string("Dice.") + DiceRules::Name(colour), 0.75f);
    engine::Animator& animator = die.AddComponent<engine::Animator>();
    // The same colour goes into the first sprite, the controller's default state and
    // currentDiceColor below. If they differed, the face shown would not be the colour the die
    // counts as.
    animator.controller = DiceFaces(colour);
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    engine::Rigidbody2D& body = die.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The solid body and the push area keep clear of the four probes' starting points.
    engine::BoxCollider2D& solid = die.AddComponent<engine::BoxCollider2D>();
    // At scale 1 the solid box spans x -0.45 to 0.45 and y -0.45 to -0.05. The push area reaches
    // 0.05 further at the sides and 0.04 further above and below, so a body pressed against the
    // die already overlaps it.
    solid.size = {0.9f, 0.4f};
    solid.offset = {0.0f, -0.25f};
    engine::BoxCollider2D& area = die.AddComponent<engine::BoxCollider2D>();
    area.size = {1.0f, 0.48f};
    area.offset = {0.0f, -0.25f};
    area.isTrigger = true;
    die.AddComponent<RotatingDice>().currentDiceColor = colour;
    return die;
}

SwitchDicePuzzle& AddDiceSwitch(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                DiceColors colour) {
    engine::Object& plate = scene.CreateObject(name);
    plate.tag = "Switch";
    plate.transform.SetPosition(at);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(std::string("Dice.Switch.") + DiceRules::Name(colour));
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {0.4f, 0.4f};
    area.isTrigger = true;
    SwitchDicePuzzle& button = plate.AddComponent<SwitchDicePuzzle>();
    button.colorToActivate = colour;
    return button;
}

} // namespace

void BuildDicePuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, DicePuzzleScene, engine::Color(0.04f, 0.04f, 0.06f, 1.0f));
    art::BuildGround(scene, Hall(32));
    AddHallLight(scene, {0.6f, 0.6f, 0.66f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("DicePuzzleRoom");
    // Off until the end of the function, so that the controller's fields and the listeners are in
    // place before the room starts.
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, DicePuzzleRoomIndex, "DicePuzzle");
    DicePuzzleController& room = roomObject.AddComponent<DicePuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.humoParticulas = SmokeTemplate;
    const RewardCage parts = AddRecordedReward(scene, save, {0.0f, 3.6f, 0.0f}, DicePuzzleRewardItemId);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    room.item = engine::Ref<engine::Object>(&parts.item);
    room.coin = engine::Ref<engine::Object>(&parts.coin);

    // A blue die: tipped north it shows green, then tipped east it shows red, on the red switch.
    engine::Object& die = AddDie(scene, "BlueDie", {0.0f, -2.6f, 0.0f}, DiceColors::Blue);
    // First in the list, hence index 0, which the reset plate passes to ResetDice.
    room.dices.emplace_back(&die);
    // The switch lies 1.16 east and 1.16 north of the die's start (-2.6 + 1.16 = -1.44), one tip
    // each way. Move the die or the switch alone and the two tips no longer end on it.
    SwitchDicePuzzle& red = AddDiceSwitch(scene, "RedSwitch", {1.16f, -1.44f, 0.0f}, DiceColors::Red);
    const engine::Ref<DicePuzzleController> roomRef(&room);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    // The listener keeps Refs by value, as it runs after this function has returned. Each is
    // tested on its own, so the completion is still saved if the controller has gone.
    red.eventWhenActivated.AddListener([roomRef, saveRef] {
        if (saveRef) saveRef->savePuzzleCompleted();
        if (roomRef) roomRef->ActivateItem();
    });
    // A die pushed astray comes back from the reset plate in the corner.
    engine::Object& reset = scene.CreateObject("DiceResetPlate");
    reset.transform.SetPosition({-7.0f, -5.0f, 0.0f});
    engine::SpriteRenderer& resetLook = reset.AddComponent<engine::SpriteRenderer>();
    resetLook.sprite = art::Art("Rabbit.Pad");
    resetLook.sortingLayerName = "Ground";
    resetLook.sortingOrder = 10;
    CollisionListener& resetArea = AddArea(reset, "ResetArea", {}, {0.8f, 0.6f});
    resetArea.SetAsTrigger(true);
    resetArea.TriggerEnter.AddListener([roomRef](engine::Collider2D&) {
        if (roomRef) roomRef->ResetDice(0);
    });
    roomObject.SetActive(true);
}

} // namespace content::pushrooms
