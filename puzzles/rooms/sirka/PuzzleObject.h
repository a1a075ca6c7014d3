/*
 * Plain record tying one button and torch to a colour, an index and a lit flag; setting a value
 * here changes only the record and does nothing to the scene objects.
 */
#pragma once
#include "engine/core/Ref.h"
#include "puzzles/rooms/sirka/SirkaHalf.h"

class SirkaButtonController;
class SirkaTorchController;

// A button and the torch it lights, with the colour they were dealt. Built as the room starts.
class PuzzleObject {
public:
    PuzzleObject(engine::Ref<SirkaButtonController> buton, engine::Ref<SirkaTorchController> torch,
                 SirkaHalf::Colour color, int index, bool isItOn)
        : buton(buton), torch(torch), color(color), index(index), isItOn(isItOn) {}

    const engine::Ref<SirkaButtonController>& Buton() const { return buton; }
    void Buton(engine::Ref<SirkaButtonController> value) { buton = value; }
    const engine::Ref<SirkaTorchController>& Torch() const { return torch; }
    void Torch(engine::Ref<SirkaTorchController> value) { torch = value; }
    SirkaHalf::Colour Color() const { return color; }
    void Color(SirkaHalf::Colour value) { color = value; }
    int Index() const { return index; }
    void Index(int value) { index = value; }
    bool IsItOn() const { return isItOn; }
    void IsItOn(bool value) { isItOn = value; }

private:
    engine::Ref<SirkaButtonController> buton;
    engine::Ref<SirkaTorchController> torch;
    SirkaHalf::Colour color;
    // Position shared by the button and the torch in their half's two lists, not this record's
    // place in the dealt list.
    int index;
    // Copied from the SirkaHalf entry by the controller's Sync.
    bool isItOn;
};
