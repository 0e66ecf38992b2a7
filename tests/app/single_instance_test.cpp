#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarvelo {
namespace {

using Role = SingleInstance::Role;
using namespace std::chrono_literals;

// A later start, in a thread of its own: its claim blocks. Sets `role` when it has ended.
std::unique_ptr<QThread> StartElsewhere(const QString& path, Role& role) {
  std::unique_ptr<QThread> thread(QThread::create([path, &role] {
    SingleInstance instance(path);
    role = instance.claim(30s);
  }));
  thread->start();
  return thread;
}

// The first answers from this thread's event loop, which turns until the later claim has ended.
Role ClaimElsewhere(const QString& path) {
  Role role = Role::Unanswered;
  const std::unique_ptr<QThread> later = StartElsewhere(path, role);
  const QDeadlineTimer deadline(60s);
  while (!later->isFinished() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  later->wait();
  return role;
}

// The pid of a process that has ended.
qint64 EndedProcessId() {
  QProcess process;
  process.start(QStringLiteral("true"), {});
  process.waitForStarted();
  const qint64 pid = process.processId();
  process.waitForFinished();
  return pid;
}

// A socket file with nobody listening, as a crashed run leaves it.
void LeaveDeadSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  ASSERT_LT(name.size(), qsizetype(sizeof(address.sun_path)));
  std::copy(name.begin(), name.end(), address.sun_path);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  QTemporaryDir folder_;
  const QString path_ = folder_.filePath(QStringLiteral("tarvelo"));
};

TEST_F(SingleInstanceTest, ALaterStartRaisesTheFirstAndEnds) {
  SingleInstance first(path_);
  ASSERT_EQ(first.claim(), Role::First);
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);

  EXPECT_EQ(ClaimElsewhere(path_), Role::Raised);
  EXPECT_EQ(ClaimElsewhere(path_), Role::Raised);
  EXPECT_EQ(raised.count(), 2);
}

TEST_F(SingleInstanceTest, WhatACrashedRunLeftDoesNotBlockTheNextStart) {
  QFile lock(path_ + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(EndedProcessId()) + "\n\n\n");
  lock.close();
  LeaveDeadSocket(path_ + QStringLiteral(".socket"));

  SingleInstance next(path_);
  ASSERT_EQ(next.claim(1s), Role::First);
  QSignalSpy raised(&next, &SingleInstance::raiseRequested);
  EXPECT_EQ(ClaimElsewhere(path_), Role::Raised);
  EXPECT_EQ(raised.count(), 1);
}

// A client that has run for an hour still holds its lock; one that holds it without answering
// is not taken over either.
TEST_F(SingleInstanceTest, AnOldLockOfALiveRunHolds) {
  QLockFile held(path_ + QStringLiteral(".lock"));
  ASSERT_TRUE(held.tryLock(0));
  QFile lock(path_ + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                               QFileDevice::FileModificationTime));
  lock.close();

  SingleInstance later(path_);
  EXPECT_EQ(later.claim(500ms), Role::Unanswered);
}

// A run that is closing no longer answers; the start after it waits and becomes the first.
TEST_F(SingleInstanceTest, AStartWhileTheLastOneClosesBecomesTheFirst) {
  auto closing = std::make_unique<SingleInstance>(path_);
  ASSERT_EQ(closing->claim(), Role::First);
  QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");

  Role role = Role::Unanswered;
  const std::unique_ptr<QThread> next = StartElsewhere(path_, role);
  EXPECT_FALSE(next->wait(QDeadlineTimer(300ms)));
  closing.reset();
  next->wait();
  EXPECT_EQ(role, Role::First);
}

}  // namespace
}  // namespace tarvelo
