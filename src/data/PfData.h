#pragma once
// The online profile, stored as "pfdata"; the backend fills it.
#include <string>

struct PfData {
  std::string name = "Guest";
  int trophy = 0;
  int avatar = 0;

  // {"name":"Guest","trophy":0,"avatar":0}
  std::string ToJson() const;
  // Throws std::exception when the text is not a JSON object of this record.
  static PfData FromJson(const std::string& text);
};
