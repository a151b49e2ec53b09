/*
 * Simulates interstitial, rewarded, banner and native ads in game time. Requests only set state
 * and due times; Update compares those with the scene clock and moves initialisation, loads and
 * the shown ad forward. Mediation results are posted to the scene's queue, so a caller never gets
 * its callback inside its own call, and the handler is looked up only when the posted function
 * runs. Native loads differ: their callbacks run on a short-lived thread that Update waits for.
 */
#include "platform/ads/HouseMediation.h"

#include <thread>
#include <utility>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace engine::ads {

namespace {
constexpr const char* kNetwork = "House";
constexpr int kNoFill = 204;
}  // namespace

double HouseMediation::Now() { return scene().clock().time(); }

void HouseMediation::Post(std::function<void()> fn) { scene().queue().Post(std::move(fn)); }

// The seed is read at the first call, so later changes to settings.seed have no effect.
// Full-screen and native loads draw from the same sequence, so their order decides which are
// filled. With a fill of 0.9 a draw of 0.85 fills and 0.95 does not.
bool HouseMediation::Filled() {
  if (!m_SeedTaken) {
    m_Random.Seed(settings.seed);
    m_SeedTaken = true;
  }
  // Both ends exact: a fill of 1 always fills, 0 never.
  if (settings.fill >= 1) return true;
  if (settings.fill <= 0) return false;
  return m_Random.Value() < settings.fill;
}

AdInfo HouseMediation::Info(const std::string& id, const char* format, double revenue) const {
  return AdInfo{id, kNetwork, format, revenue};
}

void HouseMediation::InitializeSdk(const std::vector<std::string>& adUnitIds) {
  // A repeated call is ignored and posts no second report.
  if (m_Initialising || m_Initialised) return;
  if (!m_HasKey) Log::Write("Ads: the mediation service was started without an SDK key");
  m_Initialising = true;
  m_InitDue = Now() + settings.initSeconds;
  // At once: the report comes with the next frame's replies.
  if (settings.initSeconds <= 0) ReportInitialised();
}

// Clearing m_Initialising keeps Update from reporting again after an immediate start.
void HouseMediation::ReportInitialised() {
  m_Initialising = false;
  m_Initialised = true;
  Post([this] {
    if (onSdkInitialized) onSdkInitialized();
  });
}

void HouseMediation::Load(Unit& unit, const std::string& adUnitId) {
  // The id is replaced even when the load is then ignored, so later callbacks carry the id asked
  // for last. A load before initialisation is dropped without a callback.
  unit.id = adUnitId;
  // A unit holds one ad: a load while one is ready or on its way changes nothing.
  if (!m_Initialised || unit.loading || unit.ready) return;
  unit.loading = true;
  unit.due = Now() + settings.loadSeconds;
}

void HouseMediation::Finish(Unit& unit) {
  unit.loading = false;
  const std::string id = unit.id;
  // A pointer to member picks the callback set of this unit, so one code path serves both formats.
  FullScreenCallbacks MediationSdk::*callbacks = unit.callbacks;
  const char* format = &unit == &m_Rewarded ? "REWARDED" : "INTER";
  if (Filled()) {
    // Set before the callback is posted, so the ready query can be true a little earlier than
    // onAdLoaded arrives.
    unit.ready = true;
    Post([this, id, callbacks, format] {
      if (auto& cb = (this->*callbacks).onAdLoaded) cb(id, Info(id, format));
    });
  } else {
    // The unit is now neither loading nor ready, and nothing here retries: the caller has to load
    // again.
    Post([this, id, callbacks] {
      if (auto& cb = (this->*callbacks).onAdLoadFailed) cb(id, ErrorInfo{kNoFill, "No Fill"});
    });
  }
}

void HouseMediation::Show(Unit& unit, bool rewarded) {
  const std::string id = unit.id;
  FullScreenCallbacks MediationSdk::*callbacks = unit.callbacks;
  const char* format = rewarded ? "REWARDED" : "INTER";
  // One full-screen ad at a time across both units. A refusal because another ad is up leaves this
  // unit's ad ready for a later show.
  if (!unit.ready || m_Shown) {
    const std::string why = m_Shown ? "another ad is showing" : "no ad is loaded";
    Post([this, id, callbacks, format, why] {
      if (auto& cb = (this->*callbacks).onAdDisplayFailed) cb(id, ErrorInfo{-23, why}, Info(id, format));
    });
    return;
  }
  // Showing uses up the ad; the unit can load its next one while this one is still on screen.
  unit.ready = false;
  m_Shown = &unit;
  m_ShownAt = Now();
  // The rewarded ad may be left at once (for nothing); the interstitial's close comes later.
  m_Showing = Showing{true, rewarded, 0, rewarded ? settings.rewardSeconds : settings.closeAfterSeconds, rewarded,
                      false};
  const double revenue = rewarded ? settings.rewardedRevenue : settings.interstitialRevenue;
  Post([this, id, callbacks, format, revenue] {
    const FullScreenCallbacks& cb = this->*callbacks;
    if (cb.onAdDisplayed) cb.onAdDisplayed(id, Info(id, format));
    if (cb.onAdRevenuePaid) cb.onAdRevenuePaid(id, Info(id, format, revenue));
  });
}

// Clearing the loading flag stops Update from finishing a pending load over this ad. No callback
// is posted.
void HouseMediation::FillAtOnce() {
  for (Unit* unit : {&m_Interstitial, &m_Rewarded}) {
    unit->loading = false;
    unit->ready = true;
  }
}

