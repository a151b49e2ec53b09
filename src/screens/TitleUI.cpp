/*
 * Fills the title screen with the rank, the coins and the daily-reward mark, and turns its buttons
 * into screen changes. Init refreshes the display and, unless the login screen is active, raises
 * titleUIActivate, which hands a waiting pushed gift or message to the backend. Most buttons look
 * up their destination first, then take the title off UIManager's list, open the destination by id
 * and run its Init. Wire must come before any of this, because Links and Account throw while
 * m_Links is empty.
 */
#include "screens/TitleUI.h"

#include "online/BackendManager.h"
#include "online/RankText.h"
#include "outreach/AppLinks.h"
#include "outreach/SupportMail.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/OpenLink.h"
#include "platform/Scene.h"
#include "platform/store/FilePreferenceStore.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Graphic.h"
#include "data/DailyCount.h"
#include "screens/MenuGameControl.h"
#include "screens/SettingUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/LanguageManager.h"
#include "services/SoundNames.h"
#include "services/Sounds.h"

namespace {

void Show(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

// The start found the player's data damaged and set it aside: the notice screen says so once
// (as a message without a gift), and the account's coins come back at the next login.
void SayDataWasSetAside(BackendManager& backend) {
  engine::PreferenceStore& prefs = backend.scene().prefs();
  if (!prefs.HasKey(engine::FilePreferenceStore::kMovedAsideKey)) return;
  const std::string copy = prefs.GetString(engine::FilePreferenceStore::kMovedAsideKey);
  // Deleting the key is what makes the notice one-time: the next activation of the title returns
  // at the HasKey check.
  prefs.DeleteKey(engine::FilePreferenceStore::kMovedAsideKey);
  const LanguageManager* languages = backend.scene().Find<LanguageManager>();
  std::string message = languages ? languages->Line("dataSetAside") : "";
  // Reached with no LanguageManager in the scene or with an empty line. Only this fallback names
  // the copy to the player; the log names it either way.
  if (message.empty()) message = "Your saved data could not be read. It was kept as " + copy + ".";
  engine::Log::Write("TitleUI: the player's data was set aside as " + copy + "; the notice says so");
  backend.PushNotificationCoin(BackendManager::PushVersion(), message, 0);
}

// Both conditions must hold: a player who is offline but has an account still reaches the online
// screens.
bool OfflineWithoutAccount(const BackendManager& backend) {
  return backend.loginState == LoginStates::OffLine && !backend.haveID;
}

}  // namespace

TitleUI::~TitleUI() = default;

// Covers every button that closes the title, so those handlers need not clear the flag themselves.
void TitleUI::OnDisable() { titleUIActivate = false; }

// The flag is written before anything is offered, so code that reads it during the offer already
// sees the new value. Passing true while it is already true repeats the offer, as the old value is
// not compared.
void TitleUI::SetTitleUIActivate(bool value) {
  titleUIActivate = value;
  if (!value) return;
  BackendManager& backend = Links().backend;
  SayDataWasSetAside(backend);
  // A pushed gift or message that waited for the title (it came during a game, or before the
  // login ended) is offered now; the manager shows it once the login has ended.
  if (BackendManager::PushCoin() > 0 || !BackendManager::PushMessage().empty())
    backend.PushNotificationCoin(BackendManager::PushVersion(), BackendManager::PushMessage(), BackendManager::PushCoin());
}

void TitleUI::Init() {
  scene().Get<Sounds>().BgmTheme(sounds::kMusic);
  // Nothing in the game shows the tournament button again: Tournament() is bound elsewhere.
  Show(tournamentBtn, false);
  Account().CheckWeekendReward();
  Show(loading, false);
  // Must run before the dailyPs line below, which compares the count refreshed here.
  GetTime();
  Show(bestScoreObj, false);
  Show(rankObj, true);
  SetText(rankTxt, GetRankText(Links().backend.myRank));
  RefreshCoinTxt();
  Show(dailyPs, count < DailyCount::kRewardsPerDay);
  Show(dailyBtn, Ui().dailyUI != nullptr);
  // Linking is offered to guest players only.
  Show(linkBtn, Account().LinkOffered());
  // A scene without a login screen counts as one where it is closed. While the login screen is up
  // the flag is left alone, and LoginUI::Exit raises it later.
  const engine::GameObject* login = Ui().loginUI;
  if (!login || !login->activeSelf()) SetTitleUIActivate(true);
}

void TitleUI::RefreshCoinTxt() {
  SetText(coinTxt, std::to_string(Links().Coins()));
}

void TitleUI::GetTime() {
  // Without a preference store, day and count keep their earlier values, 0 at first.
  if (!scene().hasPrefs()) return;
  const DailyCount daily = DailyCount::Refresh(scene().prefs(), scene().clock());
  day = daily.day;
  count = daily.count;
}

void TitleUI::Play() {
  UIExtension::DeactivateUI(gameObject());
  scene().Get<Sounds>().SfxPlay("Button Play");
  // The mode is set before GameStart, so the start finds NORMAL whatever mode was set before.
  scene().Get<MenuGameControl>().SetMode(GameMode::NORMAL);
  scene().Get<MenuGameControl>().GameStart();
}

void TitleUI::OpenLogin() {
  engine::GameObject* login = Ui().loginUI;
  // Checked before the title is closed; otherwise a scene without a login screen would lose the
  // title and get nothing in its place.
  if (!login) {
    engine::Log::Write("TitleUI: no login screen in the scene");
    return;
  }
  UIExtension::DeactivateUI(gameObject());
  Ui().Open(ScreenId::Login);
  Ui().InitOpened(ScreenId::Login);
}

// Serves as a guard ahead of DeactivateUI: UIManager::Open also notices a missing screen, but by
// then the title would already be gone.
engine::GameObject* TitleUI::Destination(ScreenId screen) const {
  engine::GameObject* found = Ui().Screen(screen);
  if (!found) engine::Log::Write(std::string("TitleUI: no ") + ScreenName(screen) + " in the scene; the title stays");
  return found;
}

void TitleUI::Tournament() {
  if (OfflineWithoutAccount(Links().backend)) {
    OpenLogin();
    return;
  }
  if (!Destination(ScreenId::Tournament)) return;
  scene().Get<Sounds>().SfxPlay("Button Click");
  UIExtension::DeactivateUI(gameObject());
  Ui().Open(ScreenId::Tournament);
  Ui().InitOpened(ScreenId::Tournament);
  // The screens stack in opening order, so the list ends with lobby, avatar, help. Help is drawn
  // on top and takes the first Back press, with the nickname screen waiting beneath it.
  if (!Account().ChangeNick()) {
    // The nickname screen is offered once per device, on the first visit of the lobby.
    Account().SetChangeNick();
    Ui().Open(ScreenId::Avatar);
    Ui().InitOpened(ScreenId::Avatar);
    Ui().Open(ScreenId::Help);
  }
}

void TitleUI::Rank() {
  if (OfflineWithoutAccount(Links().backend)) {
    OpenLogin();
    return;
  }
  if (!Destination(ScreenId::Rank)) return;
  UIExtension::DeactivateUI(gameObject());
  scene().Get<Sounds>().SfxPlay("Button Click");
  Ui().Open(ScreenId::Rank);
  Ui().InitOpened(ScreenId::Rank);
}

void TitleUI::Daily() {
  if (!Destination(ScreenId::Daily)) return;
  scene().Get<Sounds>().SfxPlay("Button Click");
  UIExtension::DeactivateUI(gameObject());
  Ui().Open(ScreenId::Daily);
  Ui().InitOpened(ScreenId::Daily);
}

void TitleUI::Coin() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Ui().Open(ScreenId::CoinShop);
  Ui().InitOpened(ScreenId::CoinShop);
  // The title stays active and on the list under the shop, so OnDisable does not run and the flag
  // has to be cleared by hand.
  titleUIActivate = false;
}

