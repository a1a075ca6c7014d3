#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One album slot: its picture, its file and the name of what was photographed.
struct PhotoStruct {
    bool inUse = false;
    int Index = -1;
    std::shared_ptr<engine::Sprite> savedSprite;
    std::string path; // relative to the data folder
    // Set by a capture only: photos read back from disk carry none, so they cannot pay a quest.
    std::string objNameTaken;

    void SetDefaultValues() {
        inUse = false;
        Index = -1;
        savedSprite.reset();
        path.clear();
        objNameTaken.clear();
    }
    void SetNewPhoto(int index, std::shared_ptr<engine::Sprite> sprite, std::string filePath,
                     std::string objectName) {
        inUse = true;
        Index = index;
        savedSprite = std::move(sprite);
        path = std::move(filePath);
        objNameTaken = std::move(objectName);
    }
};
