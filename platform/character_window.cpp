#include "platform/character_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/life_cycle.h"
#include "core/program.h"
#include "core/settings_conversation.h"

namespace tocotte {
namespace {

constexpr int kWidthPx = 2900 / 15;
constexpr int kHeightPx = 3065 / 15;
// The picture's place in the window and the speech area's place in the picture.
constexpr QPoint kPictureOrigin(35, 4);
constexpr QRect kSpeechArea(8, 63, 140, 105);

QFont MessageFont(const Tocotte& t) {
  QFont font(QString::fromStdString(t.FName));
  if (t.FSize > 0) font.setPointSize(t.FSize);
  font.setBold(t.FStyleBold == "True");
  font.setItalic(t.FStyleItalic == "True");
  return font;
}

}  // namespace

CharacterWindow::CharacterWindow(Program& program, std::function<void()> after_event)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool),
      program_(program),
      after_event_(std::move(after_event)) {
  setObjectName(kMainWindow);
  setFixedSize(kWidthPx, kHeightPx);
  Sync();
}

void CharacterWindow::Sync() {
  const QString caption = QString::fromStdString(program_.tocotte.Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  std::string now = Shown();
  if (now != shown_) {
    shown_ = std::move(now);
    update();
  }
}

std::string CharacterWindow::Shown() const {
  const Tocotte& t = program_.tocotte;
  return t.Message + '\n' + t.Messageft + '\n' + t.FName + '\n' + std::to_string(t.FSize) + '\n' +
         t.FColor + t.FStyleBold + t.FStyleItalic;
}

void CharacterWindow::paintEvent(QPaintEvent*) {
  const Tocotte& t = program_.tocotte;
  QPainter painter(this);
  painter.fillRect(rect(), QColor(250, 244, 236));
  painter.setPen(QColor(120, 90, 70));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  const QRect area = kSpeechArea.translated(kPictureOrigin);
  const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
  painter.setFont(MessageFont(t));
  painter.setPen(Qt::black);
  painter.drawText(area, flags, QString::fromStdString(t.Message));
  painter.setPen(QColor::fromRgb(StoredColorToRgb(t.FColor)));
  painter.drawText(area.translated(-1, -1), flags, QString::fromStdString(t.Messageft));
}

void CharacterWindow::mousePressEvent(QMouseEvent* event) {
  MouseButton button = MouseButton::kMiddle;
  if (event->button() == Qt::LeftButton) button = MouseButton::kLeft;
  if (event->button() == Qt::RightButton) button = MouseButton::kRight;
  const QPoint at = event->position().toPoint() - kPictureOrigin;
  program_.OnPictureMouseDown(button, at.x(), at.y());
  after_event_();
}

// The close box, the immediate exit and the end of the session all come here.
void CharacterWindow::closeEvent(QCloseEvent* event) {
  UnloadMainWindow(program_);
  event->accept();
}

}  // namespace tocotte
