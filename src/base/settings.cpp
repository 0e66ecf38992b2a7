/*
 * Reads and writes program settings in an INI file, with a default for each key that is absent. An
 * existing file that is too large or not a regular file is refused: the object then works on
 * defaults in memory, save() fails and refusalText() gives the message to show.
 */
#include "base/settings.h"

#include "base/small_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelo {
namespace {
constexpr char kRefusedText[] =
    "设置文件“%1”不是普通文件或大于 1 MB，没有读取。\n本次运行使用默认设置，也不会写入该文件。";
}  // namespace

// Each initialiser reads the member before it, so the class must declare path_, refused_ and
// settings_ in this order. A missing file is not refused.
Settings::Settings(const QString& path)
    : path_(path.isEmpty() ? defaultPath() : path),
      refused_(QFileInfo::exists(path_) && !IsSmallRegularFile(path_, kMaxSettingsBytes)),
      // Without a file name QSettings reads nothing and cannot write: the defaults, in memory.
      settings_(std::make_unique<QSettings>(refused_ ? QString() : path_, QSettings::IniFormat)) {}

QString Settings::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tarvelo/tarvelo.ini");
}

// The first match wins. A trailing "--config" without a value is passed over, and "--config="
// gives an empty path, which the constructor replaces with the default.
QString Settings::pathFromArguments(const QStringList& arguments) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--config") && i + 1 < arguments.size()) return arguments[i + 1];
    if (argument.startsWith(QLatin1String("--config="))) return argument.mid(9);
  }
  return {};
}

QString Settings::refusalText() const {
  if (!refused_) return {};
  return QString::fromUtf8(kRefusedText).arg(QDir::toNativeSeparators(path_));
}

QString Settings::text(const SettingKey& key) const {
  return settings_->value(QLatin1String(key.name), QString::fromUtf8(key.defaultValue)).toString();
}

quint16 Settings::port(const SettingKey& key) const {
  bool ok = false;
  const uint value = text(key).toUInt(&ok);
  // Text that is not a number, is negative or exceeds 65535 falls back to the key's default; 0 is
  // accepted.
  if (ok && value <= 65535) return static_cast<quint16>(value);
  return static_cast<quint16>(QByteArray(key.defaultValue).toUInt());
}

void Settings::setText(const SettingKey& key, const QString& value) {
  settings_->setValue(QLatin1String(key.name), value);
}

bool Settings::save() {
  if (refused_) return false;
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace tarvelo
