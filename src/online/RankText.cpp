#include "online/RankText.h"

std::string GetRankText(int rank) {
  if (rank == -1) return "-";
  // The remainder keeps the sign of `rank`, so any other negative rank ends in "th".
  switch (rank % 10) {
    case 1: return std::to_string(rank) + "st";
    case 2: return std::to_string(rank) + "nd";
    case 3: return std::to_string(rank) + "rd";
    default: return std::to_string(rank) + "th";
  }
}
