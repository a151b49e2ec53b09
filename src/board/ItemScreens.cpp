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
  m_Panel = panel;
  Screens().OpenItemPanel(panel == Panel::Hammer ? GameScreens::ItemPanel::Hammer : GameScreens::ItemPanel::Number);
}

void ItemScreens::CloseItemPanel() {
  m_Panel = Panel::None;
  Screens().CloseItemPanel();
}

void ItemScreens::OpenNumberSelect(Hexagon* target) {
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
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->itemUsing) return;
  const GameState s = gm->m_State;
  if (s != GameState::FIRSTSHOOT && s != GameState::SHOOT && s != GameState::ITEM) return;
  BoardServices::Of(scene()).Sfx("Button Click");
  if (s != GameState::ITEM) gm->previousState = s;
  const bool hammer = panel == Panel::Hammer;
  const std::string top = Peek();
  const int count = hammer ? GameManager::HammerCount() : GameManager::ChangerCount();
  if (count <= 0) {
    if (hammer && top == kNumberSelectUI) CloseNumberSelect();
    if ((hammer ? Peek() : top) == kItemInfoUI) CloseItemPanel();
    gm->m_State = GameState::PAUSE;
    OpenItemShop();
    return;
  }
  if (top == kNumberSelectUI) CloseNumberSelect();
  gm->m_State = GameState::ITEM;
  OpenItemPanel(panel);
  gm->ArmBlocks(hammer);
}

void ItemScreens::TapContinue() {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->AnyBlockBusy()) return;
  gm->m_State = gm->previousState;
  m_Continue = false;
}
