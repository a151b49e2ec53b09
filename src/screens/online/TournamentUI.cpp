/*
 * Runs the lobby: Init sets the countdown target, empties the list, sends the two backend requests
 * and paints the player's own part from the session and the profile, while the rows come
 * afterwards through RankNodeSet. Session changes enter through Follow, which Wire subscribes;
 * Wire must run before Init, or m_Links.value() throws. The round to play is not kept here:
 * ShowRounds and RoundScoreReset write it to GameManager.round, and Play starts the game with what
 * they left there.
 */
#include "screens/online/TournamentUI.h"

#include <cstdlib>

#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "screens/online/TournamentNode.h"
#include "outreach/AdManager.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "screens/MenuGameControl.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"
#include "services/TmpLocalization.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

void SetColor(engine::Text* label, engine::Color color) {
  if (label) label->color = color;
}

// Pads the magnitude and adds the sign last, so -5 becomes "-05"; longer numbers keep their
// length.
std::string TwoDigits(int64_t v) {
  const int64_t magnitude = v < 0 ? -v : v;
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

}  // namespace

TournamentUI::~TournamentUI() = default;

void TournamentUI::Wire(const OnlineScreenLinks& links) {
  // Stored before subscribing, because MyRankSet, which the callback can reach, reads m_Links.
  m_Links.emplace(links);
  m_Following = links.session.Follow([this](TournamentSession::Change change) { Follow(change); });
}

void TournamentUI::Follow(TournamentSession::Change change) {
  using Change = TournamentSession::Change;
  if (change == Change::RoundsCleared) RoundScoreReset();
  if (change == Change::Rank) MyRankSet();
  if (change == Change::Outcome) ShowNote();
}

// Counts the floors reached: 120 trophies pass 20, 50 and 100 and give level 3, fewer than 20 give
// 0. With 14 floors the result ends at 14; a further floor needs a further level picture, or
// LevelSprite falls back to the first one.
int TournamentUI::GetLevelIndex(int trophy) {
  // The lowest trophy total of each level from level 1 on.
  static constexpr int kFloors[] = {20, 50, 100, 200, 500, 1000, 1500, 2000, 3000, 4000, 6000, 9000, 15000, 30000};
  int level = 0;
  for (int floor : kFloors)
    if (trophy >= floor) ++level;
  return level;
}

// 3725 seconds give "01", "02", "05". At -61 the texts are "00", "-01", "-01", since division and
// remainder round toward zero.
std::array<std::string, 3> TournamentUI::CountdownTexts(int64_t seconds) {
  // Components of the same sign as the whole, as a time span's hours, minutes and seconds read.
  return {TwoDigits(seconds / 3600), TwoDigits(seconds % 3600 / 60), TwoDigits(seconds % 60)};
}

// Rounds down to the current day and adds one, so an exact midnight gives the following one: 86400
// is day 1 and returns 172800. For -1 the quotient 0 is corrected to -1, which returns 0.
int64_t TournamentUI::NextMidnight(int64_t utcNow) {
  int64_t day = utcNow / kDay;
  if (utcNow % kDay < 0) --day;  // before 1970: the division rounds toward zero
  return (day + 1) * kDay;
}

// A row's position here is the index RankNodeSet takes, hidden rows included; other children take
// up no index.
std::vector<TournamentNode*> TournamentUI::Rows() const {
  std::vector<TournamentNode*> rows;
  if (!content) return rows;
  for (engine::GameObject* child : content->children())
    if (auto* node = child->GetComponent<TournamentNode>()) rows.push_back(node);
  return rows;
}

void TournamentUI::Init() {
  m_Initialised = true;
  tomorrowTime = NextMidnight(scene().clock().UtcNow());
  ShowCountdown();
  // Comes before the requests, so a row filled by a reply is not hidden again here.
  ClearList();
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
  BackendManager& backend = scene().Get<BackendManager>();
  backend.GetTmLeaderboard();
  backend.GetMyTM();
  AvartarNickNameReset();
  CoinUpdate();
  LevelUpdate();
  MyRankSet();
  ShowRounds(m_Links.value().session.state());
  m_NoteKey = "-";  // shown afresh
  ShowNote();
}

