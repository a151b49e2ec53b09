#include "board/ItemScreens.h"

#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/GameScreens.h"
#include "platform/Scene.h"

namespace {
constexpr const char* kItemInfoUI = "ItemInfoUI";
constexpr const char* kNumberSelectUI = "NumberSelectUI";
constexpr const char* kItemShopUI = "ItemShopUI";
constexpr const char* kGameUI = "GameUI";
}  // namespace

GameScreens& ItemScreens::Screens() const { return scene().Get<GameScreens>(); }

ItemScreens::~ItemScreens() = default;

void ItemScreens::OpenItemPanel(Panel panel) {
  // Whatever is not Hammer opens the number panel, so None must not be passed; CloseItemPanel is
  // the way back to None.
  m_Panel = panel;
  Screens().OpenItemPanel(panel == Panel::Hammer ? GameScreens::ItemPanel::Hammer : GameScreens::ItemPanel::Number);
}

void ItemScreens::CloseItemPanel() {
  m_Panel = Panel::None;
  Screens().CloseItemPanel();
}

void ItemScreens::OpenNumberSelect(Hexagon* target) {
  // The pointer doubles as the open flag, so a null target would read as closed. The block is only
  // referred to, not owned.
  m_NumberTarget = target;
  Screens().OpenNumberSelect(target);
}

void ItemScreens::CloseNumberSelect() {
  m_NumberTarget = nullptr;
  Screens().CloseNumberSelect();
}

void ItemScreens::OpenItemShop() {
  m_ItemShop = true;
  Screens().OpenItemShop();
}

void ItemScreens::CloseItemShop() {
  m_ItemShop = false;
  // The game is not resumed here: the overlay comes up and Resume waits for TapContinue.
  OpenContinue();
}

void ItemScreens::OpenContinue() {
  m_Continue = true;
  Screens().OpenContinue();
}

void ItemScreens::ItemCountsChanged() { Screens().HudCoinItems(); }

// The screen stack's top; the items' own record while the stack is empty.
std::string ItemScreens::Peek() const {
  if (std::string top = Screens().Peek(); !top.empty()) return top;
  // Checked from the innermost screen outwards, since the panel's record can still be set while a
  // block's number is being chosen.
  if (m_NumberTarget) return kNumberSelectUI;
  if (m_Panel != Panel::None) return kItemInfoUI;
  if (m_ItemShop) return kItemShopUI;
  return kGameUI;
}

void ItemScreens::HammerButton() { ItemButton(Panel::Hammer); }
void ItemScreens::NumberButton() { ItemButton(Panel::Number); }

// Switching between the two items keeps the state to return to; with none of the item left the
// shop opens (in PAUSE) instead of arming.
void ItemScreens::ItemButton(Panel panel) {
  GameManager& gm = Game();
  if (gm.ItemUsing()) return;
  const GameState s = gm.State();
  if (s != GameState::FIRSTSHOOT && s != GameState::SHOOT && s != GameState::ITEM) return;
  Game().Services().Sfx("Button Click");
  // From one item to the other the game stays paused for the first one's state.
  auto wait = [&gm, s](GameState state) { s == GameState::ITEM ? gm.PauseInstead(state) : gm.PauseFor(state); };
  const bool hammer = panel == Panel::Hammer;
  const std::string top = Peek();
  const int count = hammer ? gm.HammerCount() : gm.ChangerCount();
  if (count <= 0) {
    if (hammer && top == kNumberSelectUI) CloseNumberSelect();
    if ((hammer ? Peek() : top) == kItemInfoUI) CloseItemPanel();
    wait(GameState::PAUSE);
    OpenItemShop();
    return;
  }
  if (top == kNumberSelectUI) CloseNumberSelect();
  wait(GameState::ITEM);
  OpenItemPanel(panel);
  gm.ArmBlocks(hammer);
}

void ItemScreens::TapContinue() {
  GameManager& gm = Game();
  if (gm.AnyBlockBusy()) return;
  gm.Resume();
  m_Continue = false;
}
