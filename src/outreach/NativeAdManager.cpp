/*
 * Fills three places with native ads, showing an ad's panel and hiding the place's back panels
 * once its ad has arrived. Awake settles the unit ids, which Init then uses to request an ad for
 * each place. The replies may come on another thread, so they only store the ad or raise an atomic
 * flag; Update collects the flags on the main thread, fills the views and writes the log.
 */
#include "outreach/NativeAdManager.h"

#include <string>
#include <utility>

#include "outreach/AdLog.h"
#include "outreach/AdSettings.h"
#include "platform/GameObject.h"
#include "platform/OpenLink.h"
#include "platform/Scene.h"
#include "platform/ads/NativeAdSdk.h"
#include "platform/ui/Graphic.h"
#include "services/Sounds.h"

using engine::ads::NativeAd;

NativeAdManager::~NativeAdManager() = default;

void NativeAdManager::Awake() {
  // An id that is already set is kept; only an empty one is taken from the build.
  if (idNative0.empty()) idNative0 = AdSettings::NativeAdUnitId(0);
  if (idNative1.empty()) idNative1 = AdSettings::NativeAdUnitId(1);
  if (idNative2.empty()) idNative2 = AdSettings::NativeAdUnitId(2);
}

// A place other than 1 or 2 yields unit 0, so the reference is valid for whatever number is
// passed.
NativeUnit& NativeAdManager::Place(int place) {
  switch (place) {
    case 1: return m_NativeUnit1;
    case 2: return m_NativeUnit2;
  }
  return m_NativeUnit0;
}

std::string NativeAdManager::Shows(int place) const {
  // The range is checked before m_Shown is indexed, so an unknown place reads as "house".
  return place >= 0 && place < kPlaces && m_Shown[place] ? "ad" : "house";
}

void NativeAdManager::Record(int place, const char* event) {
  if (m_Log) m_Log->Record("native" + std::to_string(place), event);
}

void NativeAdManager::Init() {
  m_Log = scene().Find<AdLog>();
  // Done before the service is looked for, so the ad panels are hidden even when there is none.
  for (int place = 0; place < kPlaces; ++place)
    if (engine::GameObject* panel = Place(place).adNativePanel) panel->SetActive(false);
  if (!sdk) sdk = scene().Find<engine::ads::NativeAdSdk>();
  if (!sdk) return;
  // The completion callback does nothing, and the requests below do not wait for it.
  sdk->Initialize([] {});
  // Comes before the requests so that they are made with the test devices already set.
  SetTestDeviceIDs();
  RequestNativeAd0();
  RequestNativeAd1();
  RequestNativeAd2();
}

void NativeAdManager::SetTestDeviceIDs() {
  engine::ads::NativeRequestConfiguration configuration;
  configuration.testDeviceIds.push_back(engine::ads::NativeAdSdk::kEmulator);
  for (const std::string& id : AdSettings::NativeTestDeviceIds()) configuration.testDeviceIds.push_back(id);
  sdk->SetRequestConfiguration(configuration);
}

void NativeAdManager::RequestNativeAd0() { Request(0); }
void NativeAdManager::RequestNativeAd1() { Request(1); }
void NativeAdManager::RequestNativeAd2() { Request(2); }

void NativeAdManager::Request(int place) {
  if (!sdk) return;
  const std::string& id = place == 0 ? idNative0 : place == 1 ? idNative1 : idNative2;
  // Logged here and in Update rather than in the callbacks, because AdLog appends to its list
  // without a lock.
  Record(place, "requested");
  // The service may answer on its own thread: the callbacks only keep the ad or the failure.
  sdk->LoadAd(
      id,
      [this, place](std::shared_ptr<NativeAd> ad) {
        if (place == 0) HandleOnUnifiedNativeAdLoaded0(std::move(ad));
        if (place == 1) HandleOnUnifiedNativeAdLoaded1(std::move(ad));
        if (place == 2) HandleOnUnifiedNativeAdLoaded2(std::move(ad));
      },
      [this, place](const std::string& message) {
        // The release store pairs with the acquire load in Update, which does the logging.
        m_Failed[place].store(1, std::memory_order_release);
        HandleNativeAdFailedToLoad(message);
      });
}

