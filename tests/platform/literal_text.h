#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace tarvelo::testing {

// A text from the server or the price database that a rich-text label would misread.
struct OutsideText {
  const char* what;
  QString text;
};

// Texts that are markup: bold, a picture of the local disk and tables nested deeper than any
// stack. The picture is a real file, so a label that read it would grow to its size.
class OutsideTexts {
 public:
  static constexpr int kPictureSide = 640;

  OutsideTexts() {
    picturePath_ = folder_.filePath(QStringLiteral("photo.png"));
    QImage picture(kPictureSide, kPictureSide, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(picturePath_);
    QString nested;
    for (int depth = 0; depth < 3000; ++depth) nested += QStringLiteral("<table><tr><td>");
    cases_ = {
        {"bold", QStringLiteral("<b>x</b>")},
        {"local picture", QStringLiteral("<img src=\"%1\">").arg(picturePath_)},
        {"nested tables", nested + QStringLiteral("x")},
    };
  }

  const std::vector<OutsideText>& cases() const { return cases_; }
  QString picturePath() const { return picturePath_; }

 private:
  QTemporaryDir folder_;
  QString picturePath_;
  std::vector<OutsideText> cases_;
};

// The label shows its text as it stands: the size of a plain-text label of the same text, font
// and wrapping (a wrapped one at its own width), so no markup was applied and no picture read.
inline ::testing::AssertionResult ShowsLiterally(const QLabel* label) {
  if (label == nullptr) return ::testing::AssertionFailure() << "no label";
  QLabel plain;
  plain.setTextFormat(Qt::PlainText);
  plain.setFont(label->font());
  plain.setWordWrap(label->wordWrap());
  plain.setMargin(label->margin());
  plain.setIndent(label->indent());
  plain.setText(label->text());
  QSize shown = label->sizeHint();
  QSize expected = plain.sizeHint();
  if (label->wordWrap()) {
    shown = {label->width(), label->heightForWidth(label->width())};
    expected = {label->width(), plain.heightForWidth(label->width())};
  }
  if (shown == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "shown at " << shown.width() << "x" << shown.height() << " instead of "
         << expected.width() << "x" << expected.height();
}

}  // namespace tarvelo::testing
