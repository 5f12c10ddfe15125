/*
 * Publishes an icon on the session bus under the StatusNotifierItem interface. An inner object
 * carries the properties the panel reads and the slots that forward clicks back to the owning
 * item. The owner tracks three flags: whether the item is wanted, whether a watcher is present,
 * and whether the item is on the bus. Sync reconciles them: it registers the object, a per-process
 * service name and the watcher call, or undoes all of them. A service watcher reports watchers
 * arriving and leaving, and each report re-runs Sync.
 */
#include "platform/status_notifier_item.h"

#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusServiceWatcher>
#include <QtEndian>
#include <unistd.h>

namespace tocotte {
namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
// The sizes a panel most often draws at; it scales the nearest.
constexpr int kIconSizes[] = {16, 22, 32, 48};

// One picture of the icon as the protocol sends it: ARGB32 in network byte order.
struct SniPixmap {
  int width = 0;
  int height = 0;
  QByteArray argb;
};
using SniPixmaps = QList<SniPixmap>;

struct SniToolTip {
  QString icon_name;
  SniPixmaps pixmaps;
  QString title;
  QString text;
};

}  // namespace
}  // namespace tocotte

// These macros must sit at global scope, so they come between the namespace blocks; they let
// QVariant and the D-Bus marshalling carry both structs.
Q_DECLARE_METATYPE(tocotte::SniPixmap)
Q_DECLARE_METATYPE(tocotte::SniToolTip)

namespace tocotte {
namespace {

// A pixmap is marshalled as a structure of width, height, then the byte array; the reader below
// must take the fields in the same order.
QDBusArgument& operator<<(QDBusArgument& out, const SniPixmap& pixmap) {
  out.beginStructure();
  out << pixmap.width << pixmap.height << pixmap.argb;
  out.endStructure();
  return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, SniPixmap& pixmap) {
  in.beginStructure();
  in >> pixmap.width >> pixmap.height >> pixmap.argb;
  in.endStructure();
  return in;
}
// The tooltip structure holds the icon name, the pixmap list, the title and the body text, in that
// order.
QDBusArgument& operator<<(QDBusArgument& out, const SniToolTip& tip) {
  out.beginStructure();
  out << tip.icon_name << tip.pixmaps << tip.title << tip.text;
  out.endStructure();
  return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, SniToolTip& tip) {
  in.beginStructure();
  in >> tip.icon_name >> tip.pixmaps >> tip.title >> tip.text;
  in.endStructure();
  return in;
}

// Renders the icon at each size in kIconSizes. Sizes whose image comes back null are skipped, so
// the list can hold fewer than four entries or none.
SniPixmaps ToPixmaps(const QIcon& icon) {
  SniPixmaps pixmaps;
  for (const int size : kIconSizes) {
    const QImage image =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) continue;
    SniPixmap pixmap{image.width(), image.height(), {}};
    // Four bytes per pixel, so a 16 × 16 picture takes 1024 bytes.
    pixmap.argb.resize(qsizetype{4} * image.width() * image.height());
    auto* out = reinterpret_cast<uchar*>(pixmap.argb.data());
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
      // ARGB32 pixels are host-order 32-bit words 0xAARRGGBB, so writing each one big-endian
      // yields the bytes alpha, red, green, blue.
      for (int x = 0; x < image.width(); ++x, out += 4) qToBigEndian<quint32>(line[x], out);
    }
    pixmaps.push_back(std::move(pixmap));
  }
  return pixmaps;
}

QString DisplayName() {
  const QString name = QGuiApplication::applicationDisplayName();
  // Falls back to a fixed name when the application has set no display name.
  return name.isEmpty() ? QStringLiteral("tocotte") : name;
}

