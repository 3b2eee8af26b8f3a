#pragma once
// The preferences dialog: the one place where the user creates, changes,
// enables, tests and removes alarms and sets the options. It is a view of
// the alarm clock, which owns the alarms and the options and saves every
// change; the dialog holds nothing that outlives it.
//
// Two pages without tabs, switched only by code: the Alarms page (the list
// with its commands, and the options column) and the editor page for one
// alarm. The dialog is made the first time it is opened, and is modal for
// the clock window while it is shown.

#include <QDialog>

class QScrollArea;
class QStackedWidget;

namespace core {
class AlarmClock;
} // namespace core

namespace forms {

class TAlarmDetailPage;
class TAlarmsPage;

class TSettings : public QDialog {
    Q_OBJECT
public:
    // The dialog's size as designed; a style whose controls need more room
    // makes it wider.
    static constexpr int DesignWidth = 427;
    static constexpr int DesignHeight = 470; // the editor with its row of how the sound plays

    explicit TSettings(core::AlarmClock &clock, QWidget *parent = nullptr);
    ~TSettings() override;

    // Handlers, named after their event.
    void FormShow();
    // Fits the dialog into this room on the screen (each showing fits it
    // into its screen's).
    void FitInto(const QRect &room);
    // Opens the editor page on an alarm of the clock's list.
    void aEditExecute(uint64_t alarmId);

    QStackedWidget *PageControl1;
    TAlarmsPage *TS_Alarms;
    TAlarmDetailPage *TS_AlarmDetail;

signals:
    // A window manager minimised the dialog: the program goes with it, so
    // that restoring the clock window brings the dialog back (the clock
    // window would otherwise stand there, held by a modal dialog out of sight).
    void minimized();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void backToList();
    void fitToScreen();

    core::AlarmClock &m_clock;
    // Made only where the screen is too small for the dialog.
    QScrollArea *m_scroll = nullptr;
};

} // namespace forms
