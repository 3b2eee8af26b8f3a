/*
 * Carries the alarm options both ways between the column's controls and the clock. A control's
 * signal leads to changed(), which gathers all the controls through Options() and hands the whole
 * set to the clock. In the other direction, the clock's optionsChanged leads to LoadSettings()
 * when the two sets differ. m_loading marks that second path, so that filling the controls is not
 * taken for a user's change.
 */
#include "TOptionsColumn.h"

#include "AlarmClock.h"
#include "ErrorReport.h"
#include "TRadioGroup.h"
#include "TUpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>

using platform::Guard;

namespace forms {

TOptionsColumn::TOptionsColumn(core::AlarmClock &clock, QWidget *parent)
    : QWidget(parent)
    , m_clock(clock)
{
    // Comes first: the connections below need the controls it creates, and the starting values it
    // sets reach no handler.
    buildColumn();
    auto on = [this](auto *sender, auto signal, void (TOptionsColumn::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    // Connected before LoadSettings(), because a box signals only when its state changes: loading
    // a checked box is what enables the controls that buildColumn() left disabled.
    on(CB_AlarmInFront, &QCheckBox::toggled, &TOptionsColumn::CB_AlarmInFrontClick);
    on(ckWaitTime, &QCheckBox::toggled, &TOptionsColumn::ckWaitTimeClick);
    // Every control hands its change to the clock.
    for (TRadioGroup *group : {rgWindowCaption, rgApplicationCaption})
        on(group, &TRadioGroup::itemIndexChanged, &TOptionsColumn::changed);
    for (QCheckBox *box : {CB_AlarmInFront, CB_Agressive, CB_MinToTray, ckWaitTime, CB_NotifyDesktop})
        on(box, &QCheckBox::toggled, &TOptionsColumn::changed);
    for (TUpDown *spinner : {spWait, spSnooze, spRingFor})
        on(spinner, &TUpDown::positionChanged, &TOptionsColumn::changed);
    LoadSettings();
    // The options changed elsewhere (another client of the clock): the
    // column shows them. Its own changes come back equal and leave the
    // boxes as the user typed them.
    connect(&clock, &core::AlarmClock::optionsChanged, this, [this] {
        if (Options() != m_clock.Options())
            LoadSettings();
    });
}

zelk::ApplicationOptions TOptionsColumn::Options() const
{
    // Starts from defaults, not from the clock's options, so a new option needs a line both here
    // and in LoadSettings(); otherwise the next change of a control would reset it.
    zelk::ApplicationOptions options;
    options.WindowCaption = rgWindowCaption->ItemIndex();
    options.ApplicationCaption = rgApplicationCaption->ItemIndex();
    options.MinimizeToTray = CB_MinToTray->isChecked();
    options.AlarmInFront = CB_AlarmInFront->isChecked();
    options.AlarmAgressive = CB_Agressive->isChecked();
    options.WaitTime = ckWaitTime->isChecked();
    options.WaitTimeSeconds = spWait->Position();
    options.Snooze = spSnooze->Position();
    options.NotifyDesktop = CB_NotifyDesktop->isChecked();
    options.RingMinutes = spRingFor->Position();
    return options;
}

void TOptionsColumn::LoadSettings()
{
    // Without the flag, the first setter that signals would send the clock a mix of new values and
    // ones not yet loaded.
    const QScopedValueRollback<bool> loading(m_loading, true);
    const zelk::ApplicationOptions &options = m_clock.Options();
    rgApplicationCaption->SetItemIndex(options.ApplicationCaption);
    rgWindowCaption->SetItemIndex(options.WindowCaption);
    CB_AlarmInFront->setChecked(options.AlarmInFront);
    CB_Agressive->setChecked(options.AlarmAgressive);
    CB_MinToTray->setChecked(options.MinimizeToTray);
    ckWaitTime->setChecked(options.WaitTime);
    spWait->SetPosition(options.WaitTimeSeconds);
    spSnooze->SetPosition(options.Snooze);
    CB_NotifyDesktop->setChecked(options.NotifyDesktop);
    spRingFor->SetPosition(options.RingMinutes);
}

void TOptionsColumn::changed()
{
    if (!m_loading)
        m_clock.SetOptions(Options());
}

void TOptionsColumn::CB_AlarmInFrontClick()
{
    // Disabling leaves the check mark, so Options() can report AlarmAgressive as true while
    // AlarmInFront is false.
    CB_Agressive->setEnabled(CB_AlarmInFront->isChecked());
}

void TOptionsColumn::ckWaitTimeClick()
{
    // The seconds stay in the disabled box and are still handed to the clock.
    eWait->setEnabled(ckWaitTime->isChecked());
    spWait->setEnabled(ckWaitTime->isChecked());
}

} // namespace forms
