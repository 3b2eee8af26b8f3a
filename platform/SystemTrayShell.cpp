/*
 * Turns Win32-style tray calls into operations on one QSystemTrayIcon and the application window,
 * and passes clicks on the icon back as mouse message codes to the handler set last.
 */
#include "SystemTrayShell.h"

#include "ApplicationTitle.h"

#include <QApplication>
#include <QCursor>
#include <QSystemTrayIcon>
#include <QWidget>

namespace platform {

SystemTrayShell::SystemTrayShell(QWidget *applicationWindow)
    : m_icon(new QSystemTrayIcon(this))
    , m_window(applicationWindow)
{
    m_icon->setObjectName("TrayIcon");
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        int mouseEvent = 0;
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            mouseEvent = qz::WM_LBUTTONUP;
            break;
        case QSystemTrayIcon::DoubleClick:
            mouseEvent = qz::WM_LBUTTONDBLCLK;
            break;
        case QSystemTrayIcon::Context:
            mouseEvent = qz::WM_RBUTTONUP;
            break;
        default:
            return;
        }
        // The handler is looked up at each click, so clicks before one is set are dropped.
        if (m_handler)
            m_handler(qz::TrayCallbackMessage, mouseEvent);
    });
}

SystemTrayShell::~SystemTrayShell() = default;

bool SystemTrayShell::NotifyIcon(int message, const qz::TrayIconData &data)
{
    switch (message) {
    case qz::NIM_ADD:
    case qz::NIM_MODIFY:
        m_icon->setIcon(data.icon);
        m_icon->setToolTip(data.tip);
        // Only an add shows the icon: a modify after a delete updates it but leaves it hidden.
        if (message == qz::NIM_ADD)
            m_icon->show();
        // False means no tray now, yet the icon keeps its new content.
        return QSystemTrayIcon::isSystemTrayAvailable();
    case qz::NIM_DELETE:
        m_icon->hide();
        return true;
    default:
        return false;
    }
}

bool SystemTrayShell::IsAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayShell::ShowTaskbarButton(bool show)
{
    // Hiding the button hides the whole window with it.
    if (m_window && m_window->isVisible() != show)
        m_window->setVisible(show);
}

QPoint SystemTrayShell::CursorPos() const
{
    return QCursor::pos();
}

void SystemTrayShell::SetForegroundWindow()
{
    // A hidden window stays hidden, so ShowTaskbarButton(true) has to come first.
    if (m_window && m_window->isVisible())
        m_window->activateWindow();
}

void SystemTrayShell::ProcessMessages()
{
    // Tray clicks may run the handler before this returns.
    QApplication::processEvents();
}

QString SystemTrayShell::ApplicationTitle() const
{
    // Unqualified, the name would find this method and recurse.
    return platform::ApplicationTitle();
}

void SystemTrayShell::SetMessageHandler(MessageHandler handler)
{
    m_handler = std::move(handler);
}

} // namespace platform
