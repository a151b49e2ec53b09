#pragma once
// The game's enumerations and guarded counter as the saved progress uses them. They come from
// the board and the player data; until those headers are part of the build, stand-ins with the
// same names, values and operations take their place, so the saved form does not change when
// the real ones arrive.
#if __has_include("board/GameTypes.h")
#include "board/GameTypes.h"
#else
enum class GameState {
  NONE = 0,
  FIRSTSHOOT = 1,
  SHOOT = 2,
  CHECK = 3,
  EFFECT = 4,
  ITEM = 5,
  PAUSE = 6,
  REVIVE = 7,
  GAMEOVER = 8,
};
enum class GameMode { NORMAL = 0, TOURNAMENT = 1 };
enum class HexagonState { NONE = 0, MOVE = 1, MERGE = 2 };
#endif

#if __has_include("data/Y2DataEncrypt.h")
#include "data/Y2DataEncrypt.h"
#else
#include <cstdint>
#include <string>

// Stand-in holder: the value in the clear, written as {"value":N}.
class Y2DataEncrypt {
 public:
  Y2DataEncrypt() = default;
  explicit Y2DataEncrypt(int32_t value) : m_Value(value) {}
  void SetInt(int32_t iData) { m_Value = iData; }
  int32_t GetInt() const { return m_Value; }
  void AddInt(int32_t iAddData) {
    m_Value = static_cast<int32_t>(static_cast<uint32_t>(m_Value) + static_cast<uint32_t>(iAddData));
  }
  std::string ToString() const { return std::to_string(m_Value); }

 private:
  int32_t m_Value = 0;
};

template <class Json>
void to_json(Json& j, const Y2DataEncrypt& v) {
  j = Json::object();
  j["value"] = v.GetInt();
}
template <class Json>
void from_json(const Json& j, Y2DataEncrypt& v) {
  v.SetInt(j.at("value").template get<int32_t>());
}
#endif
