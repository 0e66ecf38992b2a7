#include "base/settings.h"

#include <QStandardPaths>

namespace tarvelo {

Settings::Settings(const QString& path)
    : settings_(std::make_unique<QSettings>(path.isEmpty() ? defaultPath() : path,
                                            QSettings::IniFormat)) {}

QString Settings::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tarvelo/tarvelo.ini");
}

QString Settings::pathFromArguments(const QStringList& arguments) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--config") && i + 1 < arguments.size()) return arguments[i + 1];
    if (argument.startsWith(QLatin1String("--config="))) return argument.mid(9);
  }
  return {};
}

QString Settings::path() const {
  return settings_->fileName();
}

QString Settings::text(const SettingKey& key) const {
  return settings_->value(QLatin1String(key.name), QString::fromUtf8(key.defaultValue)).toString();
}

quint16 Settings::port(const SettingKey& key) const {
  bool ok = false;
  const uint value = text(key).toUInt(&ok);
  if (ok && value <= 65535) return static_cast<quint16>(value);
  return static_cast<quint16>(QByteArray(key.defaultValue).toUInt());
}

void Settings::setText(const SettingKey& key, const QString& value) {
  settings_->setValue(QLatin1String(key.name), value);
}

bool Settings::save() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace tarvelo
