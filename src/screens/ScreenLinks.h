#pragma once
// The operations of the item-shop and tournament screens that the coin shop calls without owning
// them (the sound service, the HUD and the share sheet they reach through the registry). The scene
// binds each one to its owner; one that is not bound does nothing.
#include <functional>
#include <string>

namespace engine {
class Scene;
}

struct ScreenLinks {
  using Action = std::function<void()>;

  // Other screens.
  Action itemShopUIInit2;        // ItemShopUI.Init2
  Action tournamentUICoinReset;  // TournamentUI.CoinReset

  // The links of `scene`, which the app binds while it builds the scene; they end with it.
  static ScreenLinks& Of(engine::Scene& scene);

  static void Run(const Action& action) {
    if (action) action();
  }
};
