/*
 * Turns the economy record into JSON text and back. Both directions must use the same four names:
 * one changed here would no longer match the records already saved.
 */
#include "data/GameData.h"

#include "data/RecordJson.h"

using namespace record_json;

std::string GameData::ToJson() const {
  Json j = Json::object();
  j["bestScore"] = bestScore;
  j["coin"] = coin;
  j["hammer"] = hammer;
  j["changer"] = changer;
  return Dump(j);
}

GameData GameData::FromJson(const std::string& text) {
  const Json j = ParseObject(text);
  GameData d;
  ReadObject(j, "bestScore", d.bestScore);
  ReadObject(j, "coin", d.coin);
  ReadObject(j, "hammer", d.hammer);
  ReadObject(j, "changer", d.changer);
  return d;
}
