/*
 * Builds the chat window's child widgets from the control table and returns typed pointers to
 * them. The table is turned into widgets first, each one is then fetched by its name, and settings
 * the table does not carry, such as column heads, scroll bars and the transcript's colour, come
 * last.
 */
#include "chat/chat_window_layout.h"

#include <QColor>
#include <QPalette>

namespace tarvelo {

namespace {
const QColor kTranscriptColour(0, 96, 192);
}  // namespace

ChatWindowControls CreateChatWindowControls(QWidget* window) {
  // The lookups below ask for controls by name, so the widgets have to exist before them.
  CreateControls(window, kChatWindowControls);
  ChatWindowControls c;
  c.分组框1 = CreatedControl<QGroupBox>(window, "分组框1");
  c.分组框2 = CreatedControl<QGroupBox>(window, "分组框2");
  c.超级列表框1 = CreatedControl<QTreeWidget>(window, "超级列表框1");
  c.透明标签1 = CreatedControl<QLabel>(window, "透明标签1");
  c.按钮2 = CreatedControl<QPushButton>(window, "按钮2");
  c.分组框3 = CreatedControl<QGroupBox>(window, "分组框3");
  c.编辑框1 = CreatedControl<QPlainTextEdit>(window, "编辑框1");
  c.分组框4 = CreatedControl<QGroupBox>(window, "分组框4");
  c.列表框1 = CreatedControl<QListWidget>(window, "列表框1");
  c.分组框5 = CreatedControl<QGroupBox>(window, "分组框5");
  c.编辑框2 = CreatedControl<QPlainTextEdit>(window, "编辑框2");
  c.按钮1 = CreatedControl<QPushButton>(window, "按钮1");
  c.分组框6 = CreatedControl<QGroupBox>(window, "分组框6");
  c.透明标签2 = CreatedControl<QLabel>(window, "透明标签2");

  c.超级列表框1->setHeaderLabels({QString::fromUtf8(kRoomNumberColumn),
                                  QString::fromUtf8(kRoomNameColumn),
                                  QString::fromUtf8(kHeadCountColumn)});
  c.编辑框1->setReadOnly(true);
  c.编辑框1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // This is a copy: the new colour reaches the box only through setPalette, and the box's other
  // colours stay as they were.
  QPalette transcript = c.编辑框1->palette();
  transcript.setColor(QPalette::Text, kTranscriptColour);
  c.编辑框1->setPalette(transcript);
  c.编辑框2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  c.编辑框2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  c.透明标签2->setWordWrap(true);
  c.透明标签2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return c;
}

}  // namespace tarvelo
