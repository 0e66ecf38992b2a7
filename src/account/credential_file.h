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

// The account and password remembered after an accepted login, enciphered in the program's
// folder, so that the next login window starts filled in.
class CredentialFile {
 public:
  static constexpr char kFileName[] = "vemtudat.dat";

  // The cipher key is the one the wire uses.
  CredentialFile(const QString& programFolder, const Settings& settings);

  QString path() const { return path_; }
  bool exists() const;
  // Nothing when the file is missing, cannot be deciphered or holds fewer than two pieces.
  std::optional<Credentials> read() const;
  // Replaces the file whole; it holds a password, so only its owner may read it. The old file
  // stays as it was when the write fails.
  bool write(const Credentials& credentials) const;

 private:
  QString path_;
  DataCipher cipher_;
};

}  // namespace tarvelo
