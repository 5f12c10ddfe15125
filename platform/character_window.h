#pragma once
// The main window Tocotte: borderless, no taskbar entry; the toolbar column with the clock,
// her picture with the speech area over it, and the border pictures. Draws the program's
// state; forwards presses, tool tips and the closing to the program.

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tocotte {

class Program;
class QtImages;
enum class ToolbarButton;

class CharacterWindow : public QWidget {
 public:
  // after_event runs after every event forwarded to the program, to redraw the windows.
  CharacterWindow(Program& program, const QtImages& images, std::function<void()> after_event);
  void Sync();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What the window shows now; it repaints only when this differs from the last paint.
  std::string Shown() const;
  const QPixmap& Asset(const std::string& file);
  void DrawClock(QPainter& painter);
  std::optional<ToolbarButton> ButtonAt(const QPoint& point) const;

  Program& program_;
  const QtImages& images_;
  std::function<void()> after_event_;
  std::string shown_;
  std::map<std::string, QPixmap> assets_;
  QImage last_frame_;  // kept when its set is released: the picture stays
  std::string last_frame_path_;
  std::optional<ToolbarButton> pressed_;
};

}  // namespace tocotte
