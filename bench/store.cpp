// Cost of one durable preference write (whole file, fsync, rename, folder fsync) to a store of
// 40 keys (more than the game keeps), and of the codecs on record-sized inputs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/codec/Codec.h"
#include "platform/store/FilePreferenceStore.h"

namespace {
namespace fs = std::filesystem;
using namespace engine;

fs::path MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "vorrel-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
}

void BM_DurableSetInt(benchmark::State& state) {
  const fs::path folder = MakeTempFolder();
  {
    // Lives in an inner block so that the store is destroyed before its folder is removed.
    FilePreferenceStore store(folder);
    // Filled before the timed loop: 40 keys of 200 characters make about 8 kB of values that each
    // later write has to carry along.
    for (int i = 0; i < state.range(0); ++i) store.SetString("key" + std::to_string(i), std::string(200, 'A'));
    int n = 0;
    // The number changes on every pass, so no write repeats the stored value.
    for (auto _ : state) store.SetInt("coins", ++n);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_DurableSetInt)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_EncryptAndEncodeRecord(benchmark::State& state) {
  // The same 16 bytes are passed as key and as IV; AES-128 in CBC mode takes 16 for each.
  const codec::Bytes key(16, 7);
  const codec::Bytes plain(static_cast<size_t>(state.range(0)), 'x');
  for (auto _ : state) benchmark::DoNotOptimize(codec::Base64Encode(codec::Aes128CbcEncrypt(key, key, plain)));
  // Counts the plain bytes, not the longer Base64 text, so encoding and decoding rates are on the
  // same basis.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncryptAndEncodeRecord)->Arg(256)->Arg(4096);

void BM_DecodeAndDecryptRecord(benchmark::State& state) {
  const codec::Bytes key(16, 7);
  const std::string text =
      codec::Base64Encode(codec::Aes128CbcEncrypt(key, key, codec::Bytes(static_cast<size_t>(state.range(0)), 'x')));
  // The decoded value is dereferenced unchecked because the text comes straight from Base64Encode.
  for (auto _ : state) benchmark::DoNotOptimize(codec::Aes128CbcDecrypt(key, key, *codec::Base64Decode(text)));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeAndDecryptRecord)->Arg(256)->Arg(4096);

void BM_ReadCsv(benchmark::State& state) {
  std::string text = "key,English,Korean\r\n";
  // Each row has a quoted field with a comma and doubled quotes, read as Hello, "player", and a
  // non-ASCII field holding a backslash and n rather than a real line break.
  for (int i = 0; i < state.range(0); ++i)
    text += "key" + std::to_string(i) + ",\"Hello, \"\"player\"\"\",\xEC\x95\x88\xEB\x85\x95\\n\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(codec::ReadCsv(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadCsv)->Arg(300);
}  // namespace
