// AES-128-CBC/PKCS7, Base64 and the CSV reader against published vectors and malformed input.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/codec/Codec.h"
#include "platform/codec/Json.h"

using namespace engine::codec;

namespace {
// Reads two digits per byte, so "0c0d" gives 12 and 13. An odd last digit is dropped silently, and
// std::stoi throws on a pair that starts with no hex digit.
Bytes Hex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// NIST SP 800-38A, F.2.1 and F.2.2 (CBC-AES128).
const Bytes kKey = Hex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");
// Four blocks of 16 bytes. Being a whole number of blocks, the text forces the encryption to add a
// padding block of its own.
const Bytes kPlain = Hex(
    "6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710");
// The same 64 bytes enciphered, without any padding block, since the published mode has no
// padding.
const Bytes kCipher = Hex(
    "7649abac8119b246cee98e9b12e9197d" "5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e22229516" "3ff1caa1681fac09120eca307586e1a7");
}  // namespace

// PKCS7 always adds at least one byte, so 64 bytes of plain text grow by a full block of sixteen
// 0x10 bytes to 80.
TEST(Aes128Cbc, MatchesNistVectorsWithAFullPaddingBlock) {
  const Bytes out = Aes128CbcEncrypt(kKey, kIv, kPlain);
  ASSERT_EQ(out.size(), 80u);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 64), kCipher);
  // F.2.2: the vector's cipher text followed by the padding block decrypts to the plain text
  // (CBC decrypts each block from itself and the one before it).
  Bytes padded = kCipher;
  // Only bytes 64 to 79, the enciphered padding, come from our own encryption; the rest is the
  // published cipher text.
  padded.insert(padded.end(), out.begin() + 64, out.end());
  EXPECT_EQ(Aes128CbcDecrypt(kKey, kIv, padded), kPlain);
  // Without it the last plain block ends in 0x10 but is no full padding block.
  EXPECT_FALSE(Aes128CbcDecrypt(kKey, kIv, kCipher).has_value());
}

// Padding adds 1 to 16 bytes: 15 bytes need one and stay in one block, while 0 and 16 each gain a
// full block. Base64 then writes 4 characters for every 3 bytes begun, so 16 bytes take 6 groups,
// or 24 characters, and 32 take 11 groups, or 44.
TEST(Aes128Cbc, PadsToTheNextWholeBlock) {
  for (const auto& [plainSize, cipherSize, base64Size] : std::vector<std::tuple<size_t, size_t, size_t>>{
           {0, 16, 24}, {15, 16, 24}, {16, 32, 44}, {17, 32, 44}}) {
    const Bytes plain(plainSize, 'a');
    const Bytes cipher = Aes128CbcEncrypt(kKey, kIv, plain);
    EXPECT_EQ(cipher.size(), cipherSize) << plainSize;
    EXPECT_EQ(Base64Encode(cipher).size(), base64Size) << plainSize;
    EXPECT_EQ(Aes128CbcDecrypt(kKey, kIv, cipher), plain) << plainSize;
  }
}

TEST(Aes128Cbc, RejectsWrongPaddingLengthsAndKeys) {
  // Encrypting one block and keeping only its first cipher block makes that block's own bytes
  // the padding the decryption checks.
  auto lastBlockAs = [](const Bytes& block) {
    // A 16-byte block encrypts to 32 bytes, the second half being padding. Dropping that half
    // leaves a valid cipher block that decrypts to exactly the given bytes, which lets a test
    // choose any padding it likes.
    const Bytes cipher = Aes128CbcEncrypt(kKey, kIv, block);
    return Bytes(cipher.begin(), cipher.begin() + 16);
  };
  Bytes ok(16, 'x');
  // A final 0x01 means one byte of padding, so the 15 bytes before it are the message.
  ok[15] = 0x01;
  EXPECT_EQ(Aes128CbcDecrypt(kKey, kIv, lastBlockAs(ok)), Bytes(15, 'x'));
  // The length byte must lie between 1 and 16: 0x00 is below that and 0x11, which is 17, above. In
  // the third block 0x05 claims five padding bytes, but the fifth from the end is 0x04.
  for (const Bytes& bad : {Hex("78787878787878787878787878787800"), Hex("78787878787878787878787878787811"),
                           Hex("78787878787878787878780405050505")})
    EXPECT_FALSE(Aes128CbcDecrypt(kKey, kIv, lastBlockAs(bad)).has_value());

  const Bytes cipher = Aes128CbcEncrypt(kKey, kIv, kPlain);
  // 79 bytes are no whole number of blocks, and an empty input has no block to take padding from.
  EXPECT_FALSE(Aes128CbcDecrypt(kKey, kIv, Bytes(cipher.begin(), cipher.end() - 1)).has_value());
  EXPECT_FALSE(Aes128CbcDecrypt(kKey, kIv, {}).has_value());
  EXPECT_FALSE(Aes128CbcDecrypt(Bytes(15, 0), kIv, cipher).has_value());
  EXPECT_FALSE(Aes128CbcDecrypt(kKey, Bytes(17, 0), cipher).has_value());
  // Encryption reports failure by an empty result. That can't be mistaken for success, as even an
  // empty plain text encrypts to 16 bytes.
  EXPECT_TRUE(Aes128CbcEncrypt(Bytes(15, 0), kIv, kPlain).empty());
}