void NativeAdManager::HandleOnUnifiedNativeAdLoaded0(std::shared_ptr<NativeAd> ad) { Loaded(0, std::move(ad)); }
void NativeAdManager::HandleOnUnifiedNativeAdLoaded1(std::shared_ptr<NativeAd> ad) { Loaded(1, std::move(ad)); }
void NativeAdManager::HandleOnUnifiedNativeAdLoaded2(std::shared_ptr<NativeAd> ad) { Loaded(2, std::move(ad)); }

void NativeAdManager::Loaded(int place, std::shared_ptr<NativeAd> ad) {
  // A reply without an ad leaves the unit and its flag as they were.
  if (!ad) return;
  NativeUnit& unit = Place(place);
  // The ad first, then the flag that hands it to the main thread.
  unit.adNative = std::move(ad);
  // The release makes the stored ad visible to the thread whose acquire exchange in Update reads
  // true; raised any earlier, the flag could expose a half-written pointer.
  unit.nativeLoaded.store(true, std::memory_order_release);
}

void NativeAdManager::HandleNativeAdFailedToLoad(const std::string& message) {}

void NativeAdManager::Update() {
  for (int place = 0; place < kPlaces; ++place) {
    NativeUnit& unit = Place(place);
    // Reads and clears the flag in one step, so an ad is shown once and a later one raises the
    // flag anew.
    if (unit.nativeLoaded.exchange(false, std::memory_order_acquire)) {
      Record(place, "loaded");
      SetNativeUnit(unit);
      m_Shown[place] = true;
      Record(place, "shown");
    }
    // The failure flag stays raised, so m_FailedLogged keeps the log to one "failed" line per
    // place instead of one per frame.
    if (!m_FailedLogged[place] && m_Failed[place].load(std::memory_order_acquire)) {
      m_FailedLogged[place] = true;
      Record(place, "failed");
    }
  }
}

namespace {

void SetPicture(engine::Image* view, const std::string& texture, NativeAd& ad, NativeAd::Part part) {
  if (!view) return;
  view->sprite = texture;
  // Ties the view's object to its part of the ad; a view missing from the scene is neither filled
  // nor registered.
  ad.Register(part, view->gameObject());
}

void SetLabel(engine::Text* view, const std::string& text, NativeAd& ad, NativeAd::Part part) {
  if (!view) return;
  view->SetText(text);
  ad.Register(part, view->gameObject());
}

}  // namespace

// Fills and registers the views before the panel is switched on, so it does not appear with the
// previous content, and hides the back panels last. Views and panels that are not set are skipped.
void NativeAdManager::SetNativeUnit(NativeUnit& nativeUnit) {
  if (!nativeUnit.adNative) return;
  NativeAd& ad = *nativeUnit.adNative;
  SetPicture(nativeUnit.adIcon, ad.iconTexture, ad, NativeAd::Part::Icon);
  SetPicture(nativeUnit.adChoices, ad.adChoicesLogoTexture, ad, NativeAd::Part::AdChoices);
  SetLabel(nativeUnit.adHeadline, ad.headlineText, ad, NativeAd::Part::Headline);
  SetLabel(nativeUnit.adAdvertiser, ad.advertiserText, ad, NativeAd::Part::Advertiser);
  SetLabel(nativeUnit.adBody, ad.bodyText, ad, NativeAd::Part::Body);
  // An ad without a main picture leaves the picture view as it was.
  if (!ad.imageTextures.empty()) SetPicture(nativeUnit.adImage, ad.imageTextures.front(), ad, NativeAd::Part::Image);
  SetLabel(nativeUnit.adCallToAction, ad.callToActionText, ad, NativeAd::Part::CallToAction);
  if (nativeUnit.adNativePanel) nativeUnit.adNativePanel->SetActive(true);
  if (nativeUnit.backPanel1) nativeUnit.backPanel1->SetActive(false);
  if (nativeUnit.backPanel2) nativeUnit.backPanel2->SetActive(false);
}

// Needs neither the ad service nor a loaded ad: the link comes from the build's settings.
void NativeAdManager::Quillmere() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  engine::OpenLink::Open(AdSettings::QuillmereLink());
}

void NativeAdManager::Tarnwick() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  engine::OpenLink::Open(AdSettings::TarnwickLink());
}
