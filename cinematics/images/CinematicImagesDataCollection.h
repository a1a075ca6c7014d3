#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One page of a still-picture cinematic: its picture and the key of its caption.
struct CinematicImagesDataCollection {
    std::shared_ptr<engine::Sprite> sprite;
    std::string textTranslateKey;
};
