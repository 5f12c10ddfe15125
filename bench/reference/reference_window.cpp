// The yardstick for bench/idle.sh: a bare Qt window of her window's size that redraws a patch
// the size of her clock once a second and does nothing else. Measured side by side with the
// program, it tells what this machine's Qt and X server cost for that alone.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

class ReferenceWindow : public QWidget {
 public:
  ReferenceWindow() { setFixedSize(193, 204); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawText(8, 86, QTime::currentTime().toString(QStringLiteral("ss")));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ReferenceWindow window;
  window.show();
  QTimer second;
  QObject::connect(&second, &QTimer::timeout, &window, [&window] { window.update(4, 71, 32, 31); });
  second.start(1000);
  return app.exec();
}
