// The picture preview: one picture box over the rows' right-hand side, filled by a blocking fetch.
#include "diy/diy_window.h"

#include "platform/http_get.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

namespace tarvelo {

namespace {
constexpr char kPreviewClosedText[] = "图片已经关闭";

// The picture as large as the box allows, in its own proportions; blank when the bytes are none.
QPixmap PreviewPicture(const QByteArray& bytes, const QSize& box) {
  const QImage image = QImage::fromData(bytes);
  if (image.isNull()) return {};
  const QImage fitted = image.width() > box.width() || image.height() > box.height()
                            ? image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            : image;
  return QPixmap::fromImage(fitted);
}
}  // namespace

void DiyWindow::showPreview(DiyRowId id) {
  const DiyRow& row = DiyRowOf(id);
  controls_.透明标签状态->setText(QString::fromUtf8(row.previewStatus));
  QLabel* picture = controls_.图片框_机箱图片;
  picture->show();
  // The fetch blocks this thread: show the fetching text and the box before it starts.
  picture->repaint();
  controls_.透明标签状态->repaint();

  const QString address = rowControls(id).preview->property(kPictureAddressProperty).toString();
  const QByteArray bytes = address.isEmpty() ? QByteArray() : HttpGet(address).body;
  picture->setPixmap(PreviewPicture(bytes, picture->size()));
}

void DiyWindow::closePreview() {
  controls_.图片框_机箱图片->hide();
  controls_.透明标签状态->setText(QString::fromUtf8(kPreviewClosedText));
}

bool DiyWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == controls_.图片框_机箱图片 && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    closePreview();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarvelo
