/*
 * Encrypts and decrypts AES-128-CBC through OpenSSL's EVP calls. Both public functions go through
 * Run, which checks the sizes and does the whole message in one update and one final step.
 * Encryption reports a failure as empty bytes, which cannot be mistaken for a result, since
 * padding makes every ciphertext at least 16 bytes long.
 */
#include <openssl/evp.h>

#include <memory>

#include "platform/codec/Codec.h"

namespace engine::codec {
namespace {
constexpr size_t kBlock = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

// One pass of EVP over `input`; PKCS7 padding is EVP's default. Empty on any EVP failure,
// which on decryption includes a wrong padding.
std::optional<Bytes> Run(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input) {
  if (key.size() != kBlock || iv.size() != kBlock) return std::nullopt;
  // EVP takes lengths as int; leaving one block spare keeps the padded size within that range too.
  if (input.size() > static_cast<size_t>(INT32_MAX) - kBlock) return std::nullopt;
  CipherContext ctx = NewContext();
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of input encrypt to 32, and
  // 20 also to 32. The resize below cuts off what was not used.
  Bytes out(input.size() + kBlock);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return std::nullopt;
  int tail = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(written) + static_cast<size_t>(tail));
  return out;
}
}  // namespace

Bytes Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
  return Run(true, key, iv, plain).value_or(Bytes{});
}

std::optional<Bytes> Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  return Run(false, key, iv, cipher);
}

}  // namespace engine::codec
