#pragma once
// One icon in the notification area, with a tip, click and double-click
// events and a menu on the right button, and a switch for the application's
// taskbar button.
//
// The icon is in the notification area exactly while Visible is on: the
// first update that shows it adds it, later updates modify it in place, and
// hiding deletes it. The tip is the hint, or the application's title when
// there is no hint, taken anew at every update and cut to the 63 characters
// the shell's record holds. The component never checks the shell's answers:
// an icon it asked to add counts as added until it asks to delete it.

#include "TqzTrayShell.h"

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <memory>

namespace qz {

class TqzTrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TqzTrayIcon(std::unique_ptr<TqzTrayShell> shell, QObject *owner = nullptr);
    ~TqzTrayIcon() override;

    const QIcon &Icon() const { return m_icon; }
    // Copies the picture and updates the icon, even when the picture is the
    // same; giving the component its own icon object does nothing.
    void SetIcon(const QIcon &icon);
    const QString &Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    QMenu *PopUpMenu() const { return m_popUpMenu; }
    // Not owned; the reference clears itself when the menu is destroyed.
    // The shell learns of it too.
    void SetPopUpMenu(QMenu *menu);
    bool ShowDesigning() const { return m_showDesigning; }
    void SetShowDesigning(bool show);
    bool ShowOnTaskbar() const { return m_showOnTaskbar; }
    void SetShowOnTaskbar(bool show);

    // Whether the component is open in a designer rather than running; then
    // it shows its icon only with ShowDesigning and leaves the taskbar alone.
    bool Designing() const { return m_designing; }
    void SetDesigning(bool designing) { m_designing = designing; }

    bool Added() const { return m_added; }
    // The record of the latest shell request.
    const TrayIconData &IconData() const { return m_iconData; }
    TqzTrayShell &Shell() const { return *m_shell; }

    void UpdateTrayIcon();
    void HandleTrayEvent(TrayEvent event);

signals:
    void OnClick(qz::TqzTrayIcon *sender);
    void OnDblClick(qz::TqzTrayIcon *sender);

private:
    void FillIconData();
    void ShowPopupMenu();

    std::unique_ptr<TqzTrayShell> m_shell;
    TrayIconData m_iconData;
    bool m_added = false;
    QIcon m_icon;
    QString m_hint;
    bool m_visible = false;
    bool m_showDesigning = true;
    bool m_showOnTaskbar = true;
    bool m_designing = false;
    QPointer<QMenu> m_popUpMenu;
};

} // namespace qz
