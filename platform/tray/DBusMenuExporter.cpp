/*
 * Serves a QMenu tree to a D-Bus host: actions become numbered items, and the host's calls become
 * signals and triggers on Qt's own objects. Numbers are handed out as Layout walks the tree, so a
 * host has to read the layout before it can name an item in another call. Two tables, action to id
 * and id to action, are shared by those calls; id 0 is the menu itself. Changes come in through an
 * event filter, raise the revision at once and are announced later by one queued signal.
 */
#include "DBusMenuExporter.h"

#include <QAction>
#include <QActionGroup>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaObject>

#include <functional>

namespace platform {

// Children travel as an array of variants, because a D-Bus signature cannot describe a structure
// that contains itself. Wrapping a child brings the writing back to this operator, until an item
// has no children left.
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayout &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    // The element type is given up front, so an item without children still yields a typed, empty
    // array.
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayout &child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayout &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    // Old children go first, or reading into an item that was used before would add to its list.
    item.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // The cast unwraps the variant and comes back to this operator for the child's own
        // children.
        item.children << qdbus_cast<DBusMenuLayout>(child.variant());
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

// qDBusRegisterMetaType needs a writing and a reading operator for each type, and the two have to
// agree on the order of the fields.
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &keys)
{
    argument.beginStructure();
    argument << keys.id << keys.keys;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &keys)
{
    argument.beginStructure();
    argument >> keys.id >> keys.keys;
    argument.endStructure();
    return argument;
}

// The order of the fields is the order on the wire; a change here has to be made in the reading
// operator below as well.
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

namespace {

// Qt marks a mnemonic with "&" ("&&" for the character itself); the
// protocol with "_" ("__" for the character itself).
QString protocolLabel(const QString &text)
{
    QString label;
    // Leaves room for two extra characters, as doubled underscores need them; a longer result
    // simply grows the string.
    label.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'&') {
            // The second "&" of a pair is skipped, so that it is not taken for a mnemonic: "A &&
            // &B" becomes "A & _B".
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                label += u'&';
                ++i;
            } else if (i + 1 < text.size()) {
                // A lone "&" at the very end has nothing to mark, meets neither condition and is
                // dropped.
                label += u'_';
            }
        } else if (c == u'_') {
            label += QStringLiteral("__");
        } else {
            label += c;
        }
    }
    return label;
}

// Keeps the named properties. An empty list of names means no filter at all, not an empty answer.
QVariantMap filtered(QVariantMap properties, const QStringList &names)
{
    if (names.isEmpty())
        return properties;
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
    for (auto it = properties.begin(); it != properties.end();)
        it = names.contains(it.key()) ? std::next(it) : properties.erase(it);
    return properties;
}

} // namespace

// The static is initialised once per process, so further exporters cost nothing here. The
// constructor calls this before it registers its object, so that the types are known when the
// first call arrives.
void DBusMenuExporter::RegisterTypes()
{
    static const bool registered = [] {
        // QtDBus finds a slot's or a signal's D-Bus types by the names the
        // declarations spell, and a list's alias is not one of them unless
        // it is named here: without it EventGroup and ItemsPropertiesUpdated
        // are left off the bus, and a host that clicks only through
        // EventGroup gets nothing to call.
        qRegisterMetaType<DBusMenuItemList>("platform::DBusMenuItemList");
        qRegisterMetaType<DBusMenuItemKeysList>("platform::DBusMenuItemKeysList");
        qRegisterMetaType<DBusMenuEventList>("platform::DBusMenuEventList");
        qDBusRegisterMetaType<DBusMenuLayout>();
        qDBusRegisterMetaType<DBusMenuItem>();
        qDBusRegisterMetaType<DBusMenuItemList>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<DBusMenuItemKeysList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        qDBusRegisterMetaType<QList<int>>();
        return true;
    }();
    Q_UNUSED(registered);
}