TEST(Base64, MatchesRfc4648VectorsBothWays) {
  for (const auto& [plain, encoded] : std::vector<std::pair<std::string, std::string>>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
           {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(ToBytes(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), ToBytes(plain)) << encoded;
  }
  // Covers each byte value, including zero and those above 0x7F, which a signed char or a C string
  // would spoil.
  Bytes every(256);
  for (int i = 0; i < 256; ++i) every[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(every)), every);
  // The bits 111110 111111 1111(00) are the values 62, 63 and 60, so this reaches the two symbols
  // in which the standard and URL alphabets differ.
  EXPECT_EQ(Base64Encode(Hex("fbff")), "+/8=");
}

// Decoding is strict: length must be a multiple of four, padding may stand only at the very end,
// and white space and the URL alphabet are refused. In "Zh==" the h is 100001, whose low four bits
// belong to no byte and must be zero; "Zg==" is the one accepted spelling.
TEST(Base64, RejectsMalformedText) {
  for (const std::string bad : {"Zg", "Zg=", "Zm9vY", "Z===", "====", "=Zm9", "Zm=v", "Zg==Zg==", "Zm9v\n",
                                "Zm 9v", "Zm9-", "Zm9_", "Zm9v\r\nYg==",
                                // unused bits set: no encoder writes these
                                "Zh==", "Zm9=", "Zm8/Zh=="})
    EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}

namespace {
// One accepted input. The rows leave out the header, and name labels the case when it fails.
struct CsvCase {
  const char* name;
  std::string text;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};
}  // namespace

TEST(Csv, ReadsQuotingLineEndsAndBomExactly) {
  // Blank lines are skipped, but a line of commas is a row of empty fields. A backslash followed
  // by n stays two characters; the reader does not turn it into a line break.
  const std::vector<CsvCase> cases = {
      {"plain LF", "key,English\nhi,Hello\n", {"key", "English"}, {{"hi", "Hello"}}},
      {"CRLF", "key,English\r\nhi,Hello\r\nbye,Bye\r\n", {"key", "English"}, {{"hi", "Hello"}, {"bye", "Bye"}}},
      {"no final newline", "key,English\nhi,Hello", {"key", "English"}, {{"hi", "Hello"}}},
      {"empty lines", "\nkey,English\n\r\nhi,Hello\n\nbye,Bye\n\n\r\n", {"key", "English"},
       {{"hi", "Hello"}, {"bye", "Bye"}}},
      {"BOM", "\xEF\xBB\xBFkey,English\nhi,Hello\n", {"key", "English"}, {{"hi", "Hello"}}},
      {"comma and doubled quotes", "key,English\nq,\"Say \"\"hi\"\", then go\"\n", {"key", "English"},
       {{"q", "Say \"hi\", then go"}}},
      {"line breaks kept", "key,English\nm,\"one\ntwo\r\nthree\"\nn,x\n", {"key", "English"},
       {{"m", "one\ntwo\r\nthree"}, {"n", "x"}}},
      {"spaces and empties kept", "key,English,Korean\n a , b ,\n,,\"\"\n", {"key", "English", "Korean"},
       {{" a ", " b ", ""}, {"", "", ""}}},
      {"escaped line break and Korean", "key,Korean\nk,\"\xEC\x95\x88\\n\xEB\x85\x95\"", {"key", "Korean"},
       {{"k", "\xEC\x95\x88\\n\xEB\x85\x95"}}},
  };
  for (const CsvCase& c : cases) {
    // Starts non-empty so that the check below proves a successful read clears an old error.
    std::string error = "stale";
    const auto table = ReadCsv(c.text, &error);
    ASSERT_TRUE(table.has_value()) << c.name << ": " << error;
    EXPECT_EQ(error, "") << c.name;
    EXPECT_EQ(table->header, c.header) << c.name;
    EXPECT_EQ(table->rows, c.rows) << c.name;
  }
}

TEST(Csv, FailsTheWholeReadWithAReason) {
  for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
           {"key,English\nhi,Hello\nshort\n", "line 3: 1 fields where the header has 2"},
           {"key,English\nhi,Hello,extra\n", "line 2: 3 fields where the header has 2"},
           {"key,English\nm,\"one\ntwo\"\n\nshort", "line 5: 1"},
           {"key,English\nhi,\"Hello\n", "not closed"},
           {"key,English\nhi,He said \"no\"\n", "quote inside an unquoted field"},
           {"key,English\nhi,\"Hello\"x\n", "after the closing quote"},
           {"key,English\rhi,Hello\r", "carriage return"},
           {"", "no header row"},
           {"\xEF\xBB\xBF", "no header row"}}) {
    std::string error;
    EXPECT_FALSE(ReadCsv(text, &error).has_value()) << text;
    // Matches a part of the message, so wording around the reason may change without breaking the
    // test.
    EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
  }
}

