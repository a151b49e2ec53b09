#include "data/Y2DataEncrypt.h"

#include <random>

#include "platform/Log.h"

namespace {

struct RunMasks {
  uint32_t value;
  uint32_t check;
};

// Drawn on first use, once per run. Not the game's seeded random source on purpose: the masks
// must not be reproducible from a seed.
const RunMasks& Masks() {
  static const RunMasks masks = [] {
    std::random_device device;
    return RunMasks{static_cast<uint32_t>(device()), static_cast<uint32_t>(device())};
  }();
  return masks;
}

constexpr uint32_t kStoredMask = 0x5C3A96E1u;

// A bijective mixer (the finaliser of MurmurHash3), so every value has its own checksum.
uint32_t Checksum(uint32_t v) {
  v ^= 0x2F7B4D19u;
  v ^= v >> 16;
  v *= 0x85EBCA6Bu;
  v ^= v >> 13;
  v *= 0xC2B2AE35u;
  v ^= v >> 16;
  return v;
}

}  // namespace

void Y2DataEncrypt::SetInt(int32_t iData) {
  const auto raw = static_cast<uint32_t>(iData);
  m_Masked = raw ^ Masks().value;
  m_Check = Checksum(raw) ^ Masks().check;
  m_Reported = false;
}

int32_t Y2DataEncrypt::GetInt() const {
  const uint32_t raw = m_Masked ^ Masks().value;
  if ((Checksum(raw) ^ Masks().check) != m_Check) {
    if (!m_Reported) engine::Log::Write("Y2DataEncrypt: a guarded value was changed in memory; it reads 0");
    m_Reported = true;
    return 0;
  }
  return static_cast<int32_t>(raw);
}

void Y2DataEncrypt::AddInt(int32_t iAddData) {
  SetInt(static_cast<int32_t>(static_cast<uint32_t>(GetInt()) + static_cast<uint32_t>(iAddData)));
}

std::string Y2DataEncrypt::ToString() const { return std::to_string(GetInt()); }

int64_t Y2DataEncrypt::StoredData() const { return static_cast<uint32_t>(GetInt()) ^ kStoredMask; }

int64_t Y2DataEncrypt::StoredCheck() const { return Checksum(static_cast<uint32_t>(GetInt())); }

std::optional<Y2DataEncrypt> Y2DataEncrypt::FromStored(int64_t data, int64_t check) {
  if (data < 0 || data > UINT32_MAX || check < 0 || check > UINT32_MAX) return std::nullopt;
  const uint32_t raw = static_cast<uint32_t>(data) ^ kStoredMask;
  if (Checksum(raw) != static_cast<uint32_t>(check)) return std::nullopt;
  return Y2DataEncrypt(static_cast<int32_t>(raw));
}
