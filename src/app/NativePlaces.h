#pragma once
// The three native-ad places and their house panels:
//   0  a panel of the settings screen, which Back on the title carries into the quit
//      confirmation (UIManager::nativeAdUI0): every view, two house panels (one per game);
//   1  the card at the foot of the game's result: icon, ad-choices logo, headline, body and
//      call to action (no advertiser, no main picture); one house panel with both games;
//   2  a strip of the title screen under the play button: ad-choices logo, headline, advertiser
//      and call to action (no icon, no main picture); two house panels.
namespace engine {
class Scene;
}
class UIManager;
class NativeAdManager;

namespace app {

void BuildNativePlaces(engine::Scene& scene, UIManager& ui, NativeAdManager& manager);

}  // namespace app
