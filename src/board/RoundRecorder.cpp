/*
 * Builds the record of one round. Begin resets it and fixes the start frame, Capture and NoteShot
 * add to it while recording, and End publishes a copy that the next Begin leaves untouched. Frames
 * are stored as ticks counted from the start frame.
 */
#include "board/RoundRecorder.h"

#include <algorithm>
#include <cstring>

#include "platform/Scene.h"

uint32_t RoundRecorder::TickOf(engine::Scene& scene) const {
  return static_cast<uint32_t>(scene.clock().frameCount() - m_StartFrame);
}

void RoundRecorder::Begin(engine::Scene& scene, RoundRecord header) {
  m_Record = std::move(header);
  m_Record.inputs.clear();
  m_Record.score = 0;
  m_Record.endTick = m_Record.clockTicks = 0;
  m_Record.shotDigest = 0;
  m_Record.shots = 0;
  const engine::Input& input = scene.input();
  // Begin marks its own frame as captured, so a finger already down is kept as starting state
  // instead of an event.
  m_Record.touchActive = input.touchActive();
  m_Record.touch = m_Record.touchActive ? input.GetTouch(0) : engine::Touch{};
  m_StartFrame = m_CapturedFrame = scene.clock().frameCount();
  m_Recording = true;
}

void RoundRecorder::Capture(engine::Scene& scene) {
  if (!m_Recording || scene.clock().frameCount() == m_CapturedFrame) return;
  m_CapturedFrame = scene.clock().frameCount();
  const uint32_t tick = TickOf(scene);
  for (const engine::InputEvent& e : scene.input().taken()) m_Record.inputs.push_back({tick, e});
}

namespace {
// FNV-1a over the values' bytes.
uint64_t Fold(uint64_t digest, uint64_t value) {
  // Shifting takes the lowest byte first, whatever the machine's byte order.
  for (int i = 0; i < 8; ++i) {
    digest ^= (value >> (8 * i)) & 0xff;
    digest *= 0x100000001b3ull;
  }
  return digest;
}
uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}
}  // namespace

void RoundRecorder::NoteShot(engine::Scene& scene, int cell, int level, engine::Vec2 direction) {
  if (!m_Recording) return;
  uint64_t d = m_Record.shots == 0 ? 0xcbf29ce484222325ull : m_Record.shotDigest;
  d = Fold(d, TickOf(scene));
  // The casts through uint32_t keep a negative number from spilling its sign into the other half.
  d = Fold(d, static_cast<uint64_t>(static_cast<uint32_t>(cell)) << 32 | static_cast<uint32_t>(level));
  d = Fold(d, static_cast<uint64_t>(Bits(direction.x)) << 32 | Bits(direction.y));
  m_Record.shotDigest = d;
  ++m_Record.shots;
}

void RoundRecorder::End(engine::Scene& scene, int score, std::vector<BoardBlock> board) {
  if (!m_Recording) return;
  // This must come before m_Recording is cleared, or the last frame's events would be dropped.
  Capture(scene);
  m_Recording = false;
  m_Record.score = score;
  m_Record.endTick = TickOf(scene);
  std::sort(board.begin(), board.end(), [](const BoardBlock& a, const BoardBlock& b) { return a.index < b.index; });
  m_EndBoard = std::move(board);
  m_Finished = m_Record;
}
