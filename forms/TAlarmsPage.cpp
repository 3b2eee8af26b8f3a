#include "TAlarmsPage.h"

#include "Accessibility.h"
#include "AlarmClock.h"
#include "ErrorReport.h"
#include "TAlarmListModel.h"
#include "Text.h"
#include "Wording.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

using platform::Guard;
using platform::toQ;

namespace forms {

TAlarmsPage::TAlarmsPage(core::AlarmClock &clock, QWidget *parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_model(new TAlarmListModel(clock, this))
{
    buildPage();

    // Every handler runs guarded: an error ends the handler with a report.
    auto on = [this](auto *sender, auto signal, void (TAlarmsPage::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    on(aAdd, &QAction::triggered, &TAlarmsPage::aAddExecute);
    on(aEdit, &QAction::triggered, &TAlarmsPage::aEditExecute);
    on(aRemove, &QAction::triggered, &TAlarmsPage::aRemoveExecute);
    on(aTest, &QAction::triggered, &TAlarmsPage::aTestExecute);
    on(lbAlarms, &QListView::doubleClicked, &TAlarmsPage::aEditExecute);
    connect(lbAlarms->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                if (m_selectingByCode || m_removingRows) {
                    UpdateNextAt();
                    return;
                }
                // The user can move the selection but not take it away (a
                // click on blank space or a control-click keeps it).
                if (selected.isEmpty() && !deselected.isEmpty()) {
                    SetSelectedIndex(deselected.indexes().first().row());
                    return;
                }
                Guard([this] { lbAlarmsClick(); });
            });
    connect(m_model, &TAlarmListModel::checkToggled, this,
            [this](const QModelIndex &index) { accessibility::ItemCheckChanged(lbAlarms, index); });
    // The selected alarm's next time follows the clock.
    connect(&clock, &core::AlarmClock::alarmChanged, this, [this](int row) {
        if (row == SelectedIndex())
            UpdateNextAt();
    });
    connect(&clock, &core::AlarmClock::textsRefreshed, this, &TAlarmsPage::UpdateNextAt);
    // The file read again: the alarm that was selected stays selected.
    connect(&clock, &core::AlarmClock::settingsAboutToBeReloaded, this,
            [this] { m_selectedBeforeReload = SelectedId(); });
    connect(&clock, &core::AlarmClock::settingsReloaded, this, [this] {
        SetSelectedIndex(m_clock.Alarms().IndexOfId(m_selectedBeforeReload));
        lbAlarmsClick();
    });
}

bool TAlarmsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbAlarms) {
        // The space bar toggles the selected item only; with nothing selected
        // it selects the item that holds the focus frame, which it must not
        // toggle.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space &&
            SelectedIndex() < 0) {
            const QModelIndex framed = lbAlarms->currentIndex();
            if (framed.isValid())
                lbAlarms->selectionModel()->select(framed, QItemSelectionModel::ClearAndSelect);
            return true;
        }
        // A list with the focus has a current item, so that the keys reach
        // one from the start.
        if (event->type() == QEvent::FocusIn) {
            if (SelectedIndex() < 0 && m_model->rowCount() > 0)
                lbAlarms->selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::ClearAndSelect);
            // Once Qt has told a reader of the list itself.
            QTimer::singleShot(0, lbAlarms, [this] { accessibility::CurrentItemFocused(lbAlarms); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

int TAlarmsPage::SelectedIndex() const
{
    const QModelIndexList selected = lbAlarms->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TAlarmsPage::SetSelectedIndex(int index)
{
    const QScopedValueRollback<bool> byCode(m_selectingByCode, true);
    if (index < 0) {
        lbAlarms->selectionModel()->clear();
    } else {
        lbAlarms->selectionModel()->setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect);
    }
}

uint64_t TAlarmsPage::SelectedId() const
{
    const int index = SelectedIndex();
    return index < 0 ? 0 : m_clock.Alarms().Id(index);
}

void TAlarmsPage::UpdateNextAt()
{
    const int index = SelectedIndex();
    if (index < 0) {
        LB_NextAt->setText(QString());
        fitNextAt();
        return;
    }
    const zelk::TDateTime at = m_clock.Alarms().Alarm(index)->NextTime;
    //: %1 is the time of day, %2 the day and month ("8:00am on 02 Jun")
    const QString when = tr("%1 on %2").arg(toQ(zelk::Words().TimeOfDay(at)), toQ(zelk::Words().DayAndMonth(at)));
    LB_NextAt->setText(tr("Selected Alarm next at %1").arg(when));
    fitNextAt();
}

void TAlarmsPage::ShowAfterEdit(uint64_t editedId)
{
    const uint64_t shown = m_clock.Alarms().IndexOfId(editedId) >= 0 ? editedId : m_selectedBeforeAdd;
    SetSelectedIndex(m_clock.Alarms().IndexOfId(shown));
    lbAlarmsClick();
}

void TAlarmsPage::aAddExecute()
{
    m_selectedBeforeAdd = SelectedId();
    SetSelectedIndex(m_clock.AddDraft());
    aEditExecute();
}

void TAlarmsPage::aEditExecute()
{
    if (const uint64_t id = SelectedId())
        emit editRequested(id);
}

void TAlarmsPage::aRemoveExecute()
{
    const int index = SelectedIndex();
    if (index >= 0) {
        {
            const QScopedValueRollback<bool> byCode(m_selectingByCode, true);
            m_clock.RemoveAlarm(index);
        }
        // The item that took its place is selected (the one before it when
        // the last went), so that the keys go on from there: F2 edits it,
        // Delete removes it too.
        const int rows = m_model->rowCount();
        SetSelectedIndex(rows > 0 ? std::min(index, rows - 1) : -1);
        lbAlarmsClick();
    }
}

void TAlarmsPage::aTestExecute()
{
    const int index = SelectedIndex();
    if (index >= 0)
        m_clock.TestAlarm(index);
}

void TAlarmsPage::lbAlarmsClick()
{
    const int index = SelectedIndex();
    UpdateNextAt();
    aRemove->setEnabled(index >= 0);
    aTest->setEnabled(index >= 0);
}

} // namespace forms
