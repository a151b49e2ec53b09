#pragma once
// The one component through which the game talks to the game backend service.
//
// Economy (this file's part): coins, hammers and number changers change only through AddCoin,
// AddHammerItem, AddChangeItem and SetPurchaseItem. Each changes the local guarded counter(s)
// first, saves the game data when asked, and then sends the new totals; while offline, or when
// the send fails, it only sets the encrypted flag "pfoffdata" to 1, and a later online path sends
// the totals. Callers check balances before spending; these operations do not.
#include <string>

#include "data/Y2DataEncrypt.h"
#include "online/LoginStates.h"
#include "platform/SingleInstance.h"
#include "services/PushTag.h"

namespace engine {
class BackendService;
}

class BackendManager : public engine::SingleInstance<BackendManager, PushTag> {
 public:
  static constexpr const char* kOffDataKey = "pfoffdata";    // a coin or item change is unsent
  static constexpr const char* kOffData2Key = "pfoffdata2";  // a best score is unsent

  // The service (set in the scene). Without one every send counts as failed.
  engine::BackendService* backend = nullptr;

  // Starts OnLine; OffLine once a login step fails or no login is made at start-up.
  LoginStates loginState = LoginStates::OnLine;
  LoginType loginType = LoginType::None;
  bool haveID = false;
  bool endLogin = false;
  std::string m_BackendId;
  int myRank = -1;
  std::string myRankTxt = "-";
  Y2DataEncrypt round1{0}, round2{0}, round3{0};
  Y2DataEncrypt prevRank{-1};
  int tmScore = 0;
  int tmRank = -1;
  std::string tmRankTxt = "-";
  int currentTmVersion = -1, previousTmVersion = -1, rewardTmVersion = -1;

  ~BackendManager() override;

  // coin total += addCoin (may be negative); save when asked; send "Coin".
  void AddCoin(int addCoin, bool save);
  void AddHammerItem(int addCount, bool save);
  void AddChangeItem(int addCount, bool save);
  // The three counters together, sent in one write (the item shop pays coins for items).
  void SetPurchaseItem(int addCoin, int addHammer, int addChange, bool save);

  // Brings the backend tag "NotAllow" in line with the push setting; skipped while offline.
  void ChangePushTag(bool bPushAllow) override;

  bool EndLogin() const { return endLogin; }
  static bool OffData();
  static bool OffData2();

 private:
  struct Keys {
    bool coin, hammer, changer;
  };
  void Change(int addCoin, int addHammer, int addChange, bool save, Keys keys);
  // Sends the named counters' totals in one write, or marks them unsent.
  void SendCounters(Keys keys);
};
