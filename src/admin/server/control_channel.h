#pragma once

#include <QJsonObject>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace tarvelo::admin::server {

inline constexpr char kControlSocketName[] = "control.sock";

// The operator's way into the running server: a local socket in the root folder, readable and
// writable by the owner only. Each request is one JSON object on one line; each answer too:
// {"ok": bool, "message": text}.
class ControlChannel : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<QJsonObject(const QJsonObject& request)>;

  ControlChannel(Handler handler, QObject* parent = nullptr);

  // False when another server answers on that socket already, or it cannot listen.
  bool listen(const QString& socketPath, QString& error);
  void close();

 private:
  void accept();

  Handler handler_;
  QLocalServer server_;
};

// The client side, for the admin commands: sends one request and waits for its answer.
QJsonObject SendControlRequest(const QString& socketPath, const QJsonObject& request);

}  // namespace tarvelo::admin::server
