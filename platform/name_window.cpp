/*
 * Builds a dialog that stays on top, with a stretching line edit and a fixed-width default OK
 * button. Clicking OK or pressing Return passes the typed text to OnNameEntered and then calls
 * after_event. Every time it is shown, the field is cleared and the window is brought forward with
 * the cursor in it.
 */
#include "platform/name_window.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/program.h"
#include "core/settings_conversation.h"

namespace tocotte {

NameWindow::NameWindow(Program& program, std::function<void()> after_event)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint),
      program_(program),
      after_event_(std::move(after_event)),
      name_(new QLineEdit(this)) {
  setObjectName(kNameWindow);
  setWindowTitle(QStringLiteral("あなたのお名前"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  ok->setFixedWidth(40);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(name_, 1);
  layout->addWidget(ok);
  // Both triggers share this lambda, so OK and Return always do the same thing.
  auto accept = [this] {
    OnNameEntered(program_, name_->text().toStdString());
    after_event_();
  };
  connect(ok, &QPushButton::clicked, this, accept);
  connect(name_, &QLineEdit::returnPressed, this, accept);
}

void NameWindow::showEvent(QShowEvent* event) {
  // Cleared on every show, so a name typed earlier never reappears.
  name_->clear();
  QWidget::showEvent(event);
  raise();
  activateWindow();
  name_->setFocus();
}

}  // namespace tocotte