// The round bests and the round the buttons start: the next unplayed one, else the weakest.
void TournamentUI::ShowRounds(const TournamentState& tm) {
  // An earlier call may have left one label in lowColor.
  for (engine::Text* t : {score1Txt, score2Txt, score3Txt}) SetColor(t, scoreColor);
  m_Low = 0;
  GameManager& game = scene().Get<GameManager>();
  const int r1 = tm.round1.GetInt(), r2 = tm.round2.GetInt(), r3 = tm.round3.GetInt();
  // A best of 0 counts as not played. Bests of 500, 0, 0 make round 2 next; with 500, 300, 0 the
  // check on r2 raises it to 3.
  game.round = r1 != 0 ? 2 : 1;
  ScreenParts::SetLabel(score1Txt, r1 != 0 ? std::to_string(r1) : "-");
  if (r2 != 0) game.round = 3;
  ScreenParts::SetLabel(score2Txt, r2 != 0 ? std::to_string(r2) : "-");
  // A retry needs all three bests, so without the third the method ends here, with m_Low still 0.
  if (r3 == 0) {
    ScreenParts::SetLabel(score3Txt, "-");
    ScreenParts::Show(playBtn, true);
    ScreenParts::Show(retryBtn, false);
    return;
  }
  ScreenParts::SetLabel(score3Txt, std::to_string(r3));
  ScreenParts::Show(playBtn, false);
  // The weakest round; a tie goes to the later round.
  int low = 1, lowScore = r1;
  // With 500, 300, 300 the choice moves from round 1 to 2 and, on the equal score, to 3.
  if (r2 <= lowScore) low = 2, lowScore = r2;
  if (r3 <= lowScore) low = 3;
  game.round = low;
  m_Low = low;
  SetColor(low == 1 ? score1Txt : low == 2 ? score2Txt : score3Txt, lowColor);
  ScreenParts::SetLabel(retryTxt, std::to_string(low) + "R");
  ScreenParts::Show(retryBtn, true);
}

void TournamentUI::Update() { ShowCountdown(); }

// Being offline takes precedence over the last round's outcome.
std::string TournamentUI::NoteKeyOf(const BackendManager& backend) {
  if (backend.loginState == LoginStates::OffLine) return "TmPracticeOnly";
  return BackendManager::RoundOutcomeKey(backend.roundOutcome);
}

// Compares keys first, so it can be called on each outcome change without rewriting the label.
// Without a backend manager the key is empty.
void TournamentUI::ShowNote() {
  const BackendManager* backend = scene().Find<BackendManager>();
  const std::string key = backend ? NoteKeyOf(*backend) : "";
  if (key == m_NoteKey || !noteTmp) return;
  m_NoteKey = key;
  noteTmp->ShowKey(key);
}

void TournamentUI::ShowCountdown() {
  // Worked out from the clock on each call instead of counted down, so slow or missed frames cause
  // no drift.
  timeSpan = tomorrowTime - scene().clock().UtcNow();
  const std::array<std::string, 3> texts = CountdownTexts(timeSpan);
  ScreenParts::SetLabel(hourTxt, texts[0]);
  ScreenParts::SetLabel(minuteTxt, texts[1]);
  ScreenParts::SetLabel(secondTxt, texts[2]);
}

// Can run from a session change before the lobby has opened, so it touches nothing that Init
// prepares and does without a GameManager if there is none.
void TournamentUI::RoundScoreReset() {
  if (GameManager* game = scene().Find<GameManager>()) game->round = 1;
  for (engine::Text* t : {score1Txt, score2Txt, score3Txt, myRankTxt, myScoreTxt}) ScreenParts::SetLabel(t, "-");
  for (engine::Text* t : {score1Txt, score2Txt, score3Txt}) SetColor(t, scoreColor);
  m_Low = 0;
  ScreenParts::Show(playBtn, true);
  ScreenParts::Show(retryBtn, false);
}

// The icon follows the profile's trophies, so call this after they change; TournamentRewardUI
// copies the picture set here.
void TournamentUI::LevelUpdate() {
  const OnlineScreenLinks& links = m_Links.value();
  SetSprite(myLevelImg, links.LevelSprite(GetLevelIndex(links.data.pfData.trophy)));
}

void TournamentUI::CoinUpdate() { ScreenParts::SetLabel(coinTxt, m_Links.value().data.gameData.coin.GetInt()); }

void TournamentUI::CoinReset() { CoinUpdate(); }

