// The item screens: the item's info panel, the number choice and the item shop.
#include <string>

#include "app/screens/Builders.h"
#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/NumberSelectUI.h"
#include "screens/UIManager.h"
#include "services/BlockPalette.h"
#include "services/TmpLocalization.h"

namespace app {
namespace {

using namespace kit;
namespace sp = engine::sprites;
using colors::kMenuInk;
using colors::kMenuPill;
constexpr Color kWhite = Color::White();

// A part of the screen that is not a pop-up: switched off, of `size` at `pos`.
GameObject* Panel(engine::Scene& scene, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* screen = scene.CreateObject(name, parent);
  screen->transform().SetAnchoredPosition(pos);
  screen->transform().SetSizeDelta(size);
  // Callers add the component and its children to the object after this, so the screen stays
  // hidden while it is put together.
  screen->SetActive(false);
  return screen;
}

// One item's row of the shop: picture, name, count, the three offers and the free one. The
// offers' handler is `buyHandler` with the count it buys.
struct ShopRow {
  const char* name;
  float y;
  const char* icon;
  const char* key;
  // A plain function pointer, so the price function has to be a static member of ItemShopUI; it
  // takes a count and returns the price of that many.
  int (*price)(int);
  const char* buyHandler;
  void (ItemShopUI::*buy)(int);
  const char* freeHandler;
  Action free;
  // Pointers to fields of ItemShopUI: they let one builder fill hammerTxt for one row and
  // numberTxt for the other, and likewise the two free buttons.
  engine::Text* ItemShopUI::*count;
  GameObject* ItemShopUI::*freeButton;
};

void BuildShopRow(GameObject* panel, ItemShopUI* shop, const ShopRow& r) {
  GameObject* row = PictureNode(panel, r.name, "panel/small", {0, r.y}, {600, 330}, Color::Hex(colors::kInset))
                        ->gameObject();
  PictureNode(row, "Icon", sp::Icon(r.icon), {-220, 80}, {110, 110});
  // Both rows' names fit their box at one size, in both languages.
  Caption(row, "Name", r.key, {-28, 100}, {264, 52}, 28, kMenuInk);
  shop->*r.count = Label(row, "Count", {-28, 50}, {264, 50}, 34, kMenuInk);
  (shop->*r.count)->SetText("0");
  GameObject* free = ButtonNode(row, "Free", "button/purple", {200, 80}, {170, 110}, r.freeHandler, r.free)->gameObject();
  PictureNode(free, "Icon", sp::Icon("ad"), {-42, 4}, {58, 58});
  Caption(free, "Caption", "free", {28, 4}, {90, 50}, 30, kWhite, 2);
  shop->*r.freeButton = free;
  const int counts[] = {1, 3, 10};
  for (int i = 0; i < 3; ++i) {
    const int n = counts[i];
    GameObject* offer = ButtonNode(row, "Buy" + std::to_string(n), "button/green", {-190.0f + 190 * i, -80},
                                   {176, 130}, r.buyHandler, On(*shop, r.buy, n), n)
                            ->gameObject();
    Label(offer, "Count", {0, 28}, {150, 50}, 36, kWhite, 2)->SetText("x" + std::to_string(n));
    // The coin and its price centred as one, a fifth of the coin apart (digits are about 0.7 em
    // wide in the game's font), so "1500" no longer runs into the coin.
    const std::string price = std::to_string(r.price(n));
    constexpr float kCoin = 40, kGap = 8, kPx = 30;
    const float width = kCoin + kGap + 0.7f * kPx * static_cast<float>(price.size());
    const float coinX = -width / 2 + kCoin / 2;
    PictureNode(offer, "Coin", sp::Icon("coin"), {coinX, -26}, {kCoin, kCoin});
    engine::Text* label = Label(offer, "Price", {coinX + kCoin / 2 + kGap + 55, -26}, {110, 44}, kPx, kWhite, 2);
    label->alignment = engine::TextAlign::Left;
    label->SetText(price);
  }
}

}  // namespace

GameObject* BuildItemInfoUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  // Over the HUD's top strip down to below the score, which it hides whole rather than cut in
  // two, and clear of the board's top row: the player picks a block on it. Hung from the top
  // edge as the HUD is.
  constexpr Vec2 kSize{704, 176};
  GameObject* screen = Anchored(parent, UIManager::kItemInfoUI, {0.5f, 1}, {0, -6}, kSize);
  screen->SetActive(false);
  auto* info = screen->AddComponent<ItemInfoUI>();
  PanelPicture(Make(screen, "Panel", {}, kSize));
  info->iconImg = PictureNode(screen, "Icon", sp::Icon("hammer"), {-248, 0}, {104, 104});
  info->iconImgs = {sp::Icon("hammer"), sp::Icon("changer")};
  info->nameTmp = LocalisationOf(Caption(screen, "Name", "colorHammer", {40, 38}, {440, 48}, 34, kMenuInk));
  info->nameTmp->change = true;
  info->infoTmp = LocalisationOf(Caption(screen, "Info", "hammerInfo", {40, -26}, {460, 72}, 24, kMenuInk));
  info->infoTmp->change = true;
  // Inside the corner, clear of the screen's top edge.
  CloseButton(screen, "ItemInfoUI.Exit", On(*info, &ItemInfoUI::Exit))
      ->gameObject()
      ->transform()
      .SetAnchoredPosition({kSize.x / 2 - 40, kSize.y / 2 - 40});
  return screen;
}

