#pragma once
// Any form on Qt Widgets: one widget per control, built from the form's description and kept
// in line with its state. What the user does goes out as FormEvents; the window changes only
// when the program has taken the change into the form and asks the window to catch up.

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"

class QListWidget;

namespace tocotte {

// A list of wrapping rows: the lines its row is drawn in, and the width they must fit.
QStringList WrappedRowLines(const QListWidget& list, int row);
int WrappedRowWidth(const QListWidget& list);

class FormWindow : public QWidget {
 public:
  using EventSink = std::function<void(const FormEvent&)>;
  // Makes the widget for a control of kind kCustom; the window parents, names and places it.
  using CustomFactory = std::function<QWidget*(const ControlDescription&)>;

  // Custom controls are looked up by control name; one without a factory is a plain widget.
  FormWindow(Form& form, EventSink on_event,
             const std::map<std::string, CustomFactory, std::less<>>& custom = {});

  // Cheap when nothing changed: only what differs from what is shown is touched, and nothing
  // set here comes back as an event.
  void Sync();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What a control's widget shows now, as far as the form can tell it apart.
  struct Shown {
    bool known = false;  // false until the first catch-up, which sets everything
    std::string text;
    int value = 0;
    bool visible = true;
    bool enabled = true;
    TwipsRect rect;
    std::string tool_tip;
    std::string picture;
    int picture_version = 0;
    std::optional<Rgb> fore_color, back_color;
    int list_index = -1;
    std::uint64_t rows_revision = 0;
    std::uint64_t scroll_requests = 0;
    int tab_stop_px = 0;
    std::vector<std::string> rows;
  };

  static void SyncButtonFace(QAbstractButton* button, const ControlState& state);

  struct Control {
    ControlKind kind;
    std::string name;
    int index;
    std::string key;        // ControlKey(name, index)
    std::string container;  // key of the frame that holds it; "" for the form
    ControlState* state;    // the form's controls stay where they are for its whole life
    QWidget* widget;
    QWidget* mouse_target;  // where the mouse goes: the viewport of a scrolling widget
    Shown shown;
  };

  QWidget* MakeWidget(const ControlDescription& described, const CustomFactory* factory);
  void Connect(std::size_t at);
  void SyncOnce();
  void SyncControl(Control& control, ControlState& state);
  void SyncRows(Control& control, const ControlState& state);
  void SyncListIndex(Control& control, const ControlState& state);
  void SyncColors(Control& control, const ControlState& state);
  bool FocusFirstTextBox();
  bool HonourFocusRequest();
  FormEvent Event(FormEventKind kind, const Control& control) const;
  void Send(const FormEvent& event);
  void SendResize(QSize inside);

  Form& form_;
  EventSink on_event_;
  std::vector<Control> controls_;
  std::string shown_caption_;
  std::uint64_t focus_requests_done_ = 0;
  bool syncing_ = false;
  bool sync_again_ = false;
};

}  // namespace tocotte
