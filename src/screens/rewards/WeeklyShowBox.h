#pragma once
// The treasure box of the weekly screen: shaken closed for 1.5 s, then opened with the reward
// on show for 0.5 s; then today's cell reveals its reward, the reward flies to its counter and
// the box goes away.
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class WeeklyItem;

class WeeklyUI;

class WeeklyShowBox : public engine::Component {
 public:
  // The weekly screen this is part of, handed by its builder (never null once built).
  WeeklyUI* screen = nullptr;
  static constexpr float kShakeSeconds = 1.5f;
  static constexpr float kOpenSeconds = 0.5f;

  engine::Image* closedBox = nullptr;
  engine::Image* openBox = nullptr;
  engine::Button* getBtn = nullptr;
  // By streak position: 0 to 2 the first, 3 to 5 the second, 6 the third.
  std::array<std::string, 3> closeSprite{};
  std::array<std::string, 3> openSprite{};
  WeeklyItem* weeklyItem = nullptr;

  ~WeeklyShowBox() override;
  // Plays the box for today's reward (GameDataManager.resultDay).
  void Show();
  // The box's own button (`getBtn`, when the scene gives one): the same as the screen's collect
  // button.
  void GetButtonClick();
  // Stops the box where it is and hides it (the screen closed during it).
  void Stop();
  // The box art index of streak position `row`.
  static int ArtOf(int row);

 private:
  void Open(int row);
  void Reveal(int row);
  engine::SequencePtr m_Sequence;
};
