#pragma once
// The player's economy record, stored as "data".
#include <string>

#include "data/Y2DataEncrypt.h"

struct GameData {
  Y2DataEncrypt bestScore{0};
  Y2DataEncrypt coin{100};
  Y2DataEncrypt hammer{2};
  Y2DataEncrypt changer{2};

  // {"bestScore":{...},"coin":{...},"hammer":{...},"changer":{...}}
  std::string ToJson() const;
  // Throws std::exception when the text is not a JSON object of this record.
  static GameData FromJson(const std::string& text);
};
