#pragma once
// The boost offer ("BoostUI"), opened by the game controller before every new game once the
// tutorial is done: the next-block preview for this game for 100 coins or a rewarded ad. Its play
// button starts the game and counts it in the play records.
#include <optional>

#include "platform/Math.h"
#include "platform/SingleInstance.h"
#include "screens/CoinScreenLinks.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class BoostUI : public engine::SingleInstance<BoostUI> {
 public:
  static constexpr int kPreviewPrice = 100;

  engine::GameObject* panel = nullptr;
  engine::GameObject* coin = nullptr;
  engine::GameObject* ad = nullptr;
  engine::GameObject* check = nullptr;
  engine::RectTransform* checkRectTran = nullptr;
  engine::Vec2 checkSize{100, 100};

  ~BoostUI() override;

  // Handed once by the scene builder; Play counts the game in the player data's records.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }

  void Init();
  void Coin();
  void CoinShop();
  void Ad();
  void AdEvent();
  // The preview is bought: the offers go, the check mark pops in.
  void RemoveCoinAd();
  void Play();

 private:
  // Stops at once (bad_optional_access) when the builder never wired the screen.
  const CoinScreenLinks& Links() const { return m_Links.value(); }
  std::optional<CoinScreenLinks> m_Links;
};
