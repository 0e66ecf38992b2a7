// DataCipher and CompressedFrame against the raw primitives they are built on.
#include <nettle/des.h>
#include <zlib.h>

#include <QByteArray>

#include "net/compressed_frame.h"
#include "net/data_cipher.h"
#include "ratio_reporter.h"

namespace {

// 65,532 bytes and the 4-byte prefix make 65,536, which is 8,192 DES blocks of 8 bytes. The
// primitives below therefore work on kMessageSize + 4 bytes.
constexpr qsizetype kMessageSize = 64 * 1024 - 4;  // a whole number of blocks with its prefix

// Chat-like text without a period, so that the enciphered bytes do not compress unrealistically.
QByteArray Message() {
  static const char kAlphabet[] = "abcdefghij klmnopqrstuvwxyz0123456789,.";
  QByteArray message(kMessageSize, Qt::Uninitialized);
  uint32_t state = 12345;
  for (char& c : message) {
    // A linear congruential generator with a fixed start, so every run gets the same text. The
    // unsigned overflow is the modulus 2^32. Its low bits repeat after short periods, so the
    // letter is picked from bit 16 upwards; sizeof - 1 keeps the terminating zero out of the
    // alphabet.
    state = state * 1103515245u + 12345u;
    c = kAlphabet[(state >> 16) % (sizeof kAlphabet - 1)];
  }
  return message;
}

// The key need not match the one given to DataCipher: DES does the same work for every key.
des_ctx RawKey() {
  des_ctx context;
  const uint8_t key[8] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
  des_set_key(&context, key);
  return context;
}

void DataCipherEncipher(benchmark::State& state) {
  const tarvelo::DataCipher cipher("HOLMBRIDGEX7315");
  const QByteArray message = Message();
  // The returned array is created anew each time, so its allocation counts towards the wrapper's
  // time, unlike in the primitive's loop.
  for (auto _ : state) benchmark::DoNotOptimize(cipher.encipher(message));
  state.SetBytesProcessed(state.iterations() * message.size());
}

void DataCipherDecipher(benchmark::State& state) {
  const tarvelo::DataCipher cipher("HOLMBRIDGEX7315");
  const QByteArray unit = cipher.encipher(Message());
  for (auto _ : state) benchmark::DoNotOptimize(cipher.decipher(unit));
  state.SetBytesProcessed(state.iterations() * unit.size());
}

// Nettle DES in ECB over the same number of bytes, into a preallocated buffer.
void PrimitiveDesEncrypt(benchmark::State& state) {
  const des_ctx context = RawKey();
  QByteArray in(kMessageSize + 4, 'x');
  QByteArray out(in.size(), Qt::Uninitialized);
  for (auto _ : state) {
    // Nettle takes the destination before the source, and the length must be a multiple of the
    // 8-byte block.
    des_encrypt(&context, static_cast<size_t>(in.size()), reinterpret_cast<uint8_t*>(out.data()),
                reinterpret_cast<const uint8_t*>(in.constData()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * in.size());
}

void PrimitiveDesDecrypt(benchmark::State& state) {
  const des_ctx context = RawKey();
  // This is no real ciphertext, which does not matter: DES deciphers any block with the same work.
  QByteArray in(kMessageSize + 4, 'x');
  QByteArray out(in.size(), Qt::Uninitialized);
  for (auto _ : state) {
    des_decrypt(&context, static_cast<size_t>(in.size()), reinterpret_cast<uint8_t*>(out.data()),
                reinterpret_cast<const uint8_t*>(in.constData()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * in.size());
}

// Enciphers first and compresses second, once for the whole run. Both inflating benchmarks read
// this same frame, so their times are comparable.
const QByteArray& Frame() {
  static const QByteArray frame =
      tarvelo::WrapCompressedFrame(tarvelo::DataCipher("HOLMBRIDGEX7315").encipher(Message()));
  return frame;
}

void CompressedFrameUnwrap(benchmark::State& state) {
  const QByteArray& frame = Frame();
  for (auto _ : state) benchmark::DoNotOptimize(tarvelo::UnwrapCompressedFrame(frame));
  state.SetBytesProcessed(state.iterations() * frame.size());
}

// One-shot zlib inflate of the same stream into a buffer of the known size.
void PrimitiveInflate(benchmark::State& state) {
  const QByteArray& frame = Frame();
  QByteArray out(kMessageSize + 4, Qt::Uninitialized);
  for (auto _ : state) {
    // uncompress reads the buffer's capacity from outSize and overwrites it with the length
    // produced, so it is set again for each pass.
    uLongf outSize = static_cast<uLongf>(out.size());
    // The zlib stream starts 8 bytes into the frame; the same 8 come off the length.
    uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize,
               reinterpret_cast<const Bytef*>(frame.constData() + 8),
               static_cast<uLong>(frame.size() - 8));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * frame.size());
}

}  // namespace

BENCHMARK(DataCipherEncipher);
BENCHMARK(PrimitiveDesEncrypt);
BENCHMARK(DataCipherDecipher);
BENCHMARK(PrimitiveDesDecrypt);
BENCHMARK(CompressedFrameUnwrap);
BENCHMARK(PrimitiveInflate);

// The ratios come from the times per iteration, not from the byte rates, so the few bytes by which
// the two sides' SetBytesProcessed differ do not change them.
TARVELO_BENCHMARK_MAIN_WITH_RATIOS(
    {"DataCipherEncipher", "PrimitiveDesEncrypt", "of the DES primitive's speed (target >= 0.8)"},
    {"DataCipherDecipher", "PrimitiveDesDecrypt", "of the DES primitive's speed (target >= 0.8)"},
    {"CompressedFrameUnwrap", "PrimitiveInflate", "of zlib inflate's speed (target >= 0.8)"})
