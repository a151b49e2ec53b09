// The item panel, the number choice and the item shop.
#include <gtest/gtest.h>

#include <functional>

#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/MenuFixture.h"
#include "screens/NumberSelectUI.h"
#include "screens/NumberTarget.h"
#include "services/TmpLocalization.h"

using menu_test::Names;

namespace {

// A block as the number choice sees it.
struct FakeBlock : NumberTarget {
  // Rect dereferences this unchecked, so AddScreens has to set it before a block is picked.
  engine::GameObject* object = nullptr;
  // A level, not the printed value: level n stands for 2 to the power n + 1, so 0 is block 2 and 9
  // is block 1024.
  int num = 0;
  int Num() const override { return num; }
  engine::RectTransform& Rect() override { return object->transform(); }
};

struct Items : menu_test::MenuFixture {
  ItemInfoUI* info = nullptr;
  NumberSelectUI* choice = nullptr;
  ItemShopUI* shop = nullptr;
  FakeBlock block;

  // Uses the stack, canvas and managers of the base fixture, so those must exist when it runs.
  void AddScreens() override {
    ui->itemInfoUI = Screen("ItemInfoUI");
    info = ui->itemInfoUI->AddComponent<ItemInfoUI>();
    info->Wire({*ui});
    info->iconImg = scene().CreateObject("Icon", ui->itemInfoUI)->AddComponent<engine::Image>();
    // Order matters: the hammer's picture comes first, the changer's second.
    info->iconImgs = {"icon/hammer", "icon/changer"};
    // Looping over pointers to members builds both labels alike, with the localization on the same
    // object as its text; the language test relies on that to find the text.
    for (auto label : {&ItemInfoUI::nameTmp, &ItemInfoUI::infoTmp}) {
      engine::Text* text = Label(ui->itemInfoUI, "Label");
      info->*label = text->gameObject()->AddComponent<TmpLocalization>();
      (info->*label)->change = true;
    }
    ui->numberSelectUI = Screen("NumberSelectUI");
    choice = ui->numberSelectUI->AddComponent<NumberSelectUI>();
    // The highlight hangs under the canvas, not under the choice screen, so closing that screen
    // does not hide it and its own flag has to be checked.
    choice->selectImg = scene().CreateObject("SelectImg", canvas);
    choice->selectImg->SetActive(false);
    // The picture goes on the button itself and the label is its first child. ButtonLabel reads
    // the front child, so a child added before the label would break it.
    for (size_t i = 0; i < choice->changeBtn.size(); ++i) {
      auto* button = scene().CreateObject("ChangeBtn" + std::to_string(i), ui->numberSelectUI);
      button->AddComponent<engine::Image>();
      Label(button, "Label");
      choice->changeBtn[i] = button;
    }
    ui->itemShopUI = Screen("ItemShopUI");
    shop = ui->itemShopUI->AddComponent<ItemShopUI>();
    shop->Wire({*ui, *data, *backendManager, *sequences});
    shop->coinTxt = Label(ui->itemShopUI, "CoinTxt");
    shop->hammerTxt = Label(ui->itemShopUI, "HammerTxt");
    shop->numberTxt = Label(ui->itemShopUI, "NumberTxt");
    shop->freeHammer = scene().CreateObject("FreeHammer", ui->itemShopUI);
    shop->freeNumber = scene().CreateObject("FreeNumber", ui->itemShopUI);

    block.object = scene().CreateObject("Block", canvas);
    block.object->transform().SetSizeDelta({134, 116});
    // The block is placed off centre, so a test can tell following the block sideways from staying
    // at x = 0.
    block.object->transform().SetAnchoredPosition({103.92f, 300});
  }
  // Each test starts with GameUI and ItemInfoUI on the stack, in that order, and with empty call
  // and sound records, so the exact lists expected below hold only what the test caused.
  void SetUp() override {
    MenuFixture::SetUp();
    // In a game, the number changer chosen and a block picked.
    ui->uiList.clear();
    UIExtension::ActivateUI(ui->gameUI);
    UIExtension::ActivateUI(ui->itemInfoUI);
    calls.clear();
    sounds.clear();
  }
  // The level is set before the choice gets the block, since the choice reads it through the
  // pointer. The block is a fixture member and so stays alive for the whole test.
  void PickBlock(int level) {
    block.num = level;
    UIExtension::ActivateUI(ui->numberSelectUI);
    choice->SelectHexagon(&block);
  }
  std::string ButtonLabel(size_t i) const {
    return choice->changeBtn[i]->children().front()->GetComponent<engine::Text>()->text;
  }
  int Coins() const { return data->gameData.coin.GetInt(); }
  int Hammers() const { return data->gameData.hammer.GetInt(); }
  int Changers() const { return data->gameData.changer.GetInt(); }
};

// From level 4 up the choice offers the four levels just below: level 9 gives 5 to 8, printed 64
// to 512. Under that it offers levels 0 to 4 without the block's own: level 3 gives 0, 1, 2 and 4,
// printed 2, 4, 8 and 32.
TEST_F(Items, NumberChoiceOffersTheNumbersBelowOrTheFiveSmallest) {
  const struct {
    int level;
    Names labels;
  } cases[] = {
      {0, {"4", "8", "16", "32"}},      // block 2
      {1, {"2", "8", "16", "32"}},      // block 4
      {3, {"2", "4", "8", "32"}},       // block 16
      {4, {"2", "4", "8", "16"}},       // block 32: the four just below
      {9, {"64", "128", "256", "512"}}, // block 1024
  };
  for (const auto& c : cases) {
    PickBlock(c.level);
    Names labels;
    for (size_t i = 0; i < 4; ++i) labels.push_back(ButtonLabel(i));
    EXPECT_EQ(labels, c.labels) << "level " << c.level;
    // The picture is named by level, not by value: for level 9 the first button shows "hex/5" and
    // reads 64.
    EXPECT_EQ(choice->changeBtn[0]->GetComponent<engine::Image>()->sprite,
              "hex/" + std::to_string(choice->numList[0]));
  }
  // Pictures stop at the last one; values do not.
  PickBlock(21);
  // Level 20 on the last button is 2 to the power 21, or 2097152, while its picture stays at 18.
  EXPECT_EQ(choice->numList, (std::array<int, 4>{17, 18, 19, 20}));
  EXPECT_EQ(choice->changeBtn[3]->GetComponent<engine::Image>()->sprite, "hex/18");
  EXPECT_EQ(ButtonLabel(3), "2097152");
}

// The highlight lands exactly on the block, while the choice keeps x at 0 and sits 2.1 * 0.45 =
// 0.945 lower. The y check allows a small float error.
TEST_F(Items, NumberChoiceSitsBelowThePickedBlock) {
  PickBlock(2);
  const engine::Vec2 at = block.object->transform().position();
  EXPECT_TRUE(choice->selectImg->activeSelf());
  EXPECT_EQ(choice->selectImg->transform().position(), at);
  EXPECT_FLOAT_EQ(choice->transform().position().x, 0);
  EXPECT_NEAR(choice->transform().position().y, at.y - 2.1f * 0.45f, 1e-4f);
}

// The choice hands its number to the game controller, which makes the change (the board's tests
// and NumberChangeOnBoard follow it through); the highlight goes once the change is taken.
TEST_F(Items, AChoiceHandsItsNumberToTheGameController) {
  // Level 9 offers 5, 6, 7 and 8, so button 2 hands over 7: the controller receives the level, not
  // the button's index or the printed value.
  PickBlock(9);
  choice->SelectNumber(2);
  EXPECT_EQ(game.changedTo, (std::vector<int>{7}));
  EXPECT_FALSE(choice->selectImg->activeSelf());

  // Refused by the controller: the highlight stays.
  PickBlock(9);
  game.refuseChange = true;
  choice->SelectNumber(0);
  EXPECT_TRUE(choice->selectImg->activeSelf());
  game.refuseChange = false;

  // While an item is applied, without changers, or off the four buttons: nothing is asked.
  game.itemUsing = true;
  // Each blocked press has a single cause: itemUsing is cleared before the index past the last
  // button is tried, and the changers are emptied last because they are not refilled.
  choice->SelectNumber(1);
  game.itemUsing = false;
  choice->SelectNumber(4);
  data->gameData.changer.SetInt(0);
  choice->SelectNumber(1);
  // The two requests are the accepted one and the refused one; the three blocked presses added
  // none.
  EXPECT_EQ(game.changedTo.size(), 2u);
}

TEST_F(Items, ItemPanelNamesAndExplainsTheItemInTheDevicesLanguage) {
  auto text = [](TmpLocalization* label) { return label->gameObject()->GetComponent<engine::Text>()->text; };
  info->HammerSet();
  EXPECT_EQ(info->iconImg->sprite, "icon/hammer");
  EXPECT_EQ(text(info->nameTmp), "Color Hammer");
  EXPECT_EQ(text(info->infoTmp), "Smash a block and every block\nwith the same number.");
  // Changed after the panel was built, which shows that the language is looked up when an item is
  // set, not once at the start.
  scene().device().language = "ko";
  info->NumberSet();
  EXPECT_EQ(info->iconImg->sprite, "icon/changer");
  EXPECT_EQ(text(info->nameTmp), "숫자 체인저");
}

TEST_F(Items, ItemPanelCloseIsIgnoredWhileAnItemIsApplied) {
  PickBlock(5);
  game.itemUsing = true;
  info->Exit();
  // An ignored press changes nothing on the stack and makes no sound either.
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "ItemInfoUI", "NumberSelectUI"}));
  EXPECT_TRUE(sounds.empty());

  game.itemUsing = false;
  info->Exit();
  // One close takes away both the number choice and the panel under it, then puts the continue
  // screen on top, with the blocks not touchable in the meantime.
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "ContinueUI"}));
  EXPECT_FALSE(ui->numberSelectUI->activeSelf());
  EXPECT_FALSE(game.blocksTouchable);
  EXPECT_EQ(sounds, (Names{"Button Exit"}));
}

