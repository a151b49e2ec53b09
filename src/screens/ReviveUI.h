#pragma once
// The revive offer ("ReviveUI"): opened half a second after a NORMAL game is lost, in REVIVE. It
// sells one more chance for a price that rises with the revives already used in this game.
#include <optional>

#include "platform/SingleInstance.h"
#include "screens/CoinScreenLinks.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ReviveUI : public engine::SingleInstance<ReviveUI> {
 public:
  // Handed once by the scene builder; the stack also opens the result.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }

  engine::Text* coinTxt = nullptr;
  engine::Text* currentScoreTxt = nullptr;
  engine::Text* bestScoreTxt = nullptr;
  // The price of this revive in coins.
  int reviveCoin = 100;
  engine::Text* reviveCoinTxt = nullptr;
  engine::GameObject* adBtn = nullptr;

  ~ReviveUI() override;

  // Price by revives used: 0 -> 100 with the ad offer, 1 -> 200 with it, 2 -> 500, 3 -> 1000.
  // The controller offers no revive after four, so any other count keeps the last price shown.
  void Init();

  void CoinRevive();
  void AdRevive();
  // The accepted revive (coins paid or the ad watched).
  void ReviveEvent();
  // Too few coins: the coin shop opens over the offer; its close calls CoinReset.
  void Coin();
  void CoinReset();
  // Give up (also the Back key): the game is over and the result screen opens.
  void Exit();

 private:
  // Stops at once (bad_optional_access) when the builder never wired the screen.
  const CoinScreenLinks& Links() const { return m_Links.value(); }
  std::optional<CoinScreenLinks> m_Links;
};
