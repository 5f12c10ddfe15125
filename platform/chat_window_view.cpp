/*
 * Shows the chat in a window of its own, an input line over a list, kept in step with
 * program_.chat_monitor. Typing, Return, presses on the list and closing go to the program's chat
 * functions; Return, list presses and closing then call after_event_. Sync copies the monitor's
 * text and lines back, changing only what differs from what the widgets last showed.
 */
#include "platform/chat_window_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "chat/chat_file.h"
#include "chat/chat_window.h"
#include "core/program.h"
#include "platform/banded_scroll_bar.h"

namespace tocotte {
namespace {

// Twips over 15 are pixels at 96 dots per inch: 270 twips give an 18-pixel line, and the box gets
// 22 with the 4 added below.
constexpr int kInputHeightPx = 270 / 15;
constexpr QSize kDesignSize(kChatDesignWidthTwips / 15, kChatDesignHeightTwips / 15);

}  // namespace

ChatWindowView::ChatWindowView(Program& program, std::function<void()> after_event)
    : QWidget(nullptr, Qt::Window),
      program_(program),
      after_event_(std::move(after_event)),
      input_(new QLineEdit(this)),
      list_(new QListWidget(this)) {
  setObjectName(kChatWindow);
  setWindowTitle(QStringLiteral("Zunbera"));
  resize(kDesignSize);

  input_->setFixedHeight(kInputHeightPx + 4);
  input_->setToolTip(QStringLiteral("文字を入力し　リターンキーを押します"));
  list_->setStyleSheet(QStringLiteral("QListWidget { background: rgb(0,0,255); color: white; }"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setUniformItemSizes(true);
  // Long lines are read by scrolling, as in the logs, not cut short with an ellipsis.
  list_->setTextElideMode(Qt::ElideNone);
  list_->setVerticalScrollBar(new BandedScrollBar(Qt::Vertical));
  list_->setHorizontalScrollBar(new BandedScrollBar(Qt::Horizontal));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(input_);
  layout->addWidget(list_);

  // textEdited fires on the user's typing only, not on setText; noting the text here keeps Sync
  // from setting it again.
  connect(input_, &QLineEdit::textEdited, this, [this](const QString& text) {
    input_shown_ = text.toStdString();
    OnChatInputTyping(program_, input_shown_);
  });
  connect(input_, &QLineEdit::returnPressed, this, [this] {
    OnChatInputEnter(program_, input_->text().toStdString());
    after_event_();
  });
  input_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
}

bool ChatWindowView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
  auto* press = static_cast<QMouseEvent*>(event);
  // A press in the input box only raises the typing flag; returning false lets the box still take
  // the press and place its cursor.
  if (watched == input_) {
    program_.chat_monitor.ChatTypingFlag = 1;
    return false;
  }
  MouseButton button = MouseButton::kMiddle;
  if (press->button() == Qt::LeftButton) button = MouseButton::kLeft;
  if (press->button() == Qt::RightButton) button = MouseButton::kRight;
  const QPoint at = list_->viewport()->mapTo(this, press->position().toPoint());
  OnChatListMouseDown(program_, button, at.x(), at.y());
  input_->setFocus();
  after_event_();
  // A right press is consumed so the list does not act on it; left and middle presses still reach
  // it.
  return button == MouseButton::kRight;
}

void ChatWindowView::Sync() {
  // What the user typed is already in the box: setting it again would move the cursor.
  if (input_shown_ != program_.chat_monitor.TextInput) {
    input_shown_ = program_.chat_monitor.TextInput;
    input_->setText(QString::fromStdString(input_shown_));
  }
  SyncList();
}

void ChatWindowView::SyncList() {
  ChatMonitor& chat = program_.chat_monitor;
  if (shown_generation_ == chat.list_generation && shown_trimmed_ == chat.trimmed_lines &&
      shown_lines_ == chat.Henzi.size() && !chat.scroll_to_end) {
    return;
  }
  // A new generation, or fewer trimmed lines than before, means a new list: the widget is refilled
  // from the start.
  if (shown_generation_ != chat.list_generation || chat.trimmed_lines < shown_trimmed_) {
    list_->clear();
    shown_generation_ = chat.list_generation;
    shown_trimmed_ = chat.trimmed_lines;
  }
  // Lines trimmed from the model's head are dropped from the top: 10 trimmed before and 13 now
  // drops the first 3 rows.
  while (shown_trimmed_ < chat.trimmed_lines && list_->count() > 0) {
    delete list_->takeItem(0);
    ++shown_trimmed_;
  }
  shown_trimmed_ = chat.trimmed_lines;
  // Row i shows Henzi[i]: with 47 rows left and 52 lines, Henzi[47] to Henzi[51] are added.
  for (std::size_t i = static_cast<std::size_t>(list_->count()); i < chat.Henzi.size(); ++i) {
    list_->addItem(QString::fromStdString(chat.Henzi[i]));
  }
  shown_lines_ = chat.Henzi.size();
  if (chat.scroll_to_end) {
    list_->scrollToBottom();
    // Cleared once done, so each request scrolls the list only once.
    chat.scroll_to_end = false;
  }
}

void ChatWindowView::closeEvent(QCloseEvent* event) {
  OnChatWindowCloseRequest(program_);
  UnloadChatWindow(program_);
  event->accept();
  after_event_();
}

void ChatWindowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  WindowShowState state = WindowShowState::kNormal;
  if (isMinimized()) state = WindowShowState::kMinimized;
  if (isMaximized()) state = WindowShowState::kMaximized;
  OnChatWindowResized(program_, state, height());
}

}  // namespace tocotte
