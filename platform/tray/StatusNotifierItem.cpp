/*
 * Shows the program's icon in a desktop's notification area by publishing an object on the session
 * bus and telling the watcher its service name. StatusNotifierItem keeps the icon, the tip and the
 * menu; the bus object reads them from it when the host asks, and passes the host's clicks back as
 * queued signals. Setters work at any time: while hidden they store the value, while shown they
 * also tell the host to read again. Show publishes the object and the menu before it takes the
 * name and registers, and Hide undoes this beginning with the name.
 */
#include "StatusNotifierItem.h"

#include "DBusMenuExporter.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QImage>
#include <QMenu>
#include <QtEndian>

namespace platform {

// One picture of the icon: width, height and ARGB32 pixels in network byte
// order, (iiay).
struct SniPixmap {
    int width = 0;
    int height = 0;
    // Rows follow each other without padding, four bytes to a pixel, so the length is width *
    // height * 4.
    QByteArray pixels;
};
using SniPixmapList = QList<SniPixmap>;

// The tip: an icon name, pictures, a title and the text under it,
// (sa(iiay)ss).
struct SniToolTip {
    QString iconName;
    SniPixmapList pixmaps;
    QString title;
    QString description;
};

// The fields go out in the order of the signature, and the reading operator has to take them in
// the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const SniPixmap &pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SniPixmap &pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}

// The pictures are a list, so each one is written through the operator for SniPixmap above.
QDBusArgument &operator<<(QDBusArgument &argument, const SniToolTip &tip)
{
    argument.beginStructure();
    argument << tip.iconName << tip.pixmaps << tip.title << tip.description;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SniToolTip &tip)
{
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.description;
    argument.endStructure();
    return argument;
}

} // namespace platform

// These stand outside the namespace because the macro specialises a Qt template and has to be used
// at global scope.
Q_DECLARE_METATYPE(platform::SniPixmap)
Q_DECLARE_METATYPE(platform::SniToolTip)

namespace platform {

namespace {

// The service and the interface share one text but are separate names: the first is whom to call,
// the second what to call on it.
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString WatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
// The watcher is given a service name without a path, so the item has to sit at the path the
// protocol fixes.
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");
// The name icon themes know the program's icon by, when it is installed.
const QString ThemeIconName = QStringLiteral("zelk-alarm");

// Renders the icon in several sizes, so that the host can choose one near its panel's height. An
// icon without pictures gives an empty list.
SniPixmapList pixmapsOf(const QIcon &icon)
{
    SniPixmapList list;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        // ARGB32 holds each pixel as one 32-bit number with plain, not premultiplied, colours; the
        // copying below relies on that layout.
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        // The size is taken from the image and not from the loop, since QIcon may return a smaller
        // picture than was asked for.
        SniPixmap pixmap{image.width(), image.height(), QByteArray()};
        // A 16 by 16 picture takes 16 * 16 * 4 = 1024 bytes. The loop below fills exactly this
        // many, so the size must be set first.
        pixmap.pixels.resize(qsizetype(image.width()) * image.height() * 4);
        auto *out = reinterpret_cast<uint32_t *>(pixmap.pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            // Each row is fetched by itself while the output pointer runs on across rows. A
            // half-transparent red, 0x80FF0000, is stored as the bytes 80 FF 00 00 whatever the
            // machine's byte order.
            const auto *line = reinterpret_cast<const uint32_t *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        list << pixmap;
    }
    return list;
}

} // namespace

// The object on the bus: the item's properties, methods and signals as the
// protocol names them.
class StatusNotifierItemObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(platform::SniPixmapList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ emptyName)
    Q_PROPERTY(platform::SniPixmapList OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ emptyName)
    Q_PROPERTY(platform::SniPixmapList AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ emptyName)
    Q_PROPERTY(platform::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    // The item is also the parent, so it outlives this object and the plain pointer stays valid.
    explicit StatusNotifierItemObject(StatusNotifierItem *item)
        : QObject(item)
        , m_item(item)
    {}

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("zelk-alarm"); }
    QString title() const { return QCoreApplication::applicationName(); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString iconThemePath() const { return QString(); }
    // The name is given just when the current theme has such an icon; an empty one leaves the host
    // to use IconPixmap.
    QString iconName() const { return QIcon::hasThemeIcon(ThemeIconName) ? ThemeIconName : QString(); }
    // Rendered anew at each read, so a host that reads again after NewIcon gets the current icon.
    SniPixmapList iconPixmap() const { return pixmapsOf(m_item->Icon()); }
    // Shared by the overlay and attention properties, which have nothing to show.
    QString emptyName() const { return QString(); }
    SniPixmapList noPixmaps() const { return {}; }
    SniToolTip toolTip() const
    {
        // The tip has text alone; its icon name and its pictures stay empty.
        return SniToolTip{QString(), {}, m_item->ToolTipTitle(), m_item->ToolTipDescription()};
    }
    // The item answers a click itself (it opens the clock window); its menu
    // is for the other button.
    bool itemIsMenu() const { return false; }
    // An object path on D-Bus cannot be empty, so an item without a menu names a path where
    // nothing is published.
    QDBusObjectPath menu() const { return QDBusObjectPath(m_item->Menu() ? MenuPath : QStringLiteral("/NO_DBUSMENU")); }

public slots:
    void Activate(int x, int y)
    {
        Q_UNUSED(x);
        Q_UNUSED(y);
        // After the answer: the host waits for it, and the window shown
        // might run a loop of its own.
        QMetaObject::invokeMethod(m_item, &StatusNotifierItem::activated, Qt::QueuedConnection);
    }
    // Queued for the same reason as Activate; the host's coordinates are not passed on.
    void SecondaryActivate(int x, int y)
    {
        Q_UNUSED(x);
        Q_UNUSED(y);
        QMetaObject::invokeMethod(m_item, &StatusNotifierItem::secondaryActivated, Qt::QueuedConnection);
    }
    // Reaches the program when a host asks the item to show a menu itself instead of drawing the
    // published one.
    void ContextMenu(int x, int y)
    {
        Q_UNUSED(x);
        Q_UNUSED(y);
        QMetaObject::invokeMethod(m_item, &StatusNotifierItem::contextMenuRequested, Qt::QueuedConnection);
    }
    // Does nothing with the wheel, but its presence means that a host's call is answered and not
    // refused as an unknown method.
    void Scroll(int delta, const QString &orientation)
    {
        Q_UNUSED(delta);
        Q_UNUSED(orientation);
    }

signals:
    // Apart from NewStatus these carry no value: they tell the host that a property changed, and
    // it reads the property again.
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString &status);
    void NewMenu();

private:
    StatusNotifierItem *m_item;
};

