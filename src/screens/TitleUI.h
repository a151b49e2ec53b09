#pragma once
// The title screen: the hub between games. Shows the rank and the coins, marks the daily bonus
// while rewards are left today, and leads to a NORMAL game and every other screen.
//
// `titleUIActivate` is true while the title is up with nothing over it, so a pushed gift may be
// shown: set by Init and by the screens that return to the title, cleared when the title is
// switched off, when the coin shop opens over it and when the intro cover comes up.
#include <optional>
#include <string>

#include "platform/SingleInstance.h"
#include "platform/Math.h"
#include "screens/CoinScreenLinks.h"
#include "screens/ScreenId.h"
#include "screens/ScreenInit.h"
#include "screens/TitleAccount.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIManager;

class TitleUI : public engine::SingleInstance<TitleUI>, public ScreenInit {
 public:
  static constexpr const char* PPKEY_DAILYCOUNT = "dailycount";
  static constexpr const char* PPKEY_DAY = "day";
  // Where the native-ad panel sits inside the settings screen.
  static constexpr engine::Vec2 kSettingNativeAdPosition{0, 148};

  // Set in the scene.
  engine::Text* rankTxt = nullptr;
  engine::Text* coinTxt = nullptr;
  engine::Text* bestScoreTxt = nullptr;
  engine::GameObject* rankObj = nullptr;
  engine::GameObject* bestScoreObj = nullptr;
  engine::GameObject* dailyPs = nullptr;
  engine::GameObject* linkBtn = nullptr;
  engine::GameObject* loading = nullptr;
  engine::GameObject* tournamentBtn = nullptr;
  engine::GameObject* coinObj = nullptr;
  // The daily-bonus button with its caption: Init shows it only while the scene holds the daily
  // bonus screen.
  engine::GameObject* dailyBtn = nullptr;

  // Daily rewards taken today and the stored day number (GetTime).
  int count = 0;
  int day = 0;

  ~TitleUI() override;
  // Handed once by the scene builder: the stack the title's buttons open screens on, the player
  // data whose coins it shows, the backend whose rank and account it reads, and what it asks of
  // the account and records.
  void Wire(const CoinScreenLinks& links, TitleAccount& account) { m_Links.emplace(Wiring{links, account}); }
  void OnDisable() override;

  bool TitleUIActivate() const { return titleUIActivate; }
  // Becoming true offers a waiting pushed gift or message to the backend manager.
  void SetTitleUIActivate(bool value);

  // Called whenever the game's logic (re)opens the title screen.
  void Init() override;
  void RefreshCoinTxt();
  // Refreshes `day` and `count` by the daily bonus's rule.
  void GetTime();

  // Buttons.
  void Play();
  void Tournament();
  void Rank();
  void Daily();
  void Coin();
  void Setting();
  void Record();
  void Link();
  // Opens the support mail in the player's mail program.
  void CS();

  // `url` percent-encoded for use inside a link; spaces become %20, never "+".
  static std::string EscapeURL(const std::string& url);

 private:
  struct Wiring {
    CoinScreenLinks links;
    TitleAccount& account;
  };
  const CoinScreenLinks& Links() const { return m_Links.value().links; }
  UIManager& Ui() const { return Links().ui; }
  TitleAccount& Account() const { return m_Links.value().account; }
  // Closes the title and opens the login screen (the online buttons while offline without an
  // account).
  void OpenLogin();
  // The screen a button that closes the title leads to; nullptr, logged, when the scene has
  // none, and the title then stays up.
  engine::GameObject* Destination(ScreenId screen) const;
  bool titleUIActivate = false;
  std::optional<Wiring> m_Links;
};
