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
  void PaintBand(QPainter& painter, const QRect& dirty);
  // What each part of the window shows now; a part repaints only when it changed.
  std::string ChromeShown() const;
  std::string TextShown() const;
  std::string ClockShown() const;
  void RenderText();
  const QPixmap& Asset(const std::string& file);
  void DrawClock(QPainter& painter);
  std::optional<ToolbarButton> ButtonAt(const QPoint& point) const;

  Program& program_;
  const QtImages& images_;
  std::function<void()> after_event_;
  std::string chrome_shown_, text_shown_, clock_shown_, frame_shown_;
  QPixmap text_layer_;
  std::map<std::string, QPixmap> assets_;
  QImage last_frame_;  // kept when its set is released: the picture stays
  std::optional<ToolbarButton> pressed_;
};

}  // namespace tocotte