void TournamentUI::ClearList() {
  // Rows belong to the scene and are reused by RankNodeSet, so they are hidden, not removed.
  for (TournamentNode* row : Rows()) row->gameObject()->SetActive(false);
  FitContent();
}

void TournamentUI::RankNodeSet(int avatar, int trophy, const std::string& name, int score, int index) {
  const std::vector<TournamentNode*> rows = Rows();
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    engine::Log::Write("TournamentUI: no row " + std::to_string(index) + " in the list; dropped");
    return;
  }
  TournamentNode* row = rows[static_cast<size_t>(index)];
  row->gameObject()->SetActive(true);
  ScreenParts::SetLabel(row->nameTxt, name);
  ScreenParts::SetLabel(row->scoreTxt, score);
  const OnlineScreenLinks& links = m_Links.value();
  SetSprite(row->avatarImg, links.AvatarSprite(avatar));
  SetSprite(row->levelImg, links.LevelSprite(GetLevelIndex(trophy)));
  // The list's size depends on its last shown row, so it is fitted after each one.
  FitContent();
}

void TournamentUI::MyRankSet() {
  const TournamentState& tm = m_Links.value().session.state();
  ScreenParts::SetLabel(myRankTxt, tm.tmRankTxt);
  // A player without an entry in this tournament shows no total: `tmScore` may still hold the
  // last tournament's, since a reply without an entry leaves it as it was.
  const bool ranked = tm.tmRank > 0 && tm.tmScore > 0;
  // Rank 0 with 900 left in tmScore reads "-"; rank 12 with 900 reads "900".
  ScreenParts::SetLabel(myScoreTxt, ranked ? std::to_string(tm.tmScore) : "-");
}

// Opens over the lobby, which stays active; a changed name or picture appears here once
// AvartarNickNameReset runs.
void TournamentUI::SelectAvatar() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  UIManager& ui = scene().Get<UIManager>();
  ui.Open(ScreenId::Avatar);
  ui.InitOpened(ScreenId::Avatar);
}

void TournamentUI::AvartarNickNameReset() {
  const OnlineScreenLinks& links = m_Links.value();
  SetSprite(myAvatarImg, links.AvatarSprite(links.data.pfData.avatar));
  ScreenParts::SetLabel(myNameTxt, links.data.pfData.name);
}

void TournamentUI::Coin() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  UIManager& ui = scene().Get<UIManager>();
  ui.Open(ScreenId::CoinShop);
  ui.InitOpened(ScreenId::CoinShop);
}

void TournamentUI::Home() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  // Unlike the avatar and coin screens, the title replaces the lobby, so the lobby closes first.
  UIExtension::DeactivateUI(gameObject());
  UIManager& ui = scene().Get<UIManager>();
  ui.Open(ScreenId::Title);
  ui.InitOpened(ScreenId::Title);
}

void TournamentUI::Play() {
  UIExtension::DeactivateUI(gameObject());
  MenuGameControl& game = scene().Get<MenuGameControl>();
  // The mode is set before GameStart, so that the game starts as a tournament round.
  game.SetMode(GameMode::TOURNAMENT);
  scene().Get<Sounds>().SfxPlay("Button Play");
  game.GameStart();
}

void TournamentUI::Retry() {
  // Play is handed over as a callback, so the lobby stays open and no round starts until the ad
  // manager runs it.
  scene().Get<AdManager>().ShowRewardedAd([this] { Play(); });
}

void TournamentUI::Help() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  scene().Get<UIManager>().Open(ScreenId::Help);
}

void TournamentUI::HelpOk() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  scene().Get<UIManager>().Close(ScreenId::Help);
}

std::vector<TournamentUI::ShownRow> TournamentUI::ShownRows() const {
  std::vector<ShownRow> shown;
  for (const TournamentNode* row : Rows()) {
    // Tests the row's own flag, so filled rows are listed even while the lobby is hidden.
    if (!row->gameObject()->activeSelf()) continue;
    const auto text = [](const engine::Text* label) { return label ? label->text : std::string(); };
    const auto sprite = [](const engine::Image* image) { return image ? image->sprite : std::string(); };
    shown.push_back({text(row->nameTxt), text(row->scoreTxt), sprite(row->avatarImg), sprite(row->levelImg)});
  }
  return shown;
}

// Needed after each change to which rows are shown, as ClearList and RankNodeSet do.
void TournamentUI::FitContent() { ScreenParts::FitList(content, rowHeight, emptyTxt); }
