/*
 * Forwards the title's account requests to the linked backend and player data, keeping no account
 * state itself, so Wire must precede every call except CanLinkGameServices.
 */
#include "screens/TitleAccountOnManagers.h"

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "screens/UIManager.h"

void TitleAccountOnManagers::CheckWeekendReward() {
  if (Links().data.CheckWeekendReward()) Links().ui.Open(ScreenId::Weekly);
}

bool TitleAccountOnManagers::ChangeNick() const { return Links().backend.ChangeNick(); }

void TitleAccountOnManagers::SetChangeNick() { Links().backend.SetChangeNick(true); }

// Any login type other than Guest gets no link offer.
bool TitleAccountOnManagers::LinkOffered() const { return Links().backend.loginType == LoginType::Guest; }

void TitleAccountOnManagers::LinkGameServices() { Links().backend.LinkGameServices(); }
