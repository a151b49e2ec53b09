#pragma once
// The launcher's part of the scene: the Shooter on the launcher object, the loaded block's
// picture, label and coin marker, the next block's preview and the template of the aim dots.
namespace engine {
class GameObject;
}
class Shooter;

namespace app {

// `launcher` is the launcher's object (bottom centre of the board); `nextParent` holds the next
// block's preview (the HUD shows it when the preview is bought), or null to hang it under the
// launcher.
Shooter* BuildLauncher(engine::GameObject* launcher, engine::GameObject* nextParent);

}  // namespace app