TEST_F(Items, ShopSellsByTheTableOrOpensTheCoinShop) {
  // The rows fix the prices: hammers cost 500 for 3 and 1500 for 10, changers 300 for 1, 700 for
  // 3. The 199 and 1699 rows sit one coin under 200 and 1700, to test the limit from below.
  const struct {
    void (ItemShopUI::*buy)(int);
    int count, coins;
    int coinsAfter, hammers, changers;
    bool coinShop;
  } cases[] = {
      {&ItemShopUI::PurchaseHammer, 10, 1500, 0, 12, 2, false},  // exactly enough
      {&ItemShopUI::PurchaseHammer, 3, 600, 100, 5, 2, false},
      {&ItemShopUI::PurchaseHammer, 1, 199, 199, 2, 2, true},    // one coin short
      {&ItemShopUI::PurchaseNumber, 1, 300, 0, 2, 3, false},
      {&ItemShopUI::PurchaseNumber, 3, 1000, 300, 2, 5, false},
      {&ItemShopUI::PurchaseNumber, 10, 1699, 1699, 2, 2, true},
      {&ItemShopUI::PurchaseNumber, 2, 5000, 5000, 2, 2, false},  // not a count on sale
  };
  // Called through std::invoke: g++ 12 with -fsanitize=vptr loses `this` after `(member->*pmf)()`
  // in a member function, and the next use of the fixture crashes.
  for (const auto& c : cases) {
    // A fresh GameData starts with 2 hammers and 2 changers, so 10 bought hammers make 12 and
    // nothing carries over from the row before.
    data->gameData = GameData{};
    data->gameData.coin.SetInt(c.coins);
    UIExtension::ActivateUI(ui->itemShopUI);
    shop->Init();
    std::invoke(c.buy, shop, c.count);
    const std::string what = std::to_string(c.count) + " for " + std::to_string(c.coins);
    EXPECT_EQ(Coins(), c.coinsAfter) << what;
    EXPECT_EQ(Hammers(), c.hammers) << what;
    EXPECT_EQ(Changers(), c.changers) << what;
    // Too few coins lead to the coin shop, but a count not on sale leaves the item shop on top
    // even with 5000 coins.
    EXPECT_EQ(ui->Peek(), c.coinShop ? "CoinShopUI" : "ItemShopUI") << what;
    EXPECT_EQ(shop->coinTxt->text, std::to_string(c.coinsAfter));
    EXPECT_EQ(shop->hammerTxt->text, std::to_string(c.hammers));
    EXPECT_EQ(shop->numberTxt->text, std::to_string(c.changers));
    EXPECT_EQ(calls, c.coinShop ? Names{"CoinShopUI.Init"} : Names{});
    // Being sent on to the coin shop sounds a second click.
    EXPECT_EQ(sounds, c.coinShop ? (Names{"Button Click", "Button Click"}) : Names{"Button Click"});
    // A paid purchase is saved at once.
    if (c.coinsAfter != c.coins) {
      // Loading replaces the data in memory with the stored data, so the coins read next prove the
      // save. Rows that bought nothing have no purchase to read back.
      GameDataManager::Instance->LoadGameData();
      EXPECT_EQ(Coins(), c.coinsAfter) << what;
    }
    // Closes the coin shop a failed purchase may have opened, so the next row does not find it on
    // the stack.
    UIExtension::DeactivateUI(ui->coinShopUI);
    calls.clear();
    sounds.clear();
  }
}

