#pragma once
// The ad services of a device without an ad network (the desktop, vorrel-sim, the tests): they
// behave as real ones do, in game time. The mediation service initialises after a moment; every
// load takes `loadSeconds` and is filled with probability `fill` (its own seeded source, apart
// from the game's); a shown interstitial offers its close after `closeAfterSeconds`; a shown
// rewarded ad counts `rewardSeconds` down and grants its reward only when the count reaches
// zero; the banner stays once shown. Revenue is paid for every shown ad. Callbacks are posted
// to the scene's main-thread queue.
//
// The full-screen ad and the banner are drawn by the game, which reads Showing() and
// BannerShown() each frame and reports the player's close and click.
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/SingleInstance.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/NativeAdSdk.h"

namespace engine::ads {

struct HouseAdSettings {
  double initSeconds = 1.0;
  double fill = 0.9;        // 0 to 1
  double loadSeconds = 1.5;
  double closeAfterSeconds = 3.0;
  double rewardSeconds = 10.0;
  double interstitialRevenue = 0.0042;
  double rewardedRevenue = 0.0125;
  double bannerRevenue = 0.0006;
  uint64_t seed = 7;
  // Who watches a shown ad without a player (vorrel-sim): nobody (a player closes it), to the
  // end (the rewarded count reaches zero, the close at once after), or closed as soon as it may be.
  enum class Viewer { Player, WatchToEnd, CloseEarly };
  Viewer viewer = Viewer::Player;
  // The native ads the service fills with, in turn.
  std::vector<NativeAd> nativeInventory;
};

class HouseMediation : public SingleInstance<HouseMediation, MediationSdk, NativeAdSdk> {
 public:
  HouseAdSettings settings;

  // What the game draws while a full-screen ad is up.
  struct Showing {
    bool open = false;
    bool rewarded = false;
    double elapsed = 0;
    double length = 0;      // rewarded: the count; interstitial: the wait for the close
    bool closable = false;  // the close button is offered
    bool rewardGranted = false;
  };
  const Showing& showing() const { return m_Showing; }
  bool bannerShown() const { return m_BannerShown; }
  // On screen: a shown banner steps aside while a full-screen ad is up, as mediation SDKs hide
  // theirs, and comes back when it closes.
  bool bannerVisible() const { return m_BannerShown && !m_Showing.open; }
  bool initialised() const { return m_Initialised; }
  // The player's close and click on the full-screen ad (nothing when none is up or it may not
  // be closed yet).
  void Close();
  void Click();

  void Update() override;
  // Both full-screen units hold an ad at once, without a load (a picture of an ad being shown).
  void FillAtOnce();

  // MediationSdk
  void SetSdkKey(const std::string& key) override { m_HasKey = !key.empty(); }
  void SetVerboseLogging(bool on) override {}
  void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override {}
  void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
  void LoadInterstitial(const std::string& adUnitId) override { Load(m_Interstitial, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const override { return m_Interstitial.ready; }
  void ShowInterstitial(const std::string& adUnitId) override { Show(m_Interstitial, false); }
  void LoadRewardedAd(const std::string& adUnitId) override { Load(m_Rewarded, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return m_Rewarded.ready; }
  void ShowRewardedAd(const std::string& adUnitId) override { Show(m_Rewarded, true); }
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override { m_BannerId = adUnitId; }
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override {}
  void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) override {}
  void ShowBanner(const std::string& adUnitId) override;

  // NativeAdSdk
  void Initialize(std::function<void()> done) override;
  void SetRequestConfiguration(const NativeRequestConfiguration& configuration) override {}
  void LoadAd(const std::string& adUnitId, Loaded loaded, Failed failed) override;

 private:
  struct Unit {
    std::string id;
    bool loading = false;
    bool ready = false;
    double due = 0;
    FullScreenCallbacks MediationSdk::*callbacks;
  };
  struct NativeLoad {
    std::string id;
    double due = 0;
    Loaded loaded;
    Failed failed;
  };
  void ReportInitialised();
  void Load(Unit& unit, const std::string& adUnitId);
  void Show(Unit& unit, bool rewarded);
  void Finish(Unit& unit);
  void EndShowing();
  AdInfo Info(const std::string& id, const char* format, double revenue = 0) const;
  bool Filled();
  double Now();
  void Post(std::function<void()> fn);
  void UpdateShowing(double now);
  void UpdateNative(double now);

  Random m_Random{7};
  bool m_SeedTaken = false;
  bool m_HasKey = false;
  bool m_Initialising = false;
  bool m_Initialised = false;
  double m_InitDue = 0;
  Unit m_Interstitial{"", false, false, 0, &MediationSdk::interstitial};
  Unit m_Rewarded{"", false, false, 0, &MediationSdk::rewarded};
  Unit* m_Shown = nullptr;
  double m_ShownAt = 0;
  Showing m_Showing;
  std::string m_BannerId;
  bool m_BannerShown = false;
  std::vector<NativeLoad> m_NativeLoads;
  size_t m_NextNative = 0;
};

}  // namespace engine::ads