DBusMenuExporter::DBusMenuExporter(QMenu *menu, const QDBusConnection &connection, const QString &path, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_connection(connection)
    , m_path(path)
{
    RegisterTypes();
    if (m_menu)
        m_menu->installEventFilter(this);
    // Stays false without a connection or when registerObject fails, for example because the path
    // is taken. The exporter then still works for direct calls.
    m_published = m_connection.isConnected() &&
                  m_connection.registerObject(m_path, this,
                                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                                  QDBusConnection::ExportAllProperties);
}

// Unregisters just what this object registered; otherwise an exporter that failed to get its path
// would remove the object that holds it.
DBusMenuExporter::~DBusMenuExporter()
{
    if (m_published)
        m_connection.unregisterObject(m_path);
}

QString DBusMenuExporter::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

// Gives an action its id on first sight and the same id afterwards, so that ids the host remembers
// stay valid across layouts.
int DBusMenuExporter::idOf(QAction *action)
{
    auto it = m_ids.constFind(action);
    if (it != m_ids.constEnd())
        return *it;
    // The counter starts at 0 and is raised first, so the first action gets 1 and 0 stays free for
    // the root. Numbers of destroyed actions are not given out again.
    const int id = ++m_lastId;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    // A submenu is watched like the menu itself.
    if (QMenu *submenu = action->menu())
        submenu->installEventFilter(this);
    // Without this, a new action created at the same address would inherit the old one's id. The
    // pointer serves as a key here and is not followed, since the action is already being
    // destroyed.
    connect(action, &QObject::destroyed, this, [this, action, id] {
        m_ids.remove(action);
        m_actions.remove(id);
    });
    return id;
}

// Null for the root, for an unknown id and for an action that is gone.
QAction *DBusMenuExporter::ActionOf(int id) const
{
    return m_actions.value(id);
}

// The menu under an item: the published one for 0, the submenu of an action, or null for a plain
// item or an unknown id.
QMenu *DBusMenuExporter::menuOf(int id) const
{
    if (id == 0)
        return m_menu;
    const QAction *action = ActionOf(id);
    return action ? action->menu() : nullptr;
}

// Builds the whole set first and filters it last. An unknown id gives an empty map, which looks
// the same as an item with nothing to report, so callers that must tell them apart check ActionOf
// themselves.
QVariantMap DBusMenuExporter::propertiesOf(int id, const QStringList &names) const
{
    QVariantMap properties;
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        return filtered(properties, names);
    }
    const QAction *action = ActionOf(id);
    if (!action)
        return properties;
    // Only what differs from the protocol's defaults is sent.
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        properties.insert(QStringLiteral("label"), protocolLabel(action->text()));
        if (action->isCheckable()) {
            // A checkable action is a radio button when its group lets one action at a time be
            // checked; one without a group is a check mark.
            const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
            properties.insert(QStringLiteral("toggle-type"),
                              radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
        if (action->menu())
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    // Qt counts a hidden action as disabled too; the host needs only the one.
    if (!action->isVisible())
        properties.insert(QStringLiteral("visible"), false);
    else if (!action->isEnabled())
        properties.insert(QStringLiteral("enabled"), false);
    return filtered(properties, names);
}

// Walks the tree from the given item down. Depth 0 stops at the item, 1 adds its children, and a
// negative depth goes to the bottom. With 2, the children are asked with 1 and the grandchildren
// with 0. An unknown parent comes back with its id and nothing else.
DBusMenuLayout DBusMenuExporter::Layout(int parentId, int depth)
{
    DBusMenuLayout layout;
    layout.id = parentId;
    layout.properties = propertiesOf(parentId, {});
    const QMenu *menu = menuOf(parentId);
    if (!menu || depth == 0)
        return layout;
    // Asking idOf here is what makes the children known, and what puts the event filter on their
    // submenus.
    for (QAction *action : menu->actions())
        layout.children << Layout(idOf(action), depth < 0 ? -1 : depth - 1);
    return layout;
}

// Answers two values: the returned revision comes first on the bus and the layout, filled through
// the reference, second. The names are applied to the finished tree.
uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayout &layout)
{
    layout = Layout(parentId, recursionDepth);
    if (!propertyNames.isEmpty()) {
        // Held in a std::function, because a plain lambda could not call itself by name for the
        // children.
        const std::function<void(DBusMenuLayout &)> keep = [&](DBusMenuLayout &item) {
            item.properties = filtered(item.properties, propertyNames);
            for (DBusMenuLayout &child : item.children)
                keep(child);
        };
        keep(layout);
    }
    return m_revision;
}

// Ids without a living action are left out, so the answer can be shorter than the question.
DBusMenuItemList DBusMenuExporter::GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames)
{
    DBusMenuItemList items;
    for (int id : ids)
        if (id == 0 || ActionOf(id))
            items << DBusMenuItem{id, propertiesOf(id, propertyNames)};
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    return QDBusVariant(propertiesOf(id, {name}).value(name));
}

