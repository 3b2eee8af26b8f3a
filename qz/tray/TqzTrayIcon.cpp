#include "TqzTrayIcon.h"

namespace qz {

namespace {

// The shell's record holds 64 characters with the terminating zero.
constexpr int MaxTipLength = 63;

QString fitTip(const QString &text)
{
    if (text.size() <= MaxTipLength)
        return text;
    // Never cut between the two halves of a character outside the BMP.
    int length = MaxTipLength;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

TqzTrayIcon::TqzTrayIcon(std::unique_ptr<TqzTrayShell> shell, QObject *owner)
    : QObject(owner)
    , m_shell(std::move(shell))
{
    m_shell->SetMessageHandler([this](int message, int mouseEvent) { HandleTrayMessage(message, mouseEvent); });
}

TqzTrayIcon::~TqzTrayIcon()
{
    SetVisible(false);
    m_shell->SetMessageHandler(nullptr);
}

void TqzTrayIcon::SetIcon(const QIcon &icon)
{
    if (&icon == &m_icon)
        return;
    m_icon = icon;
    UpdateTrayIcon();
}

void TqzTrayIcon::SetHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    UpdateTrayIcon();
}

void TqzTrayIcon::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    UpdateTrayIcon();
}

void TqzTrayIcon::SetPopUpMenu(QMenu *menu)
{
    m_popUpMenu = menu;
    m_shell->SetMenu(menu);
}

void TqzTrayIcon::SetShowDesigning(bool show)
{
    if (show == m_showDesigning)
        return;
    m_showDesigning = show;
    UpdateTrayIcon();
}

void TqzTrayIcon::SetShowOnTaskbar(bool show)
{
    if (show == m_showOnTaskbar)
        return;
    m_showOnTaskbar = show;
    if (!m_designing)
        m_shell->ShowTaskbarButton(show);
}

void TqzTrayIcon::FillIconData()
{
    m_iconData.icon = m_icon;
    m_iconData.tip = fitTip(m_hint.isEmpty() ? m_shell->ApplicationTitle() : m_hint);
}

void TqzTrayIcon::UpdateTrayIcon()
{
    const bool show = m_visible && (m_showDesigning || !m_designing);
    FillIconData();
    if (show && !m_added) {
        m_shell->NotifyIcon(NIM_ADD, m_iconData);
        m_added = true;
    } else if (show) {
        m_shell->NotifyIcon(NIM_MODIFY, m_iconData);
    } else {
        // Sent even when the icon was never added.
        m_shell->NotifyIcon(NIM_DELETE, m_iconData);
        m_added = false;
    }
}

void TqzTrayIcon::HandleTrayMessage(int message, int mouseEvent)
{
    if (message != TrayCallbackMessage)
        return;
    switch (mouseEvent) {
    case WM_LBUTTONUP:
        emit OnClick(this);
        break;
    case WM_LBUTTONDBLCLK:
        emit OnDblClick(this);
        break;
    case WM_RBUTTONUP:
        ShowPopupMenu();
        break;
    default:
        break;
    }
}

void TqzTrayIcon::ShowPopupMenu()
{
    if (!m_popUpMenu)
        return;
    // Where the button was released, not where the cursor is once the
    // pending events have run.
    const QPoint at = m_shell->CursorPos();
    m_shell->SetForegroundWindow();
    m_shell->ProcessMessages();
    if (m_popUpMenu)
        m_popUpMenu->popup(at);
}

} // namespace qz
