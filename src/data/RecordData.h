#pragma once
// Play records, stored as "record".
#include <array>
#include <string>

struct RecordData {
  // Games started from the boost screen.
  int play = 0;
  // Entry k counts NORMAL merges that produced level 9 + k (the numbers 1024 to 524288).
  std::array<int, 10> collection{};

  // {"play":0,"collection":[0,0,0,0,0,0,0,0,0,0]}
  std::string ToJson() const;
  // Throws std::exception when the text is not a JSON object of this record. A stored array of
  // another length keeps its first ten entries (missing ones stay 0).
  static RecordData FromJson(const std::string& text);
};
