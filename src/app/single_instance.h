#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;

namespace tarvelo {

// One client per user: the first start holds a lock file and listens on a local socket beside
// it; a later start asks that one to come to the front and ends. The lock, not the socket, says
// who runs: QLockFile sees through a lock left by a crashed run, and the socket file such a run
// leaves behind is removed before listening again.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role {
    First,      // this run holds the lock and listens; raiseRequested() reports later starts
    Raised,     // the running one has been asked to come to the front: end this run
    Unanswered  // another run holds the lock but did not answer in time
  };

  // `path` without an extension names the lock file (.lock) and the socket (.socket).
  explicit SingleInstance(const QString& path = defaultPath(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock, or asks its holder to come to the front. A run that is closing no longer
  // answers; it is waited for, up to `patience`, so that a start right after the last one
  // closed still becomes the first.
  Role claim(std::chrono::milliseconds patience = std::chrono::seconds(30));

  // Under the user's runtime folder, so that each user has a client of their own.
  static QString defaultPath();

 signals:
  void raiseRequested();

 private:
  bool askToRaise();
  void listen();
  void answer();

  const QString socketPath_;
  QLockFile lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace tarvelo
