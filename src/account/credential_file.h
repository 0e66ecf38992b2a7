#pragma once

#include "net/data_cipher.h"

#include <QString>

#include <optional>

namespace tarvelo {

class Settings;

struct Credentials {
  QString account;
  QString password;
};

// How a write of the credential file went: true when written, else what the user is told.
struct CredentialWrite {
  QString failure;
  explicit operator bool() const { return failure.isEmpty(); }
};

// The account and password remembered after an accepted login, enciphered in the program's
// folder, so that the next login window starts filled in.
class CredentialFile {
 public:
  static constexpr char kFileName[] = "vemtudat.dat";
  // An account and a password take a few dozen bytes; anything far larger is not ours.
  static constexpr qint64 kMaxBytes = 64 * 1024;

  // The cipher key is the one the wire uses.
  CredentialFile(const QString& programFolder, const Settings& settings);

  QString path() const { return path_; }
  bool exists() const;
  // Nothing when the file is missing, no regular file or larger than kMaxBytes (a pipe or a
  // huge file would hold up the login window), cannot be deciphered or holds fewer than two
  // pieces.
  std::optional<Credentials> read() const;
  // Replaces the file whole; it holds a password, so only its owner may read it. The old file
  // stays as it was when the write fails.
  CredentialWrite write(const Credentials& credentials) const;

 private:
  QString path_;
  DataCipher cipher_;
};

}  // namespace tarvelo
