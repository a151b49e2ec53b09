/*
 * Describes the running scene as one JSON text per tick, for a page that asks for it. WatchScene
 * reads the page's query once and, when it holds hook=1, adds a StatePublisher to the scene. On
 * each Update that component gathers the game, the open screens and the online state into one
 * object, dumps it into g_Text and passes it to JavaScript as Module.vorrelStateText. Parts whose
 * manager is not in the scene are left out, so a reader has to allow for absent members.
 */
#include "web/PageState.h"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/OnlineViews.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "online/BackendManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/UIManager.h"

namespace web {

namespace {

using nlohmann::json;

engine::Scene* g_Scene = nullptr;
std::string g_Text;

// The enum value indexes the table, so the names must stay in GameState's order and the bound 9
// must match their count. A value outside the range, such as -1 or 9, reads as "NONE".
const char* StateName(GameState s) {
  static const char* const kNames[] = {"NONE", "FIRSTSHOOT", "SHOOT", "CHECK", "EFFECT",
                                       "ITEM", "PAUSE", "REVIVE", "GAMEOVER"};
  const int i = static_cast<int>(s);
  return i >= 0 && i < 9 ? kNames[i] : "NONE";
}

json Game(const GameManager& gm) {
  json out;
  out["state"] = StateName(gm.State());
  out["mode"] = gm.Mode() == GameMode::TOURNAMENT ? "TOURNAMENT" : "NORMAL";
  out["score"] = gm.Score();
  out["bestScore"] = gm.Services().BestScore();
  out["coins"] = gm.Services().Coins();
  out["hammer"] = gm.HammerCount();
  out["changer"] = gm.ChangerCount();
  out["tutorialDone"] = gm.TutorialDone();
  out["round"] = gm.Round();
  json board = json::array();
  std::vector<BoardBlock> blocks = gm.RestingBlocks();
  // Sorted by cell, so equal boards give equal text whatever order the blocks came in.
  std::sort(blocks.begin(), blocks.end(), [](const BoardBlock& a, const BoardBlock& b) { return a.index < b.index; });
  for (const BoardBlock& b : blocks) board.push_back({{"index", b.index}, {"num", b.num}, {"coin", b.hasCoin}});
  out["board"] = board;
  out["tutorialPlay"] = gm.TutorialPlay();
  out["tutorialInfo"] = gm.Lesson().g_tutorialInfo && gm.Lesson().g_tutorialInfo->activeInHierarchy();
  // Without a shooter both "launcher" and "aim" are absent. With one, a cell of -1 means that the
  // aim has no current map point.
  if (const Shooter* s = gm.Places().m_Shooter) {
    out["launcher"] = {{"current", s->currentNum}, {"next", s->nextNum}, {"numRange", s->numRange}, {"coin", s->hasCoin}};
    // Where the finger aims now: what a test drags towards before it lets go.
    out["aim"] = {{"degree", s->degree},
                  {"cell", s->currentMapPoint ? s->currentMapPoint->index : -1},
                  {"canShoot", s->canShoot}};
  }
  return out;
}

void Online(engine::Scene& scene, json& out) {
  const BackendManager* manager = scene.Find<BackendManager>();
  if (!manager) return;
  static const char* const kTypes[] = {"None", "Guest", "GameServices"};
  out["loginState"] = manager->loginState == LoginStates::OnLine ? "OnLine" : "OffLine";
  out["loginType"] = kTypes[static_cast<int>(manager->loginType)];
  out["backendId"] = manager->m_BackendId;
  json rows = json::array();
  // The cast gives null for a missing view or one of another type, and rankRows is then an empty
  // array. Each row's score is written as a string, unlike the numeric scores elsewhere in the
  // output.
  if (const auto* views = dynamic_cast<const app::OnlineViews*>(scene.Find<BackendViews>()))
    for (const RankRow& row : views->rows)
      rows.push_back({{"rank", row.rankText}, {"name", row.name}, {"score", std::to_string(row.score)}});
  out["rankRows"] = rows;
  out["round1"] = manager->round1.GetInt();
  out["round2"] = manager->round2.GetInt();
  out["round3"] = manager->round3.GetInt();
  out["tmScore"] = manager->tmScore;
  static const char* const kOutcomes[] = {"none",         "checking",        "counted", "practice",
                                          "noConnection", "tournamentEnded", "ticketExpired", "tooLong", "notVerified"};
  // Indexed by the enum value directly, as loginType is above: a new value needs its name at the
  // same position in the table.
  out["roundOutcome"] = kOutcomes[static_cast<int>(manager->roundOutcome)];
}

}  // namespace

}  // namespace web

namespace web {

namespace {

// Called between frames from JavaScript, a read of the scene could meet the game suspended
// inside its frame loop's pause; so the scene itself writes its state once a tick and the page
// only reads the last text.
class StatePublisher : public engine::Component {
 public:
  void Update() override {
    json out = json::object();
    try {
      if (const GameManager* gm = scene().Find<GameManager>()) out = Game(*gm);
      const UIManager* ui = scene().Find<UIManager>();
      out["screens"] = ui ? ui->uiList : std::vector<std::string>{};
      Online(scene(), out);
    } catch (const std::exception& e) {
      // Replaces the whole object, so members gathered before the exception are dropped and the
      // page sees only the error.
      out = {{"error", e.what()}};
    }
    // Invalid UTF-8, in a player's name for instance, becomes a replacement character. The strict
    // handler would throw here, outside the try block above.
    g_Text = out.dump(-1, ' ', false, json::error_handler_t::replace);
    EM_ASM({ Module.vorrelStateText = UTF8ToString($0); }, g_Text.c_str());
  }
};

EM_JS(bool, PageAsksForState, (), {
  return new URLSearchParams(location.search).get('hook') === '1';
});

}  // namespace

void WatchScene(engine::Scene* scene) {
  g_Scene = scene;
  if (scene && PageAsksForState()) scene->CreateObject("PageState")->AddComponent<StatePublisher>();
}

}  // namespace web
