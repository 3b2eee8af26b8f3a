#pragma once
// The desktop's notification area for the tray icon component, through
// QSystemTrayIcon. The icon's activations arrive as the shell's mouse
// events: a click as a left-button release, a double click as a left double
// click, a context request as a right-button release. The taskbar button is
// the given window's own, so hiding the button hides that window.

#include "TqzTrayShell.h"

#include <QObject>
#include <QPointer>

class QSystemTrayIcon;
class QWidget;

namespace platform {

class SystemTrayShell : public QObject, public qz::TqzTrayShell {
    Q_OBJECT
public:
    explicit SystemTrayShell(QWidget *applicationWindow);
    ~SystemTrayShell() override;

    bool NotifyIcon(int message, const qz::TrayIconData &data) override;
    bool IsAvailable() const override;
    void ShowTaskbarButton(bool show) override;
    QPoint CursorPos() const override;
    void SetForegroundWindow() override;
    void ProcessMessages() override;
    QString ApplicationTitle() const override;
    void SetMessageHandler(MessageHandler handler) override;

private:
    QSystemTrayIcon *m_icon;
    QPointer<QWidget> m_window;
    MessageHandler m_handler;
};

} // namespace platform
