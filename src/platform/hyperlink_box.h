#pragma once

#include <QLabel>

namespace tarvelo {

// A line of link text that reports a left click; its owner decides which address it opens.
class HyperlinkBox : public QLabel {
  Q_OBJECT

 public:
  explicit HyperlinkBox(const QString& text, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tarvelo
