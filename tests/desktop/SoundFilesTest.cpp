// The sounds as a player hears them: `vorrel --render-sounds` writes every clip and a minute of
// each music, and each file is measured as a mastering engineer would (EBU R128 loudness, the
// same through a phone speaker's 400 Hz high-pass, peak, DC, steps between samples, silence).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "RunCommand.h"
#include "desktop/SoundMeasure.h"

namespace {
namespace fs = std::filesystem;
using namespace soundcheck;

const std::string kProgram = std::string(VORREL_BINARY_DIR) + "/src/desktop/vorrel";

// Targets in LUFS: an effect's loudest 400 ms window, the music's integrated loudness.
enum Class { kTap, kCore, kReward, kBig };
const double kTarget[] = {-24, -18, -20, -16};
constexpr double kMusicTarget = -24, kTolerance = 2;

struct Effect {
  const char* name;
  Class cls;
  bool tonal;  // noises (whooshes, rattles, cracks) may step further between samples
};
const Effect kEffects[] = {
    {"Button Click", kTap, true}, {"Button Exit", kTap, true},   {"Button Play", kTap, true},
    {"Round_Count", kTap, true},  {"Score Count", kTap, true},   {"Shoot", kCore, false},
    {"Block", kCore, true},       {"Merge", kCore, true},        {"Hammer", kCore, false},
    {"Number", kCore, true},      {"Get Gold", kReward, true},   {"Reward", kReward, true},
    {"box_shuffle", kReward, false}, {"box_open", kReward, false}, {"2Comb", kBig, true},
    {"3Comb", kBig, true},        {"4Comb", kBig, true},         {"5Comb", kBig, true},
    {"New Record", kBig, true},   {"Game Over", kBig, true},     {"Revive", kBig, true},
};
const char* const kMusics[] = {"Music", "Game Music"};

struct Rendered : ::testing::Test {
  static fs::path dir;
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "vorrel-sounds-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::string out;
    ASSERT_EQ(RunCommand(kProgram + " --render-sounds " + dir.string() + " 2>&1", out), 0) << out;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  static Audio Load(const std::string& name) { return ReadWav((dir / (name + ".wav")).string()); }
};
fs::path Rendered::dir;

}  // namespace

TEST_F(Rendered, EveryEffectIsCleanAndAtItsClassLoudness) {
  double musicPhone = -HUGE_VAL;
  for (const char* m : kMusics) musicPhone = std::max(musicPhone, Integrated(HighPass(Load(m), 400)));
  std::map<std::string, double> loudness;
  for (const Effect& e : kEffects) {
    SCOPED_TRACE(e.name);
    const Audio a = Load(e.name);
    ASSERT_GT(a.frames(), 0u);
    EXPECT_LE(PeakDb(a), -1.0);
    EXPECT_LE(Dc(a), 0.001);
    if (e.tonal) {
      EXPECT_LE(MaxJump(a), 0.3);
    }
    loudness[e.name] = MaxMomentary(a);
    EXPECT_NEAR(loudness[e.name], kTarget[e.cls], kTolerance);
    // Through a phone speaker the sounds of every shot stand over the music.
    if (e.cls == kCore) {
      EXPECT_GE(MaxMomentary(HighPass(a, 400)), musicPhone + 3);
    }
  }
  // The order a player expects: no reward louder than a five-combo, the combos climbing, and
  // Game Over not the loudest sound.
  for (const char* r : {"Get Gold", "Reward", "box_shuffle", "box_open"}) EXPECT_LE(loudness[r], loudness["5Comb"]) << r;
  EXPECT_LT(loudness["2Comb"], loudness["3Comb"]);
  EXPECT_LT(loudness["3Comb"], loudness["4Comb"]);
  EXPECT_LT(loudness["4Comb"], loudness["5Comb"]);
  double loudest = -HUGE_VAL;
  for (const auto& [name, l] : loudness) loudest = std::max(loudest, l);
  EXPECT_LT(loudness["Game Over"], loudest);
}

TEST_F(Rendered, TheMusicIsCleanUnbrokenAndWide) {
  for (const char* name : kMusics) {
    SCOPED_TRACE(name);
    const Audio a = Load(name);
    ASSERT_EQ(a.channels, 2);
    EXPECT_NEAR(a.seconds(), 60, 0.01);
    EXPECT_LE(PeakDb(a), -1.0);
    EXPECT_LE(Dc(a), 0.001);
    EXPECT_LE(MaxJump(a), 0.3);
    EXPECT_NEAR(Integrated(a), kMusicTarget, kTolerance);
    EXPECT_LE(LongestSilence(a), 0.005) << "a hole in the music";
    // A little width: the sides differ, but the picture holds together in the middle.
    double lr = 0, ll = 0, rr = 0;
    for (size_t i = 0; i < a.frames(); ++i) {
      const double l = a.samples[2 * i], r = a.samples[2 * i + 1];
      lr += l * r, ll += l * l, rr += r * r;
    }
    const double correlation = lr / std::sqrt(ll * rr);
    EXPECT_LT(correlation, 0.98);
    EXPECT_GT(correlation, 0.5);
  }
}
