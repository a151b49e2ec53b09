#pragma once
// The operations of other screens and of the backend manager that the title,
// settings and item screens call without owning them (the sound service and the HUD they reach
// through the registry). The scene binds each one to its owner; an action that is not bound does nothing
// and a query that is not bound reads false.
#include <functional>
#include <string>

namespace engine {
class Scene;
}

struct MenuLinks {
  using Action = std::function<void()>;
  using Query = std::function<bool()>;

  // Player data and backend.
  Action checkWeekendReward;  // GameDataManager.CheckWeekendReward (may open the weekly screen)
  Query changeNick;           // BackendManager.ChangeNick: the avatar screen was offered here
  Action setChangeNick;       // BackendManager.ChangeNick = true
  Action linkGameServices;      // BackendManager.LinkGameServices
  Query linkOffered;            // the player is a guest whose account can be linked

  // The links of `scene`, which the app binds while it builds the scene; they end with it.
  static MenuLinks& Of(engine::Scene& scene);

  static void Run(const Action& action) {
    if (action) action();
  }
  static bool Ask(const Query& query) { return query && query(); }
};
