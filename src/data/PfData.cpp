/*
 * Writes the profile as compact JSON and reads it over a fresh record, so absent members keep
 * their defaults.
 */
#include "data/PfData.h"

#include "data/RecordJson.h"

using namespace record_json;

std::string PfData::ToJson() const {
  Json j = Json::object();
  j["name"] = name;
  j["trophy"] = trophy;
  j["avatar"] = avatar;
  return Dump(j);
}

PfData PfData::FromJson(const std::string& text) {
  const Json j = ParseObject(text);
  PfData p;
  ReadText(j, "name", p.name);
  ReadInt(j, "trophy", p.trophy);
  ReadInt(j, "avatar", p.avatar);
  return p;
}
