// The rank label: the last decimal digit alone picks the suffix.
#include <gtest/gtest.h>

#include "online/RankText.h"

TEST(RankText, SuffixByLastDigitAlone) {
  const struct {
    int rank;
    const char* text;
  } cases[] = {
      {-1, "-"},      {0, "0th"},     {1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},
      {10, "10th"},   {11, "11st"},   {12, "12nd"},   {13, "13rd"}, {21, "21st"}, {100, "100th"},
      {111, "111st"}, {1002, "1002nd"}, {-2, "-2th"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetRankText(c.rank), c.text) << c.rank;
}
