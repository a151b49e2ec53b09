#pragma once
// The title screen, the intro cover, the settings, the login stand-in and the three item
// screens: their objects, places, pictures and labels, their references, and their buttons
// bound to the screens' operations.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class UIManager;
class TitleUI;
class SettingUI;
class IntroUI;
class LoginUI;
class ItemInfoUI;
class NumberSelectUI;
class ItemShopUI;

namespace app {

struct MenuScreens {
  TitleUI* title = nullptr;
  IntroUI* intro = nullptr;
  SettingUI* setting = nullptr;
  LoginUI* login = nullptr;
  ItemInfoUI* itemInfo = nullptr;
  NumberSelectUI* numberSelect = nullptr;
  ItemShopUI* itemShop = nullptr;
};

// Builds the screens under `canvas` (each switched off, as screens start), sets the matching
// references of `ui`, and binds the screen stack's Back actions and the links of the other
// screens to them.
MenuScreens BuildMenuScreens(engine::Scene& scene, engine::GameObject* canvas, UIManager& ui);

}  // namespace app
