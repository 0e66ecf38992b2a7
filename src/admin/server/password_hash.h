#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tarvelo::admin::server {

// Argon2id cost: memory in KiB and passes (one lane). The stored hash text carries them, so a
// hash made under other parameters still verifies and can be told apart for an upgrade.
struct HashParams {
  std::uint32_t memoryKiB;
  std::uint32_t passes;
  friend bool operator==(const HashParams&, const HashParams&) = default;
};

// The floor of current guidance for Argon2id: 19 MiB, two passes.
inline constexpr HashParams kGuidanceHash{19 * 1024, 2};
// Fast, for tests and benchmarks only.
inline constexpr HashParams kMinimumHash{8, 1};

// What the account store needs of password hashing; tests put a counting one in its place.
class PasswordHasher {
 public:
  virtual ~PasswordHasher() = default;
  // Empty on failure (out of memory).
  virtual QByteArray hash(const QString& password) const = 0;
  virtual bool verify(const QByteArray& hash, const QString& password) const = 0;
  // True when `hash` was made under other parameters than this hasher's.
  virtual bool needsRehash(const QByteArray& hash) const = 0;
};

// Salted Argon2id hashes in the self-describing "$argon2id$v=19$m=..,t=..,p=1$..." form.
class Argon2idHasher : public PasswordHasher {
 public:
  explicit Argon2idHasher(HashParams params) : params_(params) {}
  QByteArray hash(const QString& password) const override;
  bool verify(const QByteArray& hash, const QString& password) const override;
  bool needsRehash(const QByteArray& hash) const override;

 private:
  HashParams params_;
};

}  // namespace tarvelo::admin::server
