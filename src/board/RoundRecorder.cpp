#include "board/RoundRecorder.h"

#include <algorithm>

#include "platform/Scene.h"

uint32_t RoundRecorder::TickOf(engine::Scene& scene) const {
  return static_cast<uint32_t>(scene.clock().frameCount() - m_StartFrame);
}

void RoundRecorder::Begin(engine::Scene& scene, RoundRecord header) {
  m_Record = std::move(header);
  m_Record.inputs.clear();
  m_Record.score = 0;
  m_Record.endTick = m_Record.clockTicks = 0;
  const engine::Input& input = scene.input();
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

void RoundRecorder::End(engine::Scene& scene, int score, std::vector<BoardBlock> board) {
  if (!m_Recording) return;
  Capture(scene);
  m_Recording = false;
  m_Record.score = score;
  m_Record.endTick = TickOf(scene);
  std::sort(board.begin(), board.end(), [](const BoardBlock& a, const BoardBlock& b) { return a.index < b.index; });
  m_EndBoard = std::move(board);
  m_Finished = m_Record;
}