// Carries out an event for both Event and EventGroup. The result says whether the item exists, not
// whether something happened: a click on a disabled item or an event of another kind still gives
// true.
bool DBusMenuExporter::handleEvent(int id, const QString &eventId)
{
    if (id != 0 && !ActionOf(id))
        return false;
    if (eventId == QLatin1String("clicked")) {
        // Null for the root, so a click on id 0 does nothing.
        QAction *action = ActionOf(id);
        // After the answer: the command may open a window, or end the
        // program, and the host is waiting.
        if (action && action->isEnabled() && action->isVisible() && !action->isSeparator() && !action->menu())
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    } else if (eventId == QLatin1String("opened")) {
        if (QMenu *menu = menuOf(id))
            emit menu->aboutToShow();
    } else if (eventId == QLatin1String("closed")) {
        if (QMenu *menu = menuOf(id))
            emit menu->aboutToHide();
    }
    return true;
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp)
{
    Q_UNUSED(data);
    Q_UNUSED(timestamp);
    handleEvent(id, eventId);
}

// Runs the events in order and goes on past missing items. With three events of which two name
// missing items, those two ids are returned; with all three missing, a caller on the bus gets an
// error.
QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList &events)
{
    QList<int> idErrors;
    for (const DBusMenuEvent &event : events)
        if (!handleEvent(event.id, event.eventId))
            idErrors << event.id;
    // The error takes the place of the normal answer. A direct call has no message to reply to,
    // hence the check.
    if (calledFromDBus() && !events.isEmpty() && idErrors.size() == events.size())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("None of the menu's items is there"));
    return idErrors;
}

// Tells the host whether to read the layout again before it shows the menu.
bool DBusMenuExporter::AboutToShow(int id)
{
    QMenu *menu = menuOf(id);
    if (!menu)
        return false;
    // The menu brings its items up to date as it would before popping up.
    const uint before = m_revision;
    // Handlers connected directly run inside this emit, and their edits reach changed() through
    // the event filter before it returns. Two captions changed at revision 5 give 7, so the answer
    // is true.
    emit menu->aboutToShow();
    return m_revision != before;
}

// An id with no menu under it, whether unknown or a plain item, goes to idErrors; the others are
// opened one by one.
QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    QList<int> updatesNeeded;
    for (int id : ids) {
        if (!menuOf(id))
            idErrors << id;
        else if (AboutToShow(id))
            updatesNeeded << id;
    }
    return updatesNeeded;
}

// Watches the menu and the submenus seen so far. It passes the event on to the base class, so the
// menu still handles it.
bool DBusMenuExporter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DBusMenuExporter::changed()
{
    // Raised at once and not in the queued call, because AboutToShow compares the number right
    // after its emit.
    ++m_revision;
    // One signal for a burst of changes (a menu that updates several items
    // as it opens).
    if (m_updatePending)
        return;
    m_updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the emit, so that a change made by a listener queues a new signal.
            // The revision is read here and not at queueing time, so a burst from 5 to 8 is
            // announced once, as 8. Parent 0 asks for the whole tree.
            m_updatePending = false;
            emit LayoutUpdated(m_revision, 0);
        },
        Qt::QueuedConnection);
}

} // namespace platform
