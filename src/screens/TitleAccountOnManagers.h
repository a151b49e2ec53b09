#pragma once
// TitleAccount served by the scene's backend and player data; the weekly screen opens on the
// screen stack.
#include <optional>

#include "platform/Component.h"
#include "screens/CoinScreenLinks.h"
#include "screens/TitleAccount.h"

class TitleAccountOnManagers : public engine::Component, public TitleAccount {
 public:
  // Handed once by the scene builder.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }

  void CheckWeekendReward() override;
  bool ChangeNick() const override;
  void SetChangeNick() override;
  bool LinkOffered() const override;
  bool CanLinkGameServices() const override { return true; }  // the backend ends every link it starts
  void LinkGameServices() override;

 private:
  const CoinScreenLinks& Links() const { return m_Links.value(); }
  std::optional<CoinScreenLinks> m_Links;
};
