#pragma once
// The board's own animations: a block's flight and rise, the merge and landing pulses, the
// cells' fill. Each is a tween owned by a component (the block or the cell): Stop(owner) ends all
// of that owner's animations where they are, without running their completions. Tweens keep
// running on inactive objects, so an owner going back to its pool is stopped first.
#include <functional>

#include "platform/Math.h"

namespace engine {
class Component;
class RectTransform;
class Image;
}  // namespace engine
class SequenceManager;

namespace BoardMotion {

// Moves `t` in a straight line to the world position `end` at `speed` world units per second
// (linear), then calls `done`. A zero distance completes on the next frame.
void MoveAtSpeed(engine::Component& owner, engine::RectTransform& t, engine::Vec2 end, float speed,
                 std::function<void()> done);
// Grows `t`'s size from `size` to `size * factor` over `half` seconds and back over `half`
// (out-quad both ways); `label`, when given, scales from 1 to `labelScale` and back alongside.
// Registered with `sequences`, so that leaving a game can kill it; it leaves them however it ends.
void Pulse(engine::Component& owner, SequenceManager& sequences, engine::RectTransform& t, engine::Vec2 size,
           float factor, float half, engine::RectTransform* label, float labelScale, std::function<void()> done);
// Animates the image's fill amount to `end` over `duration` seconds (out-quad).
void Fill(engine::Component& owner, engine::Image& img, float end, float duration);
// Ends every animation of `owner` without completing it.
void Stop(engine::Component& owner);

}  // namespace BoardMotion