// What the panel sees on the bus. Its slots and signals are the item's methods and signals.
class ExportedItem : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
  Q_PROPERTY(QString Category READ category)
  Q_PROPERTY(QString Id READ id)
  Q_PROPERTY(QString Title READ title)
  Q_PROPERTY(QString Status READ status)
  Q_PROPERTY(int WindowId READ window_id)
  Q_PROPERTY(QString IconName READ icon_name)
  Q_PROPERTY(tocotte::SniPixmaps IconPixmap READ icon_pixmap)
  Q_PROPERTY(QString OverlayIconName READ no_name)
  Q_PROPERTY(tocotte::SniPixmaps OverlayIconPixmap READ no_pixmap)
  Q_PROPERTY(QString AttentionIconName READ no_name)
  Q_PROPERTY(tocotte::SniPixmaps AttentionIconPixmap READ no_pixmap)
  Q_PROPERTY(QString AttentionMovieName READ no_name)
  Q_PROPERTY(tocotte::SniToolTip ToolTip READ tool_tip)
  Q_PROPERTY(bool ItemIsMenu READ item_is_menu)
  Q_PROPERTY(QDBusObjectPath Menu READ menu)

 public:
  // The pixmaps are built once per exported object, and Sync makes a new one each time, so
  // property reads do not re-render the icon.
  explicit ExportedItem(StatusNotifierItem& item) : item_(item), pixmaps_(ToPixmaps(item.icon())) {}

  QString category() const { return QStringLiteral("ApplicationStatus"); }
  QString id() const { return QStringLiteral("tocotte"); }
  QString title() const { return DisplayName(); }
  QString status() const { return QStringLiteral("Active"); }
  int window_id() const { return 0; }
  // A name only when the icon theme has it, or a panel would look it up and find nothing.
  QString icon_name() const { return item_.icon().name(); }
  SniPixmaps icon_pixmap() const { return pixmaps_; }
  QString no_name() const { return {}; }
  SniPixmaps no_pixmap() const { return {}; }
  // The tooltip reuses the icon name and pixmaps, takes the owner's current tip as its title, and
  // leaves the body empty.
  SniToolTip tool_tip() const { return {icon_name(), pixmaps_, item_.tip(), {}}; }
  // Not a menu: a right click asks her for her own menu through ContextMenu.
  bool item_is_menu() const { return false; }
  // The Menu property must be an object path; no object is registered at this path.
  QDBusObjectPath menu() const { return QDBusObjectPath(QStringLiteral("/NO_DBUSMENU")); }

 public slots:
  // Activate and ContextMenu only forward to the owner, which defers the handlers;
  // SecondaryActivate and Scroll are accepted and ignored.
  void Activate(int /*x*/, int /*y*/) { item_.Activated(); }
  void SecondaryActivate(int /*x*/, int /*y*/) {}
  void ContextMenu(int x, int y) { item_.ContextMenuAsked(QPoint(x, y)); }
  void Scroll(int /*delta*/, const QString& /*orientation*/) {}

 signals:
  // These are exported as bus signals; Show emits NewToolTip by name when the tip changes.
  void NewTitle();
  void NewIcon();
  void NewToolTip();
  void NewStatus(const QString& status);

 private:
  StatusNotifierItem& item_;
  SniPixmaps pixmaps_;
};

// The function-local static makes the three registrations happen once per process, however many
// items are built. They must be done before these types are marshalled.
void RegisterTypes() {
  static const bool registered = [] {
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<SniPixmaps>();
    qDBusRegisterMetaType<SniToolTip>();
    return true;
  }();
  (void)registered;
}

}  // namespace

// On a disconnected bus the constructor stops after registering types. No watcher is watched,
// watcher_present_ stays false, and Show only records the tip.
StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QIcon icon, Handlers handlers)
    : bus_(std::move(bus)), icon_(std::move(icon)), handlers_(std::move(handlers)) {
  RegisterTypes();
  if (!bus_.isConnected()) return;
  watcher_watch_ = new QDBusServiceWatcher(kWatcherService, bus_,
                                           QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher_watch_, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString& old_owner, const QString& new_owner) {
            if (!new_owner.isEmpty()) {
              WatcherAppeared();
            } else if (!old_owner.isEmpty()) {
              WatcherGone();
            }
          });
  // Asked once, of the bus itself, which always answers at once.
  watcher_present_ = bus_.interface()->isServiceRegistered(kWatcherService).value();
}

// Leaving the bus first means the exported object, which refers to this item, is unregistered and
// destroyed before the item goes.
StatusNotifierItem::~StatusNotifierItem() { LeaveBus(); }

