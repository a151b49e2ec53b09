/*
 * Sells two kinds of item for coins and gives one of each for a rewarded ad. A coin purchase looks
 * up its price, pays through the backend and then rewrites the affected labels from the player
 * data, while an ad purchase is granted later, in the ad's callback. Whether a free item is still
 * on offer is held only in its button's active flag: Init sets it and the grant clears it. The
 * links must be wired before labels are written or anything is bought.
 */
#include "screens/ItemShopUI.h"

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/Hud.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

namespace {

// Prices of 1, 3 and 10 items.
int Price(int count, int one, int three, int ten) {
  switch (count) {
    case 1: return one;
    case 3: return three;
    case 10: return ten;
    // The purchase methods stop on 0. Without that test an unlisted count would pass the coin
    // check at no cost.
    default: return 0;
  }
}

void Write(engine::Text* label, const GameDataManager& data, Y2DataEncrypt GameData::*counter) {
  if (label) label->SetText((data.gameData.*counter).ToString());
}

// A missing button counts as no offer, so callers may dereference the button once this returns
// true.
bool Offered(const engine::GameObject* button) { return button && button->activeSelf(); }

}  // namespace

ItemShopUI::~ItemShopUI() = default;

int ItemShopUI::HammerPrice(int count) { return Price(count, 200, 500, 1500); }
int ItemShopUI::NumberPrice(int count) { return Price(count, 300, 700, 1700); }

void ItemShopUI::WriteCoin() { Write(coinTxt, Links().data, &GameData::coin); }
void ItemShopUI::WriteHammer() { Write(hammerTxt, Links().data, &GameData::hammer); }
void ItemShopUI::WriteNumber() { Write(numberTxt, Links().data, &GameData::changer); }

void ItemShopUI::Init() {
  Init2();
  if (freeHammer) freeHammer->SetActive(true);
  if (freeNumber) freeNumber->SetActive(true);
}

void ItemShopUI::Init2() {
  WriteCoin();
  WriteHammer();
  WriteNumber();
}

bool ItemShopUI::Pay(int price, int hammers, int changers) {
  // An exact balance is enough: 500 coins buy three hammers, 499 open the coin shop.
  if (Links().Coins() < price) {
    Coin();
    return false;
  }
  // The price goes in negated and the items as positive counts: three hammers are sent as -500, 3,
  // 0.
  Links().backend.SetPurchaseItem(-price, hammers, changers, true);
  return true;
}

void ItemShopUI::PurchaseHammer(int count) {
  scene().Get<Sounds>().SfxPlay("Button Click");
  const int price = HammerPrice(count);
  if (price == 0 || !Pay(price, count, 0)) return;
  WriteCoin();
  WriteHammer();
}

void ItemShopUI::PurchaseNumber(int count) {
  scene().Get<Sounds>().SfxPlay("Button Click");
  const int price = NumberPrice(count);
  if (price == 0 || !Pay(price, 0, count)) return;
  WriteCoin();
  WriteNumber();
}

void ItemShopUI::PurchaseFreeHammer() {
  if (!Offered(freeHammer)) return;
  scene().Get<AdManager>().ShowRewardedAd([this] { FreeHammerEvent(); });
}

void ItemShopUI::PurchaseFreeNumber() {
  if (!Offered(freeNumber)) return;
  scene().Get<AdManager>().ShowRewardedAd([this] { FreeNumberEvent(); });
}

// The ad service keeps the latest reward callback and may run it again; an offer already taken
// grants nothing more.
void ItemShopUI::FreeHammerEvent() {
  if (!Offered(freeHammer)) return;
  Links().backend.AddHammerItem(1, true);
  WriteHammer();
  // Closes the offer until the next Init; Init2 rewrites the labels but leaves it closed.
  freeHammer->SetActive(false);
}

void ItemShopUI::FreeNumberEvent() {
  if (!Offered(freeNumber)) return;
  Links().backend.AddChangeItem(1, true);
  WriteNumber();
  freeNumber->SetActive(false);
}

void ItemShopUI::Coin() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Links().ui.Open(ScreenId::CoinShop);
  Links().ui.InitOpened(ScreenId::CoinShop);
}

void ItemShopUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  Links().ui.Open(ScreenId::Continue);
  // Purchases here may have changed both coins and items, so the HUD has to rewrite its labels.
  scene().Get<Hud>().CoinItemReset();
}
