#pragma once
// Frame time and wall time. The scene owns one; tests advance it by hand.
#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  float deltaTime() const { return m_DeltaTime; }
  // Seconds of game time since the scene booted (sum of the ticks).
  double time() const { return m_Time; }
  int64_t frameCount() const { return m_Frame; }
  void Advance(float dt) {
    m_DeltaTime = dt;
    m_Time += dt;
    ++m_Frame;
  }
  // Seconds since 1970-01-01 UTC.
  virtual int64_t UtcNow() const;
  // The local time zone's offset from UTC in seconds (east positive) at the current time.
  virtual int UtcOffsetSeconds() const;
  int64_t LocalNow() const { return UtcNow() + UtcOffsetSeconds(); }

 private:
  float m_DeltaTime = 0;
  double m_Time = 0;
  int64_t m_Frame = 0;
};

// A clock whose wall time is set by the test and moves with the ticks.
class FakeClock : public Clock {
 public:
  explicit FakeClock(int64_t utcStart = 1798761600 /* 2027-01-01 00:00 UTC */, int offset = 0)
      : m_UtcStart(utcStart), m_Offset(offset) {}
  int64_t UtcNow() const override { return m_UtcStart + static_cast<int64_t>(time()); }
  int UtcOffsetSeconds() const override { return m_Offset; }
  void SetUtc(int64_t utc) { m_UtcStart = utc - static_cast<int64_t>(time()); }
  void SetOffset(int seconds) { m_Offset = seconds; }

 private:
  int64_t m_UtcStart;
  int m_Offset;
};

}  // namespace engine
