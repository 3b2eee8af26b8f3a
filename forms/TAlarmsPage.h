#pragma once
// The preferences dialog's Alarms page: the list of the alarm clock's alarms
// (a checked one is enabled), the four commands Add, Edit, Remove and Test,
// the next time of the selected alarm, and the options column beside them.
// Add and Edit hand the alarm to the editor page through editRequested; the
// other commands go straight to the clock.
//
// Where each control stands is in TAlarmsPage_Layout.cpp.

#include <QWidget>

#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QListView;
class QToolBar;

namespace core {
class AlarmClock;
} // namespace core

namespace forms {

class TAlarmListModel;
class TOptionsColumn;

class TAlarmsPage : public QWidget {
    Q_OBJECT
public:
    // Where the page's controls end on the right, as designed.
    static constexpr int DesignWidth = 417;

    TAlarmsPage(core::AlarmClock &clock, QWidget *parent);

    // Makes the page's controls end this far right: the list is wider.
    void SetWidth(int width);

    // The selected item's index, or -1.
    int SelectedIndex() const;
    // Selects an item by code (-1 clears); lbAlarmsClick does not run.
    void SetSelectedIndex(int index);
    // The selected alarm's id in the clock's list, or 0.
    uint64_t SelectedId() const;
    // Back from the editor: the alarm edited is selected, or, when it was a
    // new alarm that was dropped, the one selected before Add.
    void ShowAfterEdit(uint64_t editedId);

    // Handlers, named after their control and event.
    void aAddExecute();
    void aEditExecute();
    void aRemoveExecute();
    void aTestExecute();
    void lbAlarmsClick();
    // LB_NextAt describes the selected alarm, or is blank without one.
    void UpdateNextAt();

    QGroupBox *GroupBox3;
    QToolBar *tbEditor;
    QAction *aAdd;
    QAction *aEdit;
    QAction *aRemove;
    QAction *aTest;
    QListView *lbAlarms;
    QLabel *LB_NextAt;
    TOptionsColumn *Options;

signals:
    // The alarm with this id is to be edited (a new one is a draft).
    void editRequested(uint64_t alarmId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPage();
    // The line under the list in as many lines as its text needs, the list
    // giving up the height of those past the first.
    void fitNextAt();

    core::AlarmClock &m_clock;
    TAlarmListModel *m_model;
    bool m_selectingByCode = false;
    // Rows are going: their selection goes with them, not by the user.
    bool m_removingRows = false;
    // The alarm selected when Add was last used.
    uint64_t m_selectedBeforeAdd = 0;
    uint64_t m_selectedBeforeReload = 0;
};

} // namespace forms
