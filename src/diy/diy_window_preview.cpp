// The picture preview: one picture box over the rows' right-hand side, filled when the fetch off
// the UI thread answers.
#include "diy/diy_window.h"

#include "platform/bounded_picture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

namespace tarvelo {

namespace {
constexpr char kPreviewClosedText[] = "图片已经关闭";

// The picture as large as the box allows, in its own proportions; blank when the bytes are none
// or a picture too large to read.
QPixmap PreviewPicture(const QByteArray& bytes, const QSize& box) {
  const QImage image = ReadBoundedPicture(bytes);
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

  const QString address = rowControls(id).preview->property(kPictureAddressProperty).toString();
  if (address.isEmpty()) {
    preview_.cancel();
    picture->setPixmap({});
    return;
  }
  // The picture shown so far stays until this one's answer replaces it.
  HttpGetOptions options;
  options.maxBytes = kMaxPictureBytes;
  preview_.get(address, options);
}

void DiyWindow::showPreviewAnswer(const HttpGetResult& result) {
  QLabel* picture = controls_.图片框_机箱图片;
  picture->setPixmap(PreviewPicture(result.body, picture->size()));
}

void DiyWindow::closePreview() {
  preview_.cancel();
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