// Without a ready ad the press grants nothing and must leave the offer standing, so the player can
// try again later.
TEST_F(Items, FreeItemsAreGrantedOnlyForAWatchedAdOncePerOpening) {
  UIExtension::ActivateUI(ui->itemShopUI);
  shop->Init();
  shop->PurchaseFreeHammer();  // no ad ready
  shop->PurchaseFreeNumber();
  EXPECT_EQ(Hammers(), 2);
  EXPECT_EQ(Changers(), 2);
  EXPECT_TRUE(shop->freeHammer->activeSelf());
  EXPECT_TRUE(shop->freeNumber->activeSelf());

  ads->SetRewardedAvailable(true);
  shop->PurchaseFreeHammer();
  EXPECT_EQ(Hammers(), 3);
  EXPECT_EQ(shop->hammerTxt->text, "3");
  EXPECT_FALSE(shop->freeHammer->activeSelf());
  EXPECT_TRUE(shop->freeNumber->activeSelf());
  // The ad service runs its kept callback again: the offer is taken, nothing more comes.
  ads->ShowRewardedAd();
  EXPECT_EQ(Hammers(), 3);

  // The two offers are tracked apart: taking the free hammer does not use up the free changer.
  shop->PurchaseFreeNumber();
  EXPECT_EQ(Changers(), 3);
  EXPECT_FALSE(shop->freeNumber->activeSelf());

  // Opening the shop again offers both again.
  shop->Init();
  EXPECT_TRUE(shop->freeHammer->activeSelf());
  EXPECT_TRUE(shop->freeNumber->activeSelf());
}

TEST_F(Items, ShopCloseWaitsForATapAndRefreshesTheHud) {
  UIExtension::ActivateUI(ui->itemShopUI);
  shop->Exit();
  // Just the shop leaves the stack: the game and the item panel stay under the continue screen.
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "ItemInfoUI", "ContinueUI"}));
  EXPECT_EQ(calls, (Names{"GameUI.CoinItemReset"}));
  EXPECT_EQ(sounds, (Names{"Button Exit"}));
}

}  // namespace
