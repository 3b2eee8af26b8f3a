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
    QList<int> mouseEvents;
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        mouseEvents << qz::WM_LBUTTONUP;
        if (ServedOverStatusNotifier())
            mouseEvents << qz::WM_LBUTTONDBLCLK;
        break;
    case QSystemTrayIcon::DoubleClick:
        mouseEvents << qz::WM_LBUTTONDBLCLK;
        break;
    case QSystemTrayIcon::Context:
        mouseEvents << qz::WM_RBUTTONUP;
        break;
    default:
        return;
    }
    deliver(mouseEvents);
}

void SystemTrayShell::deliver(const QList<int> &mouseEvents)
{
    // A handler may end the component, and this shell with it.
    const QPointer<SystemTrayShell> alive(this);
    for (int mouseEvent : mouseEvents) {
        if (!alive || !m_handler)
            return;
        m_handler(qz::TrayCallbackMessage, mouseEvent);
    }
}

void SystemTrayShell::showItem(const qz::TrayIconData &data)
{
    if (!m_item) {
        m_item = new StatusNotifierItem(this);
        connect(m_item, &StatusNotifierItem::activated, this, [this] {
            deliver({qz::WM_LBUTTONUP, qz::WM_LBUTTONDBLCLK});
        });
        connect(m_item, &StatusNotifierItem::contextMenuRequested, this, [this] { deliver({qz::WM_RBUTTONUP}); });
    }
    m_item->SetIcon(data.icon);
    // The tip's first line is the title; the rest is the text under it.
    const qsizetype lineEnd = data.tip.indexOf(u'\n');
    m_item->SetToolTip(data.tip.left(lineEnd), lineEnd < 0 ? QString() : data.tip.mid(lineEnd + 1));
    m_item->SetMenu(m_menu);
    m_item->Show();
}

bool SystemTrayShell::NotifyIcon(int message, const qz::TrayIconData &data)
{
    switch (message) {
    case qz::NIM_ADD:
        m_overItem = StatusNotifierItem::HostPresent();
        [[fallthrough]];
    case qz::NIM_MODIFY:
        if (m_overItem) {
            showItem(data);
            return m_item->Shown();
        }
        m_icon->setIcon(data.icon);
        m_icon->setToolTip(data.tip);
        if (message == qz::NIM_ADD)
            m_icon->show();
        return QSystemTrayIcon::isSystemTrayAvailable();
    case qz::NIM_DELETE:
        if (m_item)
            m_item->Hide();
        m_overItem = false;
        m_icon->hide();
        return true;
    default:
        return false;
    }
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

void SystemTrayShell::SetMessageHandler(MessageHandler handler)
{
    m_handler = std::move(handler);
}

void SystemTrayShell::SetMenu(QMenu *menu)
{
    m_menu = menu;
    if (m_item)
        m_item->SetMenu(menu);
}

} // namespace platform
