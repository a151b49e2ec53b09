/*
 * Presents a finished round: Init starts the score's count-up and shows the outcome note, and the
 * session subscription made in Wire updates that note if the outcome changes later. Ok then leaves
 * for the lobby. Wire must come first, since Init and ShowNote both read m_Links.
 */
#include "screens/online/TournamentResult.h"

#include <string>

#include "board/GameManager.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/GameControl.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/SoundNames.h"
#include "services/Sounds.h"
#include "services/Sounds.h"
#include "services/TmpLocalization.h"

TournamentResult::~TournamentResult() = default;

void TournamentResult::Wire(const OnlineScreenLinks& links) {
  m_Links.emplace(links);
  m_Following = links.session.Follow([this](TournamentSession::Change change) {
    if (change == TournamentSession::Change::Outcome) ShowNote();
  });
}

void TournamentResult::Init() {
  ScreenParts::PopIn(m_Links.value().sequences, crownRectTran, crownSize, 2.0f, 0.9f);
  scene().Get<Sounds>().SfxPlay("Score Count");
  const int round = scene().Get<GameManager>().Round();
  if (roundTmp) {
    // A round outside 1 to 3 gets an empty key instead of a made-up one such as "Round0".
    roundTmp->key = round >= 1 && round <= 3 ? "Round" + std::to_string(round) : "";
    roundTmp->Localize();
  }
  // A count-up of an earlier round must not overwrite this one's label.
  if (m_CountTween) m_CountTween->Kill();
  m_Target = scene().Get<GameControl>().Score();
  // The tween reads its start through the getter, so the value goes back to 0 before the tween is
  // made.
  m_CountValue = 0;
  ScreenParts::SetLabel(scoreTxt, 0);
  m_CountTween = engine::To(
      [this] { return m_CountValue; },
      [this](int v) {
        m_CountValue = v;
        ScreenParts::SetLabel(scoreTxt, v);
      },
      m_Target, kCountUpSeconds);
  // Ties the tween to the screen's object, because its lambdas use this.
  m_CountTween->SetLink(gameObject());
  m_NoteKey = "-";  // shown afresh
  ShowNote();
}

void TournamentResult::ShowNote() {
  const std::string key = BackendManager::RoundOutcomeKey(m_Links.value().session.state().roundOutcome);
  // An unchanged key leaves the label alone, so repeated notifications cost nothing.
  if (key == m_NoteKey || !noteTmp) return;
  m_NoteKey = key;
  noteTmp->ShowKey(key);
}

void TournamentResult::Ok() {
  scene().Get<Sounds>().BgmTheme(sounds::kMusic);  // back to the lobby's music
  scene().Get<Sounds>().BgmPlay();
  UIManager& ui = scene().Get<UIManager>();
  UIExtension::DeactivateUI(gameObject());
  ui.Close(ScreenId::Game);
  ui.Open(ScreenId::Tournament);
  ui.InitOpened(ScreenId::Tournament);
  GameControl& game = scene().Get<GameControl>();
  AdManager* ads = scene().Find<AdManager>();
  // The delay is restarted only after an ad was requested; without an ad manager both calls are
  // skipped.
  if (ads && game.ShowAdAllowed()) {
    ads->ShowInterstitial();
    game.ShowAdDelay();
  }
}
