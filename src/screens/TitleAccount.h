#pragma once
// What the title asks of the player's account and records: the weekly attendance check, the
// lobby's one-time avatar offer and the account link. The scene builder hands it to the title;
// in the game it is served over the backend and the player data (TitleAccountOnManagers).
struct TitleAccount {
  virtual ~TitleAccount() = default;
  // GameDataManager.CheckWeekendReward: opens the weekly screen when today's reward is due.
  virtual void CheckWeekendReward() = 0;
  // BackendManager.ChangeNick ("pfChangeNick"): the avatar screen was offered on this device, on
  // the lobby's first visit.
  virtual bool ChangeNick() const = 0;
  virtual void SetChangeNick() = 0;
  // The player is a guest whose account can be linked.
  virtual bool LinkOffered() const = 0;
  // Whether this scene can link at all: only the link's end hides the title's loading cover.
  virtual bool CanLinkGameServices() const = 0;
  virtual void LinkGameServices() = 0;
};
