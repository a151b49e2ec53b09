#pragma once
// The ads the house mediation service shows, drawn by the game above every screen: the
// full-window interstitial or rewarded ad (a house creative for one of the maker's other games,
// in turn) with its close button, the rewarded ad's countdown, and the banner strip along the
// bottom edge, which every screen leaves free (kBannerHeight).
#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
namespace ads {
class HouseMediation;
}
}  // namespace engine

namespace app {

class AdView : public engine::Component {
 public:
  // Canvas units at the bottom of the 1280-high canvas that no control of a screen may use.
  static constexpr float kBannerHeight = 70;

  engine::ads::HouseMediation* sdk = nullptr;
  engine::GameObject* fullScreen = nullptr;
  engine::GameObject* creatives[2] = {nullptr, nullptr};
  engine::GameObject* closeButton = nullptr;
  engine::GameObject* countdown = nullptr;
  engine::Text* countdownValue = nullptr;
  engine::GameObject* countdownWaiting = nullptr;  // "Reward in" and the seconds
  engine::GameObject* countdownDone = nullptr;     // "Reward earned"
  engine::GameObject* banner = nullptr;
  // "No ad is ready": a note above the banner's strip for kNoteSeconds, fading at its end.
  engine::GameObject* notReady = nullptr;
  static constexpr float kNoteSeconds = 2.2f, kNoteFade = 0.4f;

  void Update() override;
  void ShowNotReady();
  // The close button and the creative's install button.
  void Close();
  void Install();
  int creative() const { return m_Creative; }

 private:
  bool m_WasOpen = false;
  float m_NoteLeft = 0;
  void UpdateNote();
  int m_Creative = 1;  // the first ad shows creative 0
};

// Builds the ad layer on `canvas`, above the screens.
AdView* BuildAdView(engine::GameObject* canvas, engine::ads::HouseMediation* sdk);

}  // namespace app
