/*
 * Writes the attendance streak as JSON and reads it back; the constructor takes the current day,
 * so a text without weekendStartDay starts its streak on the day it is read.
 */
#include "data/WeeklyData.h"

#include "data/Extentions.h"
#include "data/RecordJson.h"

using namespace record_json;

WeeklyData::WeeklyData() : weekendStartDay(Extentions::GetCurrentDay()) {}

std::string WeeklyData::ToJson() const {
  Json j = Json::object();
  j["weekendStartDay"] = weekendStartDay;
  j["weekendGet"] = weekendGet;
  return Dump(j);
}

WeeklyData WeeklyData::FromJson(const std::string& text) {
  const Json j = ParseObject(text);
  WeeklyData w;
  ReadInt(j, "weekendStartDay", w.weekendStartDay);
  ReadInt(j, "weekendGet", w.weekendGet);
  return w;
}
