/*
 * Stands in for the desktop side of the tray component. What the component asks for goes into
 * State::requests in call order, and what it reads back (availability, cursor, title) comes from
 * the same State. The test holds State through its own shared_ptr, so it can change the answers
 * midway and still read the requests after the component has destroyed the shell.
 */
#pragma once
// A tray shell for tests: it records every request as a line of text and
// lets the test play the desktop (whether a notification area exists, where
// the cursor is, the events at the icon).

#include "TqzTrayShell.h"

#include <QStringList>

#include <memory>

class RecordingTrayShell : public qz::TqzTrayShell {
public:
    struct State {
        QStringList requests;
        bool available = true;
        QPoint cursor;
        QString title = QStringLiteral("Zelk Alarm");
        EventHandler handler;
        std::function<void()> onProcessMessages;
    };

    explicit RecordingTrayShell(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool NotifyIcon(qz::IconChange change, const qz::TrayIconData &data) override
    {
        // Indexed by the enum's numeric value, so the order here must follow the order of
        // IconChange.
        static const char *const names[] = {"add", "modify", "delete"};
        QString line = QString::fromLatin1(names[static_cast<int>(change)]);
        // A null icon adds no suffix: tip "Tea" gives modify "Tea", or modify "Tea" icon with a
        // picture. A delete is recorded bare, without its data.
        if (change != qz::IconChange::Delete)
            line += QStringLiteral(" \"%1\"%2").arg(data.tip, data.icon.isNull() ? QString() : QStringLiteral(" icon"));
        m_state->requests << line;
        // The request is recorded even when it is refused.
        return m_state->available;
    }
    bool IsAvailable() const override { return m_state->available; }
    void ShowTaskbarButton(bool show) override
    {
        m_state->requests << (show ? QStringLiteral("taskbar show") : QStringLiteral("taskbar hide"));
    }
    QPoint CursorPos() const override { return m_state->cursor; }
    void SetForegroundWindow() override { m_state->requests << QStringLiteral("foreground"); }
    void ProcessMessages() override
    {
        m_state->requests << QStringLiteral("process messages");
        // Runs after the line is recorded, so a test can change State in the middle of a component
        // call.
        if (m_state->onProcessMessages)
            m_state->onProcessMessages();
    }
    QString ApplicationTitle() const override { return m_state->title; }
    void SetEventHandler(EventHandler handler) override { m_state->handler = std::move(handler); }
    void SetMenu(QMenu *menu) override
    {
        m_state->requests << (menu ? QStringLiteral("menu") : QStringLiteral("no menu"));
    }

private:
    std::shared_ptr<State> m_state;
};
