// Draws one menu screen offscreen: menu_shots LANG SCREEN OUT.png, with LANG en or ko and SCREEN
// one of title, intro, settings, login, shop, info, number. Not part of the build; after a build
// in build/ it is compiled by hand:
//   g++ -std=c++20 -I src $(pkg-config --cflags sdl2) docs/title-shots/tool/menu_shots.cpp -o menu_shots \
//     -Wl,--start-group build/src/desktop/libvorrel_desktop.a build/src/libvorrel_*.a -Wl,--end-group \
//     $(pkg-config --libs sdl2 SDL2_ttf SDL2_image) -lssl -lcrypto -lcsv -lsqlite3
//   SDL_VIDEODRIVER=dummy ./menu_shots ko title title-ko.png
#include <cstdio>
#include <string>

#include "app/screens/ScreenTable.h"
#include "data/GameDataManager.h"
#include "desktop/Offscreen.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "platform/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/LoginUI.h"
#include "screens/NumberSelectUI.h"
#include "screens/SettingUI.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/GameSettingManager.h"
#include "services/LanguageManager.h"
#include "services/SequenceManager.h"
#include <SDL.h>

// Builds the managers and menu screens in a headless scene, boots it, brings up the wanted screen
// mostly through the screens' own methods, and draws the result once. Changes to a screen have to
// come after Boot and before the last ticks.
int main(int argc, char** argv) {
  const std::string lang = argv[1];
  const std::string which = argv[2];
  const std::string out = argv[3];
  // Zero starts no SDL subsystem; the picture is drawn offscreen and needs no window.
  SDL_Init(0);
  engine::HeadlessRunner runner(nullptr, 540, 960);
  engine::Scene& scene = runner.scene();
  // Set before any manager is added, so whatever reads the device language during start-up finds
  // LANG.
  scene.device().language = lang;
  auto* managers = scene.CreateObject("Managers");
  managers->AddComponent<LanguageManager>();
  managers->AddComponent<GameDataManager>();
  managers->AddComponent<GameSettingManager>();
  managers->AddComponent<SequenceManager>();
  auto* backend = managers->AddComponent<BackendManager>();
  managers->AddComponent<AdManager>();
  auto* canvas = scene.CreateObject("Canvas");
  canvas->transform().StretchToParent();
  auto* ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
  for (const app::ScreenEntry& entry : app::ScreenTable()) {
    const ScreenId id = entry.id;
    // Entries without a build function are skipped, and of the rest only the screens these
    // pictures need are made.
    if (entry.build && (id == ScreenId::Title || id == ScreenId::Setting || id == ScreenId::ItemInfo ||
                        id == ScreenId::NumberSelect || id == ScreenId::ItemShop || id == ScreenId::Login ||
                        id == ScreenId::Intro))
      ui->SetScreen(id, entry.build(scene, canvas));
  }
  app::BindScreenStack(*ui);
  struct {
    TitleUI* title;
    SettingUI* setting;
    ItemShopUI* itemShop;
    ItemInfoUI* itemInfo;
    NumberSelectUI* numberSelect;
  } s;
  runner.Boot();
  runner.Tick();
  // Read only after Boot and a first tick, when the screens have been through their start-up.
  s = {TitleUI::Instance, SettingUI::Instance, ItemShopUI::Instance, ItemInfoUI::Instance, NumberSelectUI::Instance};
  // A fixed rank, so the picture does not depend on a backend's answer.
  backend->myRank = 12;
  // The starting point for every picture is the title with the intro hidden. "title" therefore
  // needs no branch of its own, and an unknown SCREEN gives the title as well.
  UIExtension::DeactivateUI(ui->introUI);
  s.title->Init();
  if (which == "intro") UIExtension::ActivateUI(ui->introUI);
  if (which == "settings") {
    s.title->Setting();
    s.setting->Bgm();
  }
  if (which == "login") {
    // Set before Rank() is called, so that the call finds the player offline.
    backend->loginState = LoginStates::OffLine;
    s.title->Rank();
  }
  if (which == "shop" || which == "info" || which == "number") {
    UIExtension::DeactivateUI(ui->titleUI);
  }
  if (which == "shop") {
    UIExtension::ActivateUI(ui->itemShopUI);
    s.itemShop->Init();
  }
  // "number" passes through this block too: it shows the item info screen in its number form, and
  // the block below then puts the number choice on top.
  if (which == "info" || which == "number") {
    UIExtension::ActivateUI(ui->itemInfoUI);
    if (which == "info") s.itemInfo->HammerSet(); else s.itemInfo->NumberSet();
  }
  if (which == "number") {
    UIExtension::ActivateUI(ui->numberSelectUI);
    s.numberSelect->transform().SetAnchoredPosition({0, -100});
    s.numberSelect->selectImg->transform().SetAnchoredPosition({0, 130});
    for (int i = 0; i < 4; ++i) {
      // The four buttons show levels 5 to 8, and 2 << level gives their numbers: 64, 128, 256 and
      // 512.
      int level = 5 + i;
      s.numberSelect->changeBtn[i]->GetComponent<engine::Image>()->sprite = "hex/" + std::to_string(level);
      s.numberSelect->changeBtn[i]->children().front()->GetComponent<engine::Text>()->text = std::to_string(2 << level);
    }
  }
  // Lets the changes above pass through three more frames before the scene is drawn.
  runner.Tick(3);
  desktop::Offscreen off(540, 960);
  off.Draw(scene);
  return off.SavePng(out) ? 0 : 1;
}
