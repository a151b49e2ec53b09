#pragma once
// The screens the in-play items hand over to: the item panel ("ItemInfoUI"), the number choice
// ("NumberSelectUI"), the item shop ("ItemShopUI"), the HUD's item counters and the
// tap-to-continue overlay (UIManager.continueUI), each reached through the scene's GameScreens.
// It also keeps the items' own record of what is open (which vorrel-sim and the tests read).
//
// HammerButton / NumberButton and TapContinue are the HUD's item buttons and overlay tap
// (GameUI.Hammer, GameUI.Number, GameUI.TapContinue) until the HUD has its own.
#include <optional>
#include <string>

#include "board/BoardLinks.h"
#include "platform/SingleInstance.h"

class GameScreens;
class Hexagon;

class ItemScreens : public engine::SingleInstance<ItemScreens> {
 public:
  enum class Panel { None, Hammer, Number };


  ~ItemScreens() override;
  // Handed once by the scene builder.
  void Wire(const BoardLinks& links) { m_Links.emplace(links); }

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

  // What the items opened.
  Panel itemPanel() const { return m_Panel; }
  bool numberSelectOpen() const { return m_NumberTarget != nullptr; }
  Hexagon* numberTarget() const { return m_NumberTarget; }
  bool itemShopOpen() const { return m_ItemShop; }
  bool continueShown() const { return m_Continue; }
  // The item shop's Exit: the overlay follows.
  void CloseItemShop();

 private:
  GameManager& Game() const { return m_Links.value().game; }
  std::optional<BoardLinks> m_Links;
  void ItemButton(Panel panel);
  GameScreens& Screens() const;
  Panel m_Panel = Panel::None;
  Hexagon* m_NumberTarget = nullptr;
  bool m_ItemShop = false;
  bool m_Continue = false;
};
