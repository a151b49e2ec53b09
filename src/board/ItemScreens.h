#pragma once
// The screens the in-play items hand over to: the item panel ("ItemInfoUI"), the number choice
// ("NumberSelectUI"), the item shop ("ItemShopUI"), the HUD's item counters and the
// tap-to-continue overlay (UIManager.continueUI). The board reaches them only through this
// component. The scene binds each hook to its screen once that screen is part of the game; an
// unbound hook falls back to a stand-in that keeps just the state the game needs to go on (which
// vorrel-sim and the tests read).
//
// HammerButton / NumberButton and TapContinue are the HUD's item buttons and overlay tap
// (GameUI.Hammer, GameUI.Number, GameUI.TapContinue) until the HUD has its own.
#include <functional>
#include <string>

#include "platform/SingleInstance.h"

class Hexagon;

class ItemScreens : public engine::SingleInstance<ItemScreens> {
 public:
  enum class Panel { None, Hammer, Number };


  struct Hooks {
    std::function<void(Panel)> openItemPanel;        // ActivateUI(itemInfoUI); HammerSet / NumberSet
    std::function<void()> closeItemPanel;            // DeactivateUI(itemInfoUI)
    std::function<void(Hexagon*)> openNumberSelect;  // ActivateUI(numberSelectUI); SelectHexagon
    std::function<void()> closeNumberSelect;         // DeactivateUI(numberSelectUI)
    std::function<void()> openItemShop;              // ActivateUI(itemShopUI); ItemShopUI.Init
    std::function<void()> openContinue;              // ActivateUI(continueUI)
    std::function<void()> itemCountsChanged;         // the HUD's HammerTxt and NumberTxt (unbound: CoinItemReset)
    std::function<std::string()> peek;               // UIManager.Peek ("" without a screen stack)
  };
  Hooks hooks;

  ~ItemScreens() override;

  void OpenItemPanel(Panel panel);
  void CloseItemPanel();
  void OpenNumberSelect(Hexagon* target);
  void CloseNumberSelect();
  void OpenItemShop();
  void OpenContinue();
  void ItemCountsChanged();
  // The name of the screen on top ("" when none).
  std::string Peek() const;

  // The HUD's item buttons and overlay tap.
  void HammerButton();
  void NumberButton();
  void TapContinue();

  // The stand-in's state.
  Panel itemPanel() const { return m_Panel; }
  bool numberSelectOpen() const { return m_NumberTarget != nullptr; }
  Hexagon* numberTarget() const { return m_NumberTarget; }
  bool itemShopOpen() const { return m_ItemShop; }
  bool continueShown() const { return m_Continue; }
  // Closes the stand-in's item shop (its Exit: the overlay follows).
  void CloseItemShop();

 private:
  void ItemButton(Panel panel);
  Panel m_Panel = Panel::None;
  Hexagon* m_NumberTarget = nullptr;
  bool m_ItemShop = false;
  bool m_Continue = false;
};