GameObject* BuildNumberSelectUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = Panel(scene, parent, UIManager::kNumberSelectUI, {}, {500, 130});
  auto* choice = screen->AddComponent<NumberSelectUI>();
  choice->selectImg = PictureNode(screen, "SelectImg", "ring", {}, {150, 150}, colors::kMenuGold)->gameObject();
  PictureNode(screen, "Panel", "panel/pill", {}, {500, 130}, Color::Hex(colors::kPanel));
  for (int i = 0; i < 4; ++i) {
    GameObject* button = ButtonNode(screen, "ChangeBtn" + std::to_string(i), sp::Hex(i), {-180.0f + 120 * i, 0},
                                    {106, 92}, "NumberSelectUI.SelectNumber",
                                    On(*choice, &NumberSelectUI::SelectNumber, i), i)
                             ->gameObject();
    Label(button, "Value", {}, {96, 56}, 32, palette::BlockTextColor(i), 1)->SetText(std::to_string(2 << i));
    choice->changeBtn[static_cast<size_t>(i)] = button;
  }
  return screen;
}

GameObject* BuildItemShopUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kItemShopUI);
  auto* shop = screen->AddComponent<ItemShopUI>();
  GameObject* panel =
      MenuPopup(screen, {660, 920}, "itemShop", "ItemShopUI.Exit", On(*shop, &ItemShopUI::Exit));
  engine::Image* coins = PictureNode(panel, "Coins", "panel/pill", {0, 330}, {300, 72}, kMenuPill);
  PictureNode(coins->gameObject(), "Icon", sp::Icon("coin"), {-110, 0}, {56, 56});
  shop->coinTxt = Label(coins->gameObject(), "Value", {10, 0}, {170, 56}, 36, kWhite);
  shop->coinTxt->SetText("0");
  engine::Button* more = ButtonNode(coins->gameObject(), "More", "button/green", {130, 0}, {60, 60}, "ItemShopUI.Coin",
                                    On(*shop, &ItemShopUI::Coin));
  PictureNode(more->gameObject(), "Plus", sp::Icon("plus"), {}, {36, 36});
  const ShopRow rows[] = {
      {"Hammer", 110, "hammer", "colorHammer", &ItemShopUI::HammerPrice, "ItemShopUI.PurchaseHammer",
       &ItemShopUI::PurchaseHammer, "ItemShopUI.PurchaseFreeHammer",
       On(*shop, &ItemShopUI::PurchaseFreeHammer), &ItemShopUI::hammerTxt, &ItemShopUI::freeHammer},
      {"Number", -250, "changer", "numberChanger", &ItemShopUI::NumberPrice, "ItemShopUI.PurchaseNumber",
       &ItemShopUI::PurchaseNumber, "ItemShopUI.PurchaseFreeNumber",
       On(*shop, &ItemShopUI::PurchaseFreeNumber), &ItemShopUI::numberTxt, &ItemShopUI::freeNumber},
  };
  for (const ShopRow& row : rows) BuildShopRow(panel, shop, row);
  return screen;
}

}  // namespace app
