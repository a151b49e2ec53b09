// The stored-value cipher, the guarded integer holder and the parsing and calendar helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/EncDec.h"
#include "data/Extentions.h"
#include "data/Y2DataEncrypt.h"
#include "platform/HeadlessRunner.h"
#include "platform/codec/Codec.h"
#include "platform/codec/Json.h"

using namespace engine;

namespace {

struct CipherFixture : ::testing::Test {
  MemoryPreferenceStore prefs;
  HeadlessRunner runner{&prefs};  // EncDec's integer preferences go to the live scene's store
};

// The 16 key bytes as every installed copy derives them: ENC_KEY's bytes, zero-padded.
codec::Bytes ExpectedKey() {
  const std::string text = VORREL_ENC_KEY;
  codec::Bytes key(16, 0);
  for (size_t i = 0; i < text.size() && i < key.size(); ++i) key[i] = static_cast<uint8_t>(text[i]);
  return key;
}

}  // namespace

TEST(EncDec, CipherTextIsAesCbcWithTheKeyAsIvInBase64) {
  const std::string plain = "{\"play\":3}";
  const auto key = ExpectedKey();
  EXPECT_EQ(EncDec::Encrypt(plain), codec::Base64Encode(codec::Aes128CbcEncrypt(key, key, codec::ToBytes(plain))));
  EXPECT_EQ(EncDec::Encrypt(plain), EncDec::Encrypt(plain));  // a fixed IV: equal texts, equal cipher
  EXPECT_EQ(EncDec::Encrypt(""), "");
  EXPECT_EQ(EncDec::Decrypt(""), "");
}

TEST(EncDec, BlockPaddingGivesTheStoredLengths) {
  EXPECT_EQ(EncDec::Encrypt(std::string(15, 'a')).size(), 24u);  // one block
  EXPECT_EQ(EncDec::Encrypt(std::string(16, 'a')).size(), 44u);  // a full block of padding
}

TEST(EncDec, MultiByteTextSurvivesTheRoundTrip) {
  const std::string korean = "안녕하세요, 플레이어 \"게스트\" 12345";
  EXPECT_EQ(EncDec::Decrypt(EncDec::Encrypt(korean)), korean);
}

TEST(EncDec, TextThatIsNotOurCipherIsRefusedNotGarbled) {
  EXPECT_FALSE(EncDec::TryDecrypt("not base64!"));
  EXPECT_FALSE(EncDec::TryDecrypt(codec::Base64Encode(codec::Bytes(16, 7))));  // bad padding
  EXPECT_EQ(EncDec::Decrypt("not base64!"), "");
}

TEST_F(CipherFixture, IntegerPreferences) {
  EXPECT_EQ(EncDec::GetInt("pfoffdata", 7), 7);  // never written
  EncDec::SetInt("pfoffdata", -5);
  EXPECT_EQ(EncDec::GetInt("pfoffdata", 7), -5);
  EXPECT_EQ(EncDec::Decrypt(prefs.GetString("pfoffdata")), "-5");
  prefs.SetString("pfoffdata", EncDec::Encrypt("five"));
  EXPECT_EQ(EncDec::GetInt("pfoffdata", 7), 0);  // not a number reads 0, not the default
}

