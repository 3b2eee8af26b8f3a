/*
 * Turns property changes into requests to the desktop shell, and the shell's events into signals
 * or a popup menu. The setters for picture, hint, visibility and design-time display store their
 * value, then call UpdateTrayIcon(), which refills the one shared record and picks the request.
 * Events come back through a handler that captures this, so it is installed at construction and
 * cleared at destruction.
 */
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
    // A high surrogate at index 62 has its partner at 63, just past the cut, so the tip ends at 62
    // units instead.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

TqzTrayIcon::TqzTrayIcon(std::unique_ptr<TqzTrayShell> shell, QObject *owner)
    : QObject(owner)
    , m_shell(std::move(shell))
{
    m_shell->SetEventHandler([this](TrayEvent event) { HandleTrayEvent(event); });
}

TqzTrayIcon::~TqzTrayIcon()
{
    // Sends the delete request only if Visible is still on; m_shell outlives this body, so both
    // calls reach it.
    SetVisible(false);
    m_shell->SetEventHandler(nullptr);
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
    // In a designer the value is only stored.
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
    // m_added separates the first showing from later ones: SetVisible(true) adds, a new hint then
    // modifies, and showing again after a delete adds anew.
    if (show && !m_added) {
        m_shell->NotifyIcon(IconChange::Add, m_iconData);
        m_added = true;
    } else if (show) {
        m_shell->NotifyIcon(IconChange::Modify, m_iconData);
    } else {
        // Sent even when the icon was never added.
        m_shell->NotifyIcon(IconChange::Delete, m_iconData);
        m_added = false;
    }
}

void TqzTrayIcon::HandleTrayEvent(TrayEvent event)
{
    switch (event) {
    case TrayEvent::Click:
        emit OnClick(this);
        break;
    case TrayEvent::Activate:
        emit OnDblClick(this);
        break;
    case TrayEvent::ContextMenu:
        ShowPopupMenu();
        break;
    case TrayEvent::SecondaryActivate:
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
    // Tested again because the events just run may have destroyed the menu, which nulls the
    // QPointer.
    if (m_popUpMenu)
        m_popUpMenu->popup(at);
}

} // namespace qz
