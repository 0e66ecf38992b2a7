#include "pages/web_page_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "info_page_test_support.h"

namespace tarvelo {
namespace {

class WebPageWindowTest : public InfoPageTest {};

TEST_F(WebPageWindowTest, HomeAndActivitiesOpenTheirPageOfTheWebHost) {
  const struct {
    const char* screen;
    std::function<std::unique_ptr<WebPageWindow>()> open;
    const char* title;
    const char* path;
  } cases[] = {
      {"info_home_window", [] { return std::make_unique<HomeWindow>(WebHost()); }, "主页",
       "/pcdiy/index/index.php"},
      {"info_activities_window", [] { return std::make_unique<ActivitiesWindow>(WebHost()); },
       "同行活动", "/pcdiy/youhui/youhui.php"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    const std::unique_ptr<WebPageWindow> window = c.open();
    window->show();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(window->size(), QSize(882, 551));
    EXPECT_EQ(window->browser()->geometry(), QRect(9, 12, 848, 488));
    ASSERT_TRUE(Loaded(window->browser()));
    EXPECT_EQ(window->browser()->url(), QUrl(WebHost() + QString::fromLatin1(c.path)));
    EXPECT_TRUE(Served(c.path));
    EXPECT_TRUE(ShowsAPage(window->browser()));
    SaveScreen(window->grab().toImage(), QString::fromLatin1(c.screen));
  }
}

TEST_F(WebPageWindowTest, AWebHostWithASlashAtTheEndGivesTheSameAddress) {
  HomeWindow window(WebHost() + QLatin1Char('/'));
  ASSERT_TRUE(Loaded(window.browser()));
  EXPECT_EQ(window.browser()->url(), QUrl(WebHost() + QStringLiteral("/pcdiy/index/index.php")));
}

TEST_F(WebPageWindowTest, APageThatCannotBeLoadedIsLeftToTheBrowser) {
  // A port that was free a moment ago: nothing listens there.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const quint16 closedPort = probe.serverPort();
  probe.close();
  HomeWindow window(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
  window.show();
  EXPECT_FALSE(Loaded(window.browser()));
  EXPECT_TRUE(ShowsAPage(window.browser()));
  EXPECT_TRUE(window.isVisible());
  // No message of the program's own: the window is the only one shown.
  const QWidgetList windows = QApplication::topLevelWidgets();
  EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                          [](const QWidget* widget) { return widget->isVisible(); }),
            1);
  SaveScreen(window.grab().toImage(), QStringLiteral("info_home_window_unreachable"));
}

// A page that keeps calling alert() and asks questions: other windows stay usable all along.
TEST_F(WebPageWindowTest, APageThatKeepsShowingDialogsLocksNothing) {
  HomeWindow window(WebHost());
  window.show();
  ASSERT_TRUE(Loaded(window.browser()));
  // Whatever box waits for an answer is answered (the test would hang otherwise) and noted.
  bool waitedForAnAnswer = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      waitedForAnAnswer = true;
      dialog->reject();
    }
  });
  answer.start(20);
  window.browser()->setHtml(QStringLiteral(
      "<script>for (let i = 0; i < 200; ++i) alert('<b>' + i + '</b>');"
      "document.title = 'confirm ' + confirm('?') + ', prompt ' + prompt('?', 'x');</script>"));
  ASSERT_TRUE(PumpEventsUntil(
      [&] { return window.browser()->title() == QStringLiteral("confirm false, prompt null"); },
      30000))
      << window.browser()->title().toStdString();
  EXPECT_FALSE(waitedForAnAnswer);

  // One box: the first alert, its text as the page wrote it; the rest came too soon.
  QList<QMessageBox*> boxes;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->isVisible()) boxes.append(box);
  }
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0]->text(), QStringLiteral("<b>0</b>"));
  EXPECT_EQ(boxes[0]->textFormat(), Qt::PlainText);
  EXPECT_EQ(boxes[0]->windowTitle(), QStringLiteral("Tarvelo"));
  EXPECT_FALSE(boxes[0]->isModal());
  boxes[0]->close();
}

}  // namespace
}  // namespace tarvelo
