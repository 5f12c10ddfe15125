/*
 * The constructor makes this object the single receiver and registers the static Notice as the
 * library notice hook. Notice may run on any thread; it queues the text to this object's thread,
 * where tell_ receives it. Destruction unregisters both.
 */
#include "platform/library_notices.h"

#include <QMetaObject>
#include <atomic>

#include "platform/shared_library.h"

namespace tocotte {
namespace {

std::atomic<LibraryNotices*> receiver{nullptr};

}  // namespace

LibraryNotices::LibraryNotices(std::function<void(const std::string&)> tell)
    : tell_(std::move(tell)) {
  receiver = this;
  SetLibraryNotice(&LibraryNotices::Notice);
}

LibraryNotices::~LibraryNotices() {
  SetLibraryNotice(nullptr);
  receiver = nullptr;
}

void LibraryNotices::Notice(const char* text) {
  LibraryNotices* target = receiver.load();
  if (target == nullptr) return;
  // The text is copied into a std::string because the queued call runs later than the caller's
  // pointer is known to live.
  QMetaObject::invokeMethod(
      target, [target, line = std::string(text)] { target->tell_(line); }, Qt::QueuedConnection);
}

}  // namespace tocotte