StatusNotifierItem::StatusNotifierItem(QObject *parent)
    : QObject(parent)
    , m_connection(QDBusConnection::sessionBus())
    , m_object(new StatusNotifierItemObject(this))
    , m_watcher(new QDBusServiceWatcher(WatcherService, m_connection, QDBusServiceWatcher::WatchForRegistration, this))
{
    // The types have to be known to QtDBus before Show puts the object on the bus, or the
    // properties that use them could not be sent.
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<SniPixmapList>();
    qDBusRegisterMetaType<SniToolTip>();
    DBusMenuExporter::RegisterTypes();
    // A watcher that starts (or starts again) does not know the item.
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (m_shown)
            registerWithWatcher();
    });
}

// Hides while the bus object still exists, as the children are deleted after this body has run.
StatusNotifierItem::~StatusNotifierItem()
{
    Hide();
}

// Finds out whether an icon would be seen by anybody. Without a bus or a watcher the answer is no;
// otherwise the watcher is asked, which can hold the caller for up to 2000 ms.
bool StatusNotifierItem::HostPresent()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(WatcherService))
        return false;
    // The state is a property of the watcher, so it is read through the standard Properties
    // interface, with the interface and the property's name as arguments.
    QDBusMessage get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << WatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
    // A watcher that does not say is taken at its word that it watches.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return true;
    // Get wraps its value in a D-Bus variant, so the wrapper has to come off before the value can
    // be read as a bool.
    return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

// Signals on each call while shown, even for the same icon, since QIcon has no comparison to check
// with.
void StatusNotifierItem::SetIcon(const QIcon &icon)
{
    m_icon = icon;
    if (m_shown)
        emit m_object->NewIcon();
}

// An unchanged tip is dropped here, so a caller may set it repeatedly without making the host read
// it again.
void StatusNotifierItem::SetToolTip(const QString &title, const QString &description)
{
    if (title == m_toolTipTitle && description == m_toolTipDescription)
        return;
    m_toolTipTitle = title;
    m_toolTipDescription = description;
    if (m_shown)
        emit m_object->NewToolTip();
}

void StatusNotifierItem::SetMenu(QMenu *menu)
{
    if (menu == m_menu)
        return;
    m_menu = menu;
    // While hidden it is enough to remember the menu, since Show makes the exporter.
    if (!m_shown)
        return;
    // The old exporter has to go before the new one is made: both use MenuPath, and a path that is
    // still taken cannot be registered. A null menu leaves no exporter.
    delete m_menuExporter;
    m_menuExporter = m_menu ? new DBusMenuExporter(m_menu, m_connection, MenuPath, this) : nullptr;
    emit m_object->NewMenu();
}

// Calling it while shown changes nothing. Without a connection or when the path is taken it
// returns with the item still hidden, so a later call can try again.
void StatusNotifierItem::Show()
{
    if (m_shown || !m_connection.isConnected())
        return;
    if (!m_connection.registerObject(ItemPath, m_object,
                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                         QDBusConnection::ExportAllProperties))
        return;
    // The menu is published before the watcher hears of the item, because a host may read it as
    // soon as it learns the name.
    if (m_menu)
        m_menuExporter = new DBusMenuExporter(m_menu, m_connection, MenuPath, this);
    // Counts over all items of the process, so names do not repeat: process 4242 gets "-4242-1" at
    // first and "-4242-2" after a Hide and a Show.
    static int count = 0;
    m_serviceName =
        QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
    m_connection.registerService(m_serviceName);
    m_shown = true;
    registerWithWatcher();
}

// Does nothing when the item is hidden already, so the destructor can call it in either state.
void StatusNotifierItem::Hide()
{
    if (!m_shown)
        return;
    // Cleared first, so that a watcher starting from here on does not get the item registered
    // again.
    m_shown = false;
    // Giving up the name is what tells the watcher the item went.
    m_connection.unregisterService(m_serviceName);
    m_serviceName.clear();
    // The exporter's destructor takes the menu off the bus; the pointer is then cleared, so that a
    // later SetMenu or Hide does not delete it twice.
    delete m_menuExporter;
    m_menuExporter = nullptr;
    m_connection.unregisterObject(ItemPath);
}

// Called by Show and again whenever a watcher appears, so an item shown before there was a watcher
// is registered once one starts.
void StatusNotifierItem::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(WatcherService, WatcherPath, WatcherInterface,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    // Nobody waits for the answer: a watcher that is gone is not an error.
    m_connection.asyncCall(call);
}

} // namespace platform

#include "StatusNotifierItem.moc"
