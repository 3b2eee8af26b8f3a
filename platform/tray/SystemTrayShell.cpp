/*
 * Passes the tray component's requests to the desktop and the desktop's clicks back to the
 * component. NotifyIcon chooses at Add between a StatusNotifierItem, filled by showItem, and the
 * QSystemTrayIcon; m_overItem keeps that choice for each Modify until Delete clears it. Clicks
 * from both icons are turned into TrayEvents and meet in deliver, which hands them in order to the
 * handler given to SetEventHandler. The window is held through a QPointer, so the calls on it do
 * nothing once it is gone.
 */
#include "SystemTrayShell.h"

#include "ApplicationTitle.h"
#include "StatusNotifierItem.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace platform {

SystemTrayShell::SystemTrayShell(QWidget *applicationWindow)
    : m_icon(new QSystemTrayIcon(this))
    , m_window(applicationWindow)
{
    m_icon->setObjectName("TrayIcon");
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
}

SystemTrayShell::~SystemTrayShell() = default;

bool SystemTrayShell::ServedOverStatusNotifier() const
{
    return m_icon->geometry().isEmpty();
}

void SystemTrayShell::activated(int reason)
{
    using qz::TrayEvent;
    QList<TrayEvent> events;
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        events << TrayEvent::Click;
        if (ServedOverStatusNotifier())
            events << TrayEvent::Activate;
        break;
    case QSystemTrayIcon::DoubleClick:
        events << TrayEvent::Activate;
        break;
    case QSystemTrayIcon::Context:
        events << TrayEvent::ContextMenu;
        break;
    case QSystemTrayIcon::MiddleClick:
        events << TrayEvent::SecondaryActivate;
        break;
    default:
        return;
    }
    deliver(events);
}

void SystemTrayShell::deliver(const QList<qz::TrayEvent> &events)
{
    // A handler may end the component, and this shell with it.
    const QPointer<SystemTrayShell> alive(this);
    // The list belongs to the caller's frame, so it outlasts a shell deleted by the handler. With
    // Click and Activate queued, a shell ended by the Click delivers no Activate.
    for (qz::TrayEvent event : events) {
        if (!alive || !m_handler)
            return;
        m_handler(event);
    }
}

void SystemTrayShell::showItem(const qz::TrayIconData &data)
{
    // The item is made once and kept through Hide for the next Add. Connecting only here keeps one
    // click from being delivered twice.
    if (!m_item) {
        m_item = new StatusNotifierItem(this);
        using qz::TrayEvent;
        connect(m_item, &StatusNotifierItem::activated, this, [this] {
            deliver({TrayEvent::Click, TrayEvent::Activate});
        });
        connect(m_item, &StatusNotifierItem::secondaryActivated, this,
                [this] { deliver({TrayEvent::SecondaryActivate}); });
        connect(m_item, &StatusNotifierItem::contextMenuRequested, this, [this] { deliver({TrayEvent::ContextMenu}); });
    }
    m_item->SetIcon(data.icon);
    // The tip's first line is the title; the rest is the text under it.
    const qsizetype lineEnd = data.tip.indexOf(u'\n');
    // "Alarms\nNext 07:30" has its break at 6, giving the title "Alarms" and the text "Next
    // 07:30". Without a break lineEnd is -1, for which left() returns the whole tip.
    m_item->SetToolTip(data.tip.left(lineEnd), lineEnd < 0 ? QString() : data.tip.mid(lineEnd + 1));
    m_item->SetMenu(m_menu);
    m_item->Show();
}

bool SystemTrayShell::NotifyIcon(qz::IconChange change, const qz::TrayIconData &data)
{
    switch (change) {
    case qz::IconChange::Add:
        // The host is looked for only at Add, so one that comes or goes later does not move an
        // icon already shown.
        m_overItem = StatusNotifierItem::HostPresent();
        [[fallthrough]];
    case qz::IconChange::Modify:
        if (m_overItem) {
            showItem(data);
            return m_item->Shown();
        }
        m_icon->setIcon(data.icon);
        m_icon->setToolTip(data.tip);
        if (change == qz::IconChange::Add)
            m_icon->show();
        return QSystemTrayIcon::isSystemTrayAvailable();
    case qz::IconChange::Delete:
        if (m_item)
            m_item->Hide();
        m_overItem = false;
        m_icon->hide();
        return true;
    }
    return false;
}

bool SystemTrayShell::IsAvailable() const
{
    return StatusNotifierItem::HostPresent() || QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayShell::ShowTaskbarButton(bool show)
{
    if (m_window && m_window->isVisible() != show)
        m_window->setVisible(show);
}

QPoint SystemTrayShell::CursorPos() const
{
    return QCursor::pos();
}

void SystemTrayShell::SetForegroundWindow()
{
    if (m_window && m_window->isVisible())
        m_window->activateWindow();
}

void SystemTrayShell::ProcessMessages()
{
    QApplication::processEvents();
}

QString SystemTrayShell::ApplicationTitle() const
{
    return platform::ApplicationTitle();
}

void SystemTrayShell::SetEventHandler(EventHandler handler)
{
    m_handler = std::move(handler);
}

void SystemTrayShell::SetMenu(QMenu *menu)
{
    m_menu = menu;
    // Before the first showItem there is no item yet; the menu waits in m_menu and is handed over
    // there.
    if (m_item)
        m_item->SetMenu(menu);
}

} // namespace platform
