/*
 * Reads what the tournament screens hold at the moment of the call and writes it into the caller's
 * JSON object. Each screen is looked up in the scene, and its helper turns labels, buttons and
 * images into plain values. A screen that is absent or not ready gives null, so its key is still
 * written.
 */
#include "sim/TournamentOutput.h"

#include <string>

#include "data/GameDataManager.h"
#include "screens/online/TournamentResult.h"
#include "screens/online/TournamentRewardUI.h"
#include "screens/online/TournamentUI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

namespace sim {
namespace {

using json = nlohmann::json;

// A missing label reads as "", the same as an empty one.
std::string Text(const engine::Text* label) { return label ? label->text : std::string(); }
bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

json Lobby(const TournamentUI* lobby) {
  if (!lobby || !lobby->Initialised()) return nullptr;
  // The JSON library makes an object of a braced list only when each item is a pair starting with
  // a string; three strings, as in `scores`, become an array.
  return {{"scores", {Text(lobby->score1Txt), Text(lobby->score2Txt), Text(lobby->score3Txt)}},
          {"low", lobby->LowRound()},
          {"retry", Text(lobby->retryTxt)},
          {"play", Shown(lobby->playBtn)},
          {"retryShown", Shown(lobby->retryBtn)},
          {"countdown", {Text(lobby->hourTxt), Text(lobby->minuteTxt), Text(lobby->secondTxt)}},
          {"rows", lobby->ShownRows().size()},
          {"note", lobby->NoteKey()}};
}

json Reward(const TournamentRewardUI* reward) {
  if (!reward || !reward->Shown()) return nullptr;
  // `node` is 1 only while the image carries nodeSprites[1]; another sprite or no image gives 0.
  return {{"rankTxt", Text(reward->myRank)},
          {"score", Text(reward->myScore)},
          {"coin", reward->ShownCoin()},
          {"trophy", Text(reward->myTrophy)},
          {"top3", reward->ShownTop3()},
          {"node", reward->nodeImg && reward->nodeImg->sprite == reward->nodeSprites[1] ? 1 : 0}};
}

}  // namespace

void TournamentOutput(engine::Scene& scene, json& out) {
  const GameDataManager* data = scene.Find<GameDataManager>();
  // Without a data manager the level is that of 0 trophies.
  out["levelIndex"] = TournamentUI::GetLevelIndex(data ? data->pfData.trophy : 0);
  out["lobby"] = Lobby(scene.Find<TournamentUI>());
  out["tmReward"] = Reward(scene.Find<TournamentRewardUI>());
  const TournamentResult* result = scene.Find<TournamentResult>();
  out["roundNote"] = result ? result->NoteKey() : "";
}

}  // namespace sim
