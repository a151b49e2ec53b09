/*
 * Writes the play records as compact JSON and reads them back, refusing members of the wrong type.
 */
#include "data/RecordData.h"

#include "data/RecordJson.h"

using namespace record_json;

std::string RecordData::ToJson() const {
  Json j = Json::object();
  j["play"] = play;
  j["collection"] = collection;
  return Dump(j);
}

RecordData RecordData::FromJson(const std::string& text) {
  const Json j = ParseObject(text);
  RecordData r;
  ReadInt(j, "play", r.play);
  if (auto it = j.find("collection"); it != j.end()) {
    if (!it->is_array()) throw std::invalid_argument("collection is not an array");
    // Bounded by both lengths: of 12 stored entries the first ten are read, and with 3 the other
    // seven stay 0.
    for (size_t k = 0; k < it->size() && k < r.collection.size(); ++k)
      r.collection[k] = ToInt((*it)[k], "collection");
  }
  return r;
}