void StatusNotifierItem::Show(const QString& tip) {
  // Comparing before assigning means NewToolTip fires only on a real change, and only while an
  // exported object exists to emit it.
  const bool tip_changed = tip != tip_;
  tip_ = tip;
  wanted_ = true;
  if (on_bus_ && tip_changed) {
    // The signal is invoked by name because exported_ is held as a plain QObject; a direct
    // connection emits it at once.
    QMetaObject::invokeMethod(exported_.get(), "NewToolTip", Qt::DirectConnection);
  }
  Sync();
}

void StatusNotifierItem::Hide() {
  wanted_ = false;
  Sync();
}

bool StatusNotifierItem::QtMadeItsOwnItem() {
  // Qt numbers its items from 1, and each look for a tray made one more.
  constexpr int kItemsLooked = 256;
  // Tries instance numbers 1 to 256 under this process id. QDBusConnection(name) refers to an
  // existing named connection, so any connected one means Qt's tray made an item.
  for (int instance = 1; instance <= kItemsLooked; ++instance) {
    const QString name = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(getpid()).arg(instance);
    if (QDBusConnection(name).isConnected()) return true;
  }
  return false;
}

void StatusNotifierItem::Activated() {
  // Queued on this object, so the handler is dropped if the item is destroyed before the timer
  // fires.
  QTimer::singleShot(0, this, [this] {
    if (handlers_.activate) handlers_.activate();
  });
}

void StatusNotifierItem::ContextMenuAsked(QPoint at) {
  QTimer::singleShot(0, this, [this, at] {
    if (handlers_.context_menu) handlers_.context_menu(at);
  });
}

void StatusNotifierItem::WatcherAppeared() {
  // was_present stops watcher_changed from firing again when an owner handover reports a watcher
  // that was already there.
  const bool was_present = watcher_present_;
  watcher_present_ = true;
  // A watcher that restarted knows nothing of the item: it is told again.
  if (on_bus_) RegisterWithWatcher();
  Sync();
  if (!was_present && handlers_.watcher_changed) handlers_.watcher_changed();
}

void StatusNotifierItem::WatcherGone() {
  // Sync then takes the item off the bus, because the wanted-and-present condition no longer
  // holds.
  watcher_present_ = false;
  Sync();
  if (handlers_.watcher_changed) handlers_.watcher_changed();
}

void StatusNotifierItem::Sync() {
  // For example, wanted with no watcher gives false; if on_bus_ is also false nothing happens, and
  // the item waits for WatcherAppeared.
  const bool should_be_on_bus = wanted_ && watcher_present_;
  if (should_be_on_bus == on_bus_) return;
  if (!should_be_on_bus) {
    LeaveBus();
    return;
  }
  exported_ = std::make_unique<ExportedItem>(*this);
  if (!bus_.registerObject(kItemPath, exported_.get(),
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                               QDBusConnection::ExportAllProperties)) {
    // If the object path cannot be registered, the item stays off the bus; the next Show, Hide or
    // watcher event runs Sync again.
    exported_.reset();
    return;
  }
  // The first number is the usual one; a later one only if that name is somehow taken.
  for (int instance = 1; instance <= 4 && !on_bus_; ++instance) {
    // Up to four instance numbers are tried, and the loop stops at the first name the bus grants.
    service_name_ = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(getpid()).arg(instance);
    on_bus_ = bus_.registerService(service_name_);
  }
  if (!on_bus_) {
    // With no name granted, the object path is freed again, so a later attempt can register it.
    bus_.unregisterObject(kItemPath);
    exported_.reset();
    service_name_.clear();
    return;
  }
  RegisterWithWatcher();
}

void StatusNotifierItem::RegisterWithWatcher() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      kWatcherService, kWatcherPath, kWatcherService, QStringLiteral("RegisterStatusNotifierItem"));
  // The watcher is told the service name this item holds.
  call << service_name_;
  // Never waited for: a watcher that is slow to answer holds nothing up.
  bus_.asyncCall(call);
}

void StatusNotifierItem::LeaveBus() {
  // Returns at once when the item was never put on the bus, for example when the destructor runs
  // for an item that was never shown.
  if (!on_bus_) return;
  on_bus_ = false;
  bus_.unregisterService(service_name_);
  bus_.unregisterObject(kItemPath);
  exported_.reset();
}

}  // namespace tocotte

#include "status_notifier_item.moc"
