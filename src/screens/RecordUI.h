#pragma once
// The records screen ("RecordUI"): coins, rank, best score, games played and how often each big
// number (1024 up to 2^19) was made. Opened from the title screen (which closes), from the HUD
// (the game paused) or over the result screen; its close returns to whichever it came from.
#include <array>
#include <optional>

#include "platform/SingleInstance.h"
#include "screens/CoinScreenLinks.h"
#include "screens/ScreenInit.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class RecordUI : public engine::SingleInstance<RecordUI>, public ScreenInit {
 public:
  engine::Text* coinTxt = nullptr;
  engine::Text* rankTxt = nullptr;
  engine::Text* bestScoreTxt = nullptr;
  engine::Text* playTxt = nullptr;
  // Entry k: merges that made level 9 + k (1024, 2048, ...).
  std::array<engine::Text*, 10> collectionTxt{};
  engine::GameObject* rankObj = nullptr;
  engine::RectTransform* popupRectTran = nullptr;

  ~RecordUI() override;
  // Handed once by the scene builder: the player data whose records it shows, the backend whose
  // rank it shows and the stack it returns to.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }

  void Init() override;
  void ShareBtn();
  // Also the Back key.
  void Exit();

 private:
  const CoinScreenLinks& Links() const { return m_Links.value(); }
  std::optional<CoinScreenLinks> m_Links;
};
