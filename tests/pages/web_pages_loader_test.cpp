#include "pages/web_pages_loader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include <memory>

#include "base/version.h"

namespace tarvelo {
namespace {

QByteArray ModuleImage(const char* file) {
  QFile module(QStringLiteral(TARVELO_TEST_MODULES_DIR "/") + QString::fromLatin1(file));
  return module.open(QIODevice::ReadOnly) ? module.readAll() : QByteArray();
}

// Only a module of the program's own build makes pages; any other, or bytes that are no module,
// are refused with a text that names it, before any of its code runs.
TEST(WebPagesLoaderTest, OnlyAModuleOfTheSameBuildMakesPages) {
  const QString cannotLoad =
      QStringLiteral("无法载入信息页模块 tarvelo-web-pages.so，请重新安装本程序。");
  struct Case {
    const char* what;
    QByteArray image;
    QString refusal;
  };
  const Case cases[] = {
      {"same build", ModuleImage("same-build.so"), QString()},
      {"older build", ModuleImage("older-build.so"),
       QStringLiteral("信息页模块 tarvelo-web-pages.so 与本程序的版本不符，请重新安装本程序。")},
      {"none carried", QByteArray(), cannotLoad},
      {"no module", QByteArray(4096, 'x'), cannotLoad},
  };
  ASSERT_FALSE(cases[0].image.isEmpty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WebPagesModule module(c.image, kBuildNumber);
    EXPECT_EQ(module.refusal(), c.refusal);
    std::unique_ptr<QWidget> page(
        module.create(WebPage::kHome, {QStringLiteral("http://127.0.0.1:1"), {}}));
    EXPECT_EQ(page != nullptr, c.refusal.isEmpty());
    if (auto* label = qobject_cast<QLabel*>(page.get())) {
      EXPECT_EQ(label->text(), QStringLiteral("http://127.0.0.1:1"));
    }
  }
}

}  // namespace
}  // namespace tarvelo