void HouseMediation::Close() {
  if (!m_Showing.open || !m_Showing.closable) return;
  Unit& unit = *m_Shown;
  // The id, callbacks and format are copied first because EndShowing clears m_Shown and m_Showing.
  // The slot is free before onAdHidden runs, so that handler may show another ad.
  const std::string id = unit.id;
  FullScreenCallbacks MediationSdk::*callbacks = unit.callbacks;
  const char* format = m_Showing.rewarded ? "REWARDED" : "INTER";
  EndShowing();
  Post([this, id, callbacks, format] {
    if (auto& cb = (this->*callbacks).onAdHidden) cb(id, Info(id, format));
  });
}

void HouseMediation::Click() {
  if (!m_Showing.open) return;
  const std::string id = m_Shown->id;
  FullScreenCallbacks MediationSdk::*callbacks = m_Shown->callbacks;
  const char* format = m_Showing.rewarded ? "REWARDED" : "INTER";
  Post([this, id, callbacks, format] {
    if (auto& cb = (this->*callbacks).onAdClicked) cb(id, Info(id, format));
  });
}

void HouseMediation::EndShowing() {
  m_Shown = nullptr;
  m_Showing = Showing{};
}

void HouseMediation::ShowBanner(const std::string& adUnitId) {
  // Needs a CreateBanner with the same id first. Later calls do nothing, so banner revenue is
  // reported once.
  if (m_BannerShown || m_BannerId.empty() || m_BannerId != adUnitId) return;
  m_BannerShown = true;
  const double revenue = settings.bannerRevenue;
  Post([this, adUnitId, revenue] {
    if (banner.onAdRevenuePaid) banner.onAdRevenuePaid(adUnitId, Info(adUnitId, "BANNER", revenue));
  });
}

void HouseMediation::UpdateShowing(double now) {
  if (!m_Showing.open) return;
  m_Showing.elapsed = now - m_ShownAt;
  // The flag makes the grant happen once although elapsed stays past the length. With a count of
  // 10 seconds, the first update at 10 or more grants it; closing at 4 posts only onAdHidden.
  if (m_Showing.rewarded && !m_Showing.rewardGranted && m_Showing.elapsed >= m_Showing.length) {
    m_Showing.rewardGranted = true;
    m_Showing.closable = true;
    const std::string id = m_Shown->id;
    Post([this, id] {
      if (rewarded.onAdReceivedReward) rewarded.onAdReceivedReward(id, "coin", 1, Info(id, "REWARDED"));
    });
  }
  // Must come before the viewer switch, since Close refuses an ad that is not closable yet.
  if (!m_Showing.rewarded && m_Showing.elapsed >= m_Showing.length) m_Showing.closable = true;
  switch (settings.viewer) {
    case HouseAdSettings::Viewer::Player:
      break;
    case HouseAdSettings::Viewer::WatchToEnd:
      if (m_Showing.rewarded ? m_Showing.rewardGranted : m_Showing.elapsed >= m_Showing.length) Close();
      break;
    case HouseAdSettings::Viewer::CloseEarly:
      // A rewarded ad is left after 1 second, so with the default count of 10 no reward is given.
      if (m_Showing.rewarded ? m_Showing.elapsed >= 1 : m_Showing.elapsed >= m_Showing.length) Close();
      break;
  }
}

void HouseMediation::Update() {
  const double now = Now();
  // A load asked for at time 10 with loadSeconds 1.5 finishes in the first update at 11.5 or
  // later.
  if (m_Initialising && now >= m_InitDue) ReportInitialised();
  for (Unit* unit : {&m_Interstitial, &m_Rewarded})
    if (unit->loading && now >= unit->due) Finish(*unit);
  UpdateShowing(now);
  UpdateNative(now);
}

void HouseMediation::Initialize(std::function<void()> done) {
  if (done) Post(std::move(done));
}

void HouseMediation::LoadAd(const std::string& adUnitId, Loaded loaded, Failed failed) {
  // Unlike the full-screen units, native requests need no initialisation and several can wait at
  // once.
  m_NativeLoads.push_back({adUnitId, Now() + settings.loadSeconds, std::move(loaded), std::move(failed)});
}

void HouseMediation::UpdateNative(double now) {
  // Due loads are moved out before any callback runs, so a callback that calls LoadAd does not
  // disturb this walk.
  std::vector<NativeLoad> due;
  for (auto it = m_NativeLoads.begin(); it != m_NativeLoads.end();) {
    if (now >= it->due) {
      due.push_back(std::move(*it));
      it = m_NativeLoads.erase(it);
    } else {
      ++it;
    }
  }
  for (NativeLoad& load : due) {
    std::shared_ptr<NativeAd> ad;
    // An empty inventory fails before a random number is drawn, and keeps the modulo below from
    // dividing by zero. With three ads, the fourth fill wraps to the first (3 % 3 = 0).
    if (!settings.nativeInventory.empty() && Filled()) {
      ad = std::make_shared<NativeAd>(settings.nativeInventory[m_NextNative % settings.nativeInventory.size()]);
      ++m_NextNative;
    }
    // A network delivers native ads on a thread of its own; so does this one. The thread is
    // joined before the frame goes on, so a run stays the same from one time to the next.
    std::thread delivery([&load, ad] {
      if (ad) {
        if (load.loaded) load.loaded(ad);
      } else if (load.failed) {
        load.failed("No Fill");
      }
    });
    delivery.join();
  }
}

}  // namespace engine::ads