// Row 0 is the first line after the header. Column names are case-sensitive, and an unknown column
// or a row past the end gives null, so callers must check before dereferencing.
TEST(Csv, FieldFindsTheColumnByName) {
  const auto table = ReadCsv("key,English,Korean\nhi,Hello,\xEC\x95\x88\xEB\x85\x95\n");
  ASSERT_TRUE(table.has_value());
  ASSERT_NE(table->Field(0, "Korean"), nullptr);
  EXPECT_EQ(*table->Field(0, "Korean"), "\xEC\x95\x88\xEB\x85\x95");
  EXPECT_EQ(table->Field(0, "korean"), nullptr);
  EXPECT_EQ(table->Field(1, "key"), nullptr);
}

TEST(Json, DumpNeverThrowsAndUtf8IsCheckedStrictly) {
  // 0xFF can't occur in UTF-8, and nlohmann's default dump throws on it. DumpCompact writes U+FFFD
  // in its place and keeps the text around it.
  const nlohmann::json value = {{"k", std::string("a\xFFz")}, {"n", 3}};
  EXPECT_EQ(DumpCompact(value), "{\"k\":\"a\xEF\xBF\xBDz\",\"n\":3}");
  EXPECT_EQ(DumpCompact(nlohmann::json("\xEC\x95\x88")), "\"\xEC\x95\x88\"");
  EXPECT_FALSE(ParseJson("{\"a\":").has_value());
  EXPECT_EQ(ParseJson("{\"a\":[1]}")->at("a").at(0), 1);

  // The last one is U+10FFFF, the highest code point there is.
  for (const std::string good : {"", "abc", "\xEC\x95\x88", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"})
    EXPECT_TRUE(IsValidUtf8(good)) << good;
  // In order: a byte that is never valid, two overlong forms of '/', the surrogate U+D800,
  // U+110000 just past the limit, a sequence cut short and a lone continuation byte.
  for (const std::string bad : {"\xFF", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEC\x95", "\x80"})
    EXPECT_FALSE(IsValidUtf8(bad));
}

// The code points a text holds; a byte that starts nothing well-formed is one U+FFFD.
TEST(Utf8, CodePointsOfWellFormedAndMalformedText) {
  const struct {
    std::string text;
    std::u32string points;
  } cases[] = {
      {"", U""},
      {"a\xEC\x95\x88", U"a\uC548"},
      {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
      {"\xC0\xAFx", U"\uFFFD\uFFFDx"},        // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xEC\x95", U"\uFFFD\uFFFD"},          // cut short
  };
  // After a bad byte, reading resumes at the very next one, so a three-byte surrogate gives three
  // replacements and not one.
  for (const auto& c : cases) EXPECT_EQ(CodePoints(c.text), c.points) << c.text;
}

namespace {
// The initial values double as what a loaded record holds for fields its text lacks.
struct Record {
  int coin = 10;
  std::string name = "guest";
  std::vector<int> levels;
};
// Has to stand in Record's own namespace, where nlohmann finds the conversions by
// argument-dependent lookup. A field left out of this list is neither written nor read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, coin, name, levels)
}  // namespace

TEST(Json, RecordsRoundTripKeepDefaultsForMissingFieldsAndFailWithoutThrowing) {
  const Record saved{1234, "\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4\xEC\x96\xB4", {0, 5, 18}};  // 플레이어
  const std::string text = RecordToJson(saved);
  EXPECT_EQ(text, "{\"coin\":1234,\"levels\":[0,5,18],\"name\":\"\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4\xEC\x96\xB4\"}");
  const auto loaded = RecordFromJson<Record>(text);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->coin, 1234);
  EXPECT_EQ(loaded->name, saved.name);
  EXPECT_EQ(loaded->levels, saved.levels);

  // Stands for a save written before the other fields existed: it must load, not fail.
  const auto older = RecordFromJson<Record>("{\"coin\":3}");
  ASSERT_TRUE(older.has_value());
  EXPECT_EQ(older->coin, 3);
  EXPECT_EQ(older->name, "guest");

  // A wrong type in one field, cut-off text, a root that is no object, and an object where a list
  // belongs. Each must give an empty result and a reason, with no exception reaching the caller.
  for (const char* bad : {"{\"coin\":\"many\"}", "{\"coin\":", "[1]", "{\"levels\":{}}"}) {
    std::string error;
    EXPECT_FALSE(RecordFromJson<Record>(bad, &error).has_value()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}
