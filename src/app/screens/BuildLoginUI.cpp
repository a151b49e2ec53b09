#include "app/screens/Builders.h"
#include "app/screens/MenuBackground.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/Spin.h"
#include "screens/online/LoginUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/UIManager.h"

namespace app {

using namespace kit;
namespace sp = engine::sprites;
using colors::kMenuDim;
using colors::kMenuPill;
using colors::kMenuInk;

// The login choice: what logging in gives, the two ways in, and the loading panel over them.
GameObject* BuildLoginUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  constexpr Vec2 kSize{600, 700};
  GameObject* screen = ScreenObject(scene, parent, UIManager::kLoginUI);
  auto* login = screen->AddComponent<LoginUI>();
  AddMenuBackground(screen);
  GameObject* panel = MenuPopup(screen, kSize, "login", "LoginUI.Exit", On(*login, &LoginUI::Exit));
  login->closeBtn = panel->Find("CloseBtn");
  PictureNode(panel, "Icon", sp::Icon("trophy"), {0, 185}, {128, 128});
  Caption(panel, "Info", "loginInfo", {0, 55}, {520, 110}, 34, kMenuInk);
  CaptionButton(panel, "GameServicesBtn", "button/green", {0, -75}, {470, 104}, "gameServicesLogin",
                "LoginUI.GameServices", On(*login, &LoginUI::GameServices), "play");
  CaptionButton(panel, "GuestBtn", "button/blue", {0, -200}, {470, 104}, "guestLogin", "LoginUI.Guest",
                On(*login, &LoginUI::Guest), "home");
  Caption(panel, "GuestInfo", "guestInfo", {0, -290}, {500, 40}, 24, kMenuInk);

  // While a sign-in runs, a busy arc and its caption take the buttons' place (and their touches);
  // the header and the message stay as they are.
  engine::Image* loading = PictureNode(panel, "LoadingPanel", "white", {0, -170}, {560, 320},
                                       Color::Hex(colors::kPanel), true);
  engine::Image* arc = PictureNode(loading->gameObject(), "Spinner", "particle/spinner", {0, 40}, {110, 110},
                                   Color::Hex(colors::kRibbon));
  arc->gameObject()->AddComponent<Spin>();
  arc->smoothTurn = true;
  Caption(loading->gameObject(), "Caption", "loggingIn", {0, -70}, {480, 60}, 34, kMenuInk);
  loading->gameObject()->SetActive(false);
  login->loadingPanel = loading->gameObject();
  return screen;
}

}  // namespace app
