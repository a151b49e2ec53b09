#pragma once
// The notice screen ("NoticeUI"): a pushed message on the title screen, with its coin gift.
// Init takes the gift out of the stored notice at once (the gift then lives only in `getCoin`).
// OK (or Back) closes it: without a gift at once, with the exit sound; with one, the coin flies
// into the counter along the curve mover, the counter counts up by the gift over 1.019 s and
// 1.2 s after the landing the gift is paid (BackendManager.AddCoin(getCoin, true)) and the title
// screen comes back, initialised. Presses while it closes are ignored.
#include <optional>
#include <string>

#include "platform/SingleInstance.h"
#include "screens/CoinScreenLinks.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class ItemMoving;

class NoticeUI : public engine::SingleInstance<NoticeUI> {
 public:
  static constexpr float kCountSeconds = 1.019f;
  static constexpr float kCloseDelay = 1.2f;

  // Set in the scene.
  engine::Text* messageText = nullptr;
  // Optional: shown in the gift's place when the notice brings no coins.
  engine::GameObject* bellIcon = nullptr;
  engine::Text* getCoinText = nullptr;
  engine::GameObject* coinImage = nullptr;
  engine::Text* coinText = nullptr;
  engine::GameObject* coinCounter = nullptr;  // the group around coinText, shown with a gift only
  engine::GameObject* bgCoin = nullptr;
  engine::Button* okBtn = nullptr;
  ItemMoving* itemMoving = nullptr;

  int getCoin = 0;
  bool closing = false;

  ~NoticeUI() override;
  // Handed by the scene builder once the screens are built: the stack the title is reopened on,
  // the coins the counter starts from and the economy the gift is paid through.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }

  void Init(const std::string& message, int coin);
  void Exit();
  void ClosePoup();
  void OnMyPathCompleted();

  // The coin counter's value as it counts up.
  int shownCoins() const { return m_Shown; }

 private:
  int m_Shown = 0;
  std::optional<CoinScreenLinks> m_Links;
};