TEST(Extentions, TryParseInt) {
  const struct {
    const char* text;
    int want;
  } cases[] = {{"", 0}, {"3.5", 0}, {"-42", -42}, {"17", 17}, {"abc", 0}, {"12a", 0}, {"-", 0},
               {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", 0},
               {"99999999999999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(Extentions::TryParseInt(std::string(c.text)), c.want) << c.text;
  EXPECT_EQ(Extentions::TryParseInt(static_cast<const char*>(nullptr)), 0);
}

TEST(Extentions, CurrentDayEastAndWestOfUtc) {
  constexpr int64_t kJan1 = 1798761600;  // 2027-01-01 00:00 UTC, local date number 20819
  constexpr int kDays = 20819;
  const struct {
    int64_t utc;
    int offsetHours;
    int want;
  } cases[] = {
      {kJan1, 0, kDays},
      {kJan1 + 12 * 3600, 9, kDays - 1},   // Seoul, 21:00 on 1 January: one less east of UTC
      {kJan1 + 12 * 3600, -5, kDays},      // New York, 07:00 on 1 January
      {kJan1 + 3 * 3600, -5, kDays - 1},   // New York, 22:00 on 31 December
      {kJan1 - 3600, 9, kDays - 1},        // Seoul, 08:00 on 1 January
  };
  for (const auto& c : cases) {
    const FakeClock clock(c.utc, c.offsetHours * 3600);
    EXPECT_EQ(Extentions::GetCurrentDay(clock), c.want) << c.utc << " " << c.offsetHours;
  }
}

TEST(Extentions, CurrentDayStepsAtLocalMidnight) {
  constexpr int64_t kJan2 = 1798761600 + 86400;
  for (const int offsetHours : {9, 0, -8}) {
    const int64_t midnight = kJan2 - offsetHours * 3600;
    const FakeClock before(midnight - 1, offsetHours * 3600), after(midnight, offsetHours * 3600);
    EXPECT_EQ(Extentions::GetCurrentDay(after) - Extentions::GetCurrentDay(before), 1) << offsetHours;
  }
}

TEST(Y2DataEncrypt, HoldsAndAddsWithWrapAround) {
  Y2DataEncrypt v;
  EXPECT_EQ(v.GetInt(), 0);
  v.SetInt(12345);
  v.AddInt(-345);
  EXPECT_EQ(v.GetInt(), 12000);
  EXPECT_EQ(v.ToString(), "12000");
  Y2DataEncrypt top(2147483647);
  top.AddInt(1);
  EXPECT_EQ(top.GetInt(), -2147483647 - 1);
  EXPECT_EQ(Y2DataEncrypt(-7).ToString(), "-7");
}

TEST(Y2DataEncrypt, ValueIsNotInMemoryInClearAndAPokedValueReadsZero) {
  Y2DataEncrypt coins(4242);
  unsigned char bytes[sizeof(Y2DataEncrypt)];
  std::memcpy(bytes, &coins, sizeof bytes);
  const int32_t clear = 4242;
  for (size_t i = 0; i + sizeof clear <= sizeof bytes; ++i)
    EXPECT_NE(std::memcmp(bytes + i, &clear, sizeof clear), 0) << "found in clear at " << i;
  bytes[0] ^= 0x01;  // what a memory editor does to a value it found
  std::memcpy(static_cast<void*>(&coins), bytes, sizeof bytes);
  EXPECT_EQ(coins.GetInt(), 0);
}

TEST(Y2DataEncrypt, StoredPairRoundTripsAndAnEditedPairIsRefused) {
  const Y2DataEncrypt v(-98765);
  const auto back = Y2DataEncrypt::FromStored(v.StoredData(), v.StoredCheck());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetInt(), -98765);
  EXPECT_FALSE(Y2DataEncrypt::FromStored(v.StoredData() ^ 1, v.StoredCheck()));
  EXPECT_FALSE(Y2DataEncrypt::FromStored(-1, v.StoredCheck()));

  // Inside a record read by the engine's JSON helpers, an edited pair refuses the record.
  nlohmann::json edited = v;
  edited["data"] = v.StoredData() ^ 1;
  EXPECT_FALSE(engine::codec::RecordFromJson<Y2DataEncrypt>(edited.dump()));
  EXPECT_EQ(engine::codec::RecordFromJson<Y2DataEncrypt>(nlohmann::json(v).dump())->GetInt(), -98765);

  // Members that are not whole numbers are refused, never converted (a fraction would lose its
  // part, a number beyond 64 bits has no conversion at all).
  const std::string data = std::to_string(v.StoredData()), check = std::to_string(v.StoredCheck());
  for (const std::string& bad : {"{\"data\":" + data + ".5,\"check\":" + check + "}",
                                 "{\"data\":" + data + ",\"check\":" + check + ".0}",
                                 "{\"data\":2.9e71,\"check\":" + check + "}",
                                 "{\"data\":" + data + ",\"check\":18446744073709551615}",
                                 "{\"data\":\"" + data + "\",\"check\":" + check + "}"})
    EXPECT_FALSE(engine::codec::RecordFromJson<Y2DataEncrypt>(bad)) << bad;
}
