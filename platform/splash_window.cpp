/*
 * Shows a fixed-size frameless tool window centred on the primary screen. If the picture loaded,
 * it is stretched over the window with the version text in the lower right corner. If it did not,
 * a pink panel with a title and the version is painted instead. Any mouse press closes the window.
 */
#include "platform/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "core/ports/ui.h"
#include "core/program_version.h"
#include "platform/read_image.h"

namespace tocotte {
namespace {

// 4500 × 2700 twips.
constexpr QSize kSize(300, 180);

}  // namespace

SplashWindow::SplashWindow(const QString& picture_path)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), picture_(ReadImage(picture_path)) {
  setObjectName(kSplashWindow);
  setFixedSize(kSize);
}

void SplashWindow::ShowCentred() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // Subtracting half the window's size puts its centre on the screen's centre; with no primary
    // screen the window opens wherever the system places it.
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString version_text = QStringLiteral("Version %1").arg(QLatin1String(kProgramVersion));
  if (!picture_.isNull()) {
    painter.drawImage(rect(), picture_);
    // The build's version in the corner, for the user who asks her which one she is.
    QFont small = font();
    small.setPointSize(7);
    painter.setFont(small);
    const QRect corner = rect().adjusted(0, 0, -5, -3);
    painter.setPen(QColor(255, 255, 255, 200));
    // This pale copy, drawn first one pixel down and to the right, acts as a shadow that keeps the
    // darker text readable over any picture.
    painter.drawText(corner.translated(1, 1), Qt::AlignRight | Qt::AlignBottom, version_text);
    painter.setPen(QColor(120, 60, 90));
    painter.drawText(corner, Qt::AlignRight | Qt::AlignBottom, version_text);
    return;
  }
  painter.fillRect(rect(), QColor(255, 236, 242));
  painter.setPen(QColor(200, 90, 130));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont title = font();
  title.setPointSize(16);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(rect().adjusted(0, 0, 0, -30), Qt::AlignCenter,
                   QStringLiteral("とこっと・ぺみるちゃん"));
  QFont version = font();
  version.setPointSize(9);
  painter.setFont(version);
  painter.drawText(rect().adjusted(0, 60, 0, 0), Qt::AlignCenter, version_text);
}

void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }

}  // namespace tocotte
