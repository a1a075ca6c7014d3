#pragma once

namespace engine {
class Object;
}
class GameController;
class PhotoCameraSkill;
class WindowsController;

namespace content {

// The photo camera's window on the hub's canvas: the two options, the counter, the keep-or-discard
// question after a shot, the album with its erase question, and the photo quests. Registers the
// viewfinder the camera spawns.
void AddPhotoWindow(engine::Object& canvas, WindowsController& stack, GameController& hub);
// The hero's camera: the viewfinder it spawns and the live view it renders into.
void EquipPhotoCamera(PhotoCameraSkill& photo);

} // namespace content
