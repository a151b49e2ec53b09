/*
 * Draws the ads that the mediation service reports as showing and sends button presses back to it.
 * BuildAdView makes the whole layer once, hidden, and fills the view's pointers; after that Update
 * compares the service's state with the objects and switches them on or off. Close and Install do
 * not hide anything themselves: they call the service, and a later Update follows its new state.
 * The not-ready note is apart from the service's state: ShowNotReady starts its timer and Update
 * counts it down.
 */
#include "app/AdView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/screens/ScreenKit.h"
#include "outreach/AdSettings.h"
#include "platform/GameObject.h"
#include "platform/OpenLink.h"
#include "platform/Scene.h"
#include "platform/ads/HouseMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"

namespace app {

using namespace kit;
namespace sp = engine::sprites;

namespace {

constexpr Color kWhite = Color::White();

// One house ad as a row of constants. BuildCreative reads exactly three pictures from art and
// takes the first letter of name for the icon, so name must not be empty.
struct Creative {
  const char* name;        // the game's name, the same in both languages
  const char* taglineKey;  // localised
  unsigned top, bottom;    // background colours
  const char* art[3];      // three pictures of its world
};

// The order matters: m_Creative indexes the objects built from this table, and Install takes 0 to
// mean the first row's link and 1 the second's.
const Creative kCreatives[2] = {
    {"Quillmere", "adQuillmereTagline", 0x3B2A6B, 0x6A4BB3, {"icon/star", "icon/heart", "icon/calendar"}},
    {"Tarnwick", "adTarnwickTagline", 0x0F4C5C, 0x2A8C82, {"icon/home", "icon/trophy", "icon/coin"}},
};

// Builds one full-window creative and returns its root, still active. Both creatives fill the same
// space, so Update has to choose which one is on.
GameObject* BuildCreative(GameObject* parent, const Creative& c, const std::string& handler, Action install) {
  GameObject* o = Make(parent, c.name, {}, {});
  o->transform().StretchToParent();
  // Sky and ground meet without a gap: the sky covers 260 ± 380, from 640 down to -120, and the
  // ground -380 ± 260, from -120 down to -640. Moving or resizing one means adjusting the other.
  PictureNode(o, "Sky", "white", {0, 260}, {720, 760}, Color::Hex(c.top));
  PictureNode(o, "Ground", "white", {0, -380}, {720, 520}, Color::Hex(c.bottom));
  // The game's icon: a rounded tile with its initial.
  engine::Image* icon = PictureNode(o, "Icon", "panel", {0, 250}, {260, 260}, Color::Hex(c.bottom));
  Label(icon->gameObject(), "Initial", {0, 0}, {220, 220}, 170, kWhite, 2)->SetText(std::string(1, c.name[0]));
  // The centres fall at x = -200, 0 and 200, so pictures 150 wide leave 50 between them.
  for (int i = 0; i < 3; ++i)
    PictureNode(o, "Art" + std::to_string(i), c.art[i], {-200.0f + 200 * i, -250}, {150, 150});
  Label(o, "Name", {0, 50}, {640, 120}, 96, kWhite, 2)->SetText(c.name);
  Caption(o, "Tagline", c.taglineKey, {0, -40}, {620, 60}, 36, kWhite, 1);
  CaptionButton(o, "Install", "button/green", {0, -440}, buttons::kPrimary, "adInstall", handler, std::move(install));
  return o;
}

// The opacity of a picture and its labels together.
void SetGroupAlpha(GameObject* o, float alpha) {
  // 0.95 is the opacity the note's pill is built with, so alpha 1 gives back its first look. The
  // loop below visits direct children; a label nested deeper would not fade.
  if (auto* picture = o->GetComponent<engine::Image>()) picture->color.a = 0.95f * alpha;
  for (GameObject* child : o->children())
    if (auto* label = child->GetComponent<engine::Text>()) label->color.a = alpha;
}

}  // namespace

void AdView::Update() {
  // Without a service nothing below runs, the note's countdown included.
  if (!sdk) return;
  const engine::ads::HouseMediation::Showing& s = sdk->showing();
  // True on the first Update that sees the ad open, so the creative changes once per ad and not on
  // every frame. From the initial 1 the turns go 1 - 1 = 0, then 1 - 0 = 1, then 0 again. The
  // choice comes before fullScreen is switched on, so the previous creative does not flash up.
  if (s.open && !m_WasOpen) {
    m_Creative = 1 - m_Creative;
    for (int i = 0; i < 2; ++i)
      if (creatives[i]) creatives[i]->SetActive(i == m_Creative);
  }
  m_WasOpen = s.open;
  if (fullScreen && fullScreen->activeSelf() != s.open) fullScreen->SetActive(s.open);
  if (s.open) {
    // Compared on every Update while the ad is open, so the button appears as soon as the service
    // calls the ad closable.
    if (closeButton && closeButton->activeSelf() != s.closable) closeButton->SetActive(s.closable);
    if (countdown) countdown->SetActive(s.rewarded);
    if (s.rewarded) {
      // Rounded up so that a started second still counts: a length of 15 with 12.3 elapsed leaves
      // 2.7 and shows 3. The max holds the number at 0 if elapsed runs past the length.
      const int left = static_cast<int>(std::ceil(std::max(0.0, s.length - s.elapsed)));
      if (countdownValue) countdownValue->SetText(std::to_string(left));
      // The two texts swap on rewardGranted and not on the number reaching 0, so the player is
      // told of the reward when the service has granted it.
      if (countdownWaiting) countdownWaiting->SetActive(!s.rewardGranted);
      if (countdownDone) countdownDone->SetActive(s.rewardGranted);
    }
  }
  // The banner has its own flag in the service and does not depend on s.open, so it is handled
  // outside that branch.
  if (banner && banner->activeSelf() != sdk->bannerVisible()) banner->SetActive(sdk->bannerVisible());
  UpdateNote();
}

// A second call while the note is up restores its full time and opacity, which undoes a fade under
// way.
void AdView::ShowNotReady() {
  if (!notReady) return;
  m_NoteLeft = kNoteSeconds;
  notReady->SetActive(true);
  SetGroupAlpha(notReady, 1);
}

void AdView::UpdateNote() {
  // The note's active flag doubles as the sign that its timer is running.
  if (!notReady || !notReady->activeSelf()) return;
  m_NoteLeft -= scene().clock().deltaTime();
  if (m_NoteLeft <= 0) {
    notReady->SetActive(false);
    return;
  }
  // The quotient is above 1 until the last kNoteFade seconds, hence the min: the note stays solid
  // for 2.2 - 0.4 = 1.8 s, and with 0.1 s left its alpha is 0.25.
  SetGroupAlpha(notReady, std::min(1.0f, m_NoteLeft / kNoteFade));
}

void AdView::Close() {
  if (sdk) sdk->Close();
}

void AdView::Install() {
  // With no ad open, neither the click is reported nor the link opened.
  if (!sdk || !sdk->showing().open) return;
  sdk->Click();
  engine::OpenLink::Open(m_Creative == 0 ? AdSettings::QuillmereLink() : AdSettings::TarnwickLink());
}

AdView* BuildAdView(GameObject* canvas, engine::ads::HouseMediation* sdk) {
  GameObject* root = Make(canvas, "Ads", {}, {});
  root->transform().StretchToParent();
  auto* order = root->AddComponent<engine::Canvas>();
  order->overrideSorting = true;
  order->sortingOrder = 40;  // above the screens and the intro cover
  auto* view = root->AddComponent<AdView>();
  view->sdk = sdk;

  GameObject* full = Make(root, "AdFullScreen", {}, {});
  full->transform().StretchToParent();
  // Takes every touch meant for the game beneath.
  PictureNode(full, "Dim", "white", {}, {}, Color::Hex(0x000000), true)->transform().StretchToParent();
  for (int i = 0; i < 2; ++i)
    view->creatives[i] = BuildCreative(full, kCreatives[i], "AdView.Install", [view] { view->Install(); });
  engine::Image* tag = PictureNode(full, "AdTag", "panel/pill", {-300, 600}, {96, 48}, Color::Hex(0xFFD23F));
  Caption(tag->gameObject(), "Caption", "adTag", {}, {80, 36}, 26, Color::Hex(colors::kInk));
  view->closeButton =
      IconButton(full, "AdClose", "close", {300, 596}, {88, 88}, "AdView.Close", [view] { view->Close(); })->gameObject();

  GameObject* count = PictureNode(full, "Countdown", "panel/pill", {0, 596}, {380, 76}, Color::Hex(0x000000, 0.55f))
                          ->gameObject();
  view->countdown = count;
  view->countdownWaiting = Make(count, "Waiting", {}, {380, 76});
  // Right-aligned so the words end beside the seconds however long the translation is: the box
  // ends at -40 + 130 = 90 and the circle starts at 140 - 32 = 108.
  Caption(view->countdownWaiting, "Caption", "adRewardIn", {-40, 0}, {260, 56}, 30, kWhite)->alignment =
      engine::TextAlign::Right;
  engine::Image* seconds = PictureNode(view->countdownWaiting, "Seconds", "circle", {140, 0}, {64, 64}, Color::Hex(0xFFD23F));
  view->countdownValue = Label(seconds->gameObject(), "Value", {}, {52, 48}, 34, Color::Hex(colors::kInk));
  view->countdownDone = Make(count, "Done", {}, {380, 76});
  PictureNode(view->countdownDone, "Check", sp::Icon("check"), {-140, 0}, {52, 52});
  Caption(view->countdownDone, "Caption", "adRewardDone", {30, 0}, {280, 56}, 30, kWhite);
  view->countdownDone->SetActive(false);
  view->fullScreen = full;
  // Hides the whole group at once; both creatives inside stay active until the first ad opens and
  // Update picks one.
  full->SetActive(false);

  // The banner: a strip along the bottom edge, in the room every screen leaves free.
  GameObject* banner = Anchored(root, "AdBanner", {0.5f, 0}, {0, 0}, {720, AdView::kBannerHeight});
  Picture(banner, "white", Color::Hex(0x0F4C5C), true);
  engine::Image* icon = PictureNode(banner, "Icon", "panel/small", {-308, 0}, {56, 56}, Color::Hex(0x1C6B70));
  Label(icon->gameObject(), "Initial", {}, {48, 48}, 36, kWhite, 1)->SetText("T");
  engine::Text* name = Label(banner, "Name", {-135, 12}, {250, 32}, 26, kWhite, 1);
  name->SetText("Tarnwick");
  name->alignment = engine::TextAlign::Left;
  engine::Text* line = Caption(banner, "Tagline", "adTarnwickShort", {-105, -17}, {310, 26}, 19, Color::Hex(0xCDEDE8));
  line->alignment = engine::TextAlign::Left;
  engine::Image* badge = PictureNode(banner, "AdTag", "panel/pill", {322, 20}, {52, 24}, Color::Hex(0xFFD23F));
  Caption(badge->gameObject(), "Caption", "adTag", {}, {44, 20}, 15, Color::Hex(colors::kInk));
  // The banner is fixed to one game whatever creative is in turn, so its button opens that link
  // directly. Install would not do, as it returns early unless a full-window ad is open.
  CaptionButton(banner, "Open", "button/green", {190, -3}, {160, 52}, "adOpen", "AdView.Banner",
                [] { engine::OpenLink::Open(AdSettings::TarnwickLink()); });
  banner->SetActive(false);
  view->banner = banner;

  // The note for a "watch an ad" button pressed while no ad is ready, above the banner's strip.
  engine::Image* note = PictureNode(root, "AdNotReady", "panel/pill", {0, -460}, {640, 120}, Color::Hex(colors::kHudPill, 0.95f));
  engine::Text* says = Caption(note->gameObject(), "Caption", "adNotReady", {0, 2}, {580, 100}, 32, kWhite);
  says->wordWrap = true;
  says->fontSizeMin = 28;  // wrapped in two lines rather than shrunk to one
  // Must start inactive, because UpdateNote would take an active note for one whose time is
  // running out.
  note->gameObject()->SetActive(false);
  view->notReady = note->gameObject();
  return view;
}

}  // namespace app