void TitleUI::Setting() {
  engine::GameObject* settings = Destination(ScreenId::Setting);
  if (!settings) return;
  scene().Get<Sounds>().SfxPlay("Button Click");
  UIExtension::DeactivateUI(gameObject());
  Ui().Open(ScreenId::Setting);
  scene().Get<SettingUI>().Init();
  engine::GameObject* nativeAd = Ui().nativeAdUI0;
  if (nativeAd && settings) {
    // The panel is shared with the quit confirmation, where UIManager::TitleBack moves it, so it
    // is claimed again on each opening. The position follows the parent change because it is
    // relative to the parent.
    nativeAd->SetParent(settings);
    nativeAd->transform().SetAnchoredPosition(kSettingNativeAdPosition);
  }
}

// Unlike Rank and Tournament, this opens without asking for an account.
void TitleUI::Record() {
  if (!Destination(ScreenId::Record)) return;
  scene().Get<Sounds>().SfxPlay("Button Click");
  UIExtension::DeactivateUI(gameObject());
  Ui().Open(ScreenId::Record);
  Ui().InitOpened(ScreenId::Record);
}

void TitleUI::Link() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  // Only the link's end hides the cover again; without a link to run it would stay up.
  if (!Account().CanLinkGameServices()) {
    engine::Log::Write("TitleUI: account linking is not available");
    return;
  }
  // The cover goes up before the link starts, so a link that ends at once still finds it up and
  // can hide it.
  Show(loading, true);
  Account().LinkGameServices();
}

void TitleUI::CS() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  const engine::Device& device = scene().device();
  const std::string id = Links().backend.m_BackendId;
  engine::OpenLink::Open(SupportMail::Link(AppLinks::SupportAddress(), device.model, device.operatingSystem, id));
}

std::string TitleUI::EscapeURL(const std::string& url) { return SupportMail::EscapeURL(url); }
