/*
 * Fills five Back slots with captureless callbacks that look the screen up at press time, so Back
 * does nothing while that screen has no Instance.
 */
#include "screens/GameScreenBacks.h"

#include "screens/CoinShopUI.h"
#include "screens/PauseUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/ScreenOperations.h"

namespace {

template <class Screen>
ScreenOperations::Action ExitOf() {
  return [] {
    if (Screen::Instance) Screen::Instance->Exit();
  };
}

}  // namespace

void BindGameScreenBacks(ScreenOperations& operations) {
  operations.pauseUIExit = ExitOf<PauseUI>();
  operations.reviveUIExit = ExitOf<ReviveUI>();
  operations.resultUIExit = ExitOf<ResultUI>();
  operations.recordUIExit = ExitOf<RecordUI>();
  operations.coinShopUIExit = ExitOf<CoinShopUI>();
}
