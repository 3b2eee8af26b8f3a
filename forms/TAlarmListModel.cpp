/*
 * Adapts the clock's alarm list to Qt's model interface without keeping a copy, so reads go
 * straight to the clock. The constructor turns the clock's signals into the notifications a view
 * needs. A toggled check box goes to the clock as a command, and the state is then read back.
 */
#include "TAlarmListModel.h"

#include "AlarmClock.h"
#include "ErrorReport.h"
#include "Text.h"

namespace forms {

TAlarmListModel::TAlarmListModel(core::AlarmClock &clock, QObject *parent)
    : QAbstractListModel(parent)
    , m_clock(clock)
{
    using core::AlarmClock;
    // Qt needs the begin call before the rows change and the end call after, so the clock's paired
    // signals must bracket the change. First and last are the same: 3, 3 announces just row 3.
    connect(&clock, &AlarmClock::alarmAboutToBeInserted, this,
            [this](int row) { beginInsertRows(QModelIndex(), row, row); });
    connect(&clock, &AlarmClock::alarmInserted, this, [this] { endInsertRows(); });
    connect(&clock, &AlarmClock::alarmAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows(QModelIndex(), row, row); });
    connect(&clock, &AlarmClock::alarmRemoved, this, [this] { endRemoveRows(); });
    connect(&clock, &AlarmClock::alarmChanged, this, [this](int row) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    });
    connect(&clock, &AlarmClock::settingsAboutToBeReloaded, this, [this] { beginResetModel(); });
    connect(&clock, &AlarmClock::settingsReloaded, this, [this] { endResetModel(); });
    connect(&clock, &AlarmClock::textsRefreshed, this, [this] {
        // An empty list would give index(-1), which is invalid, so nothing is announced.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole, Qt::ToolTipRole});
    });
}

int TAlarmListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is an alarm row, which has no children.
    return parent.isValid() ? 0 : m_clock.Alarms().Count();
}

QVariant TAlarmListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_clock.Alarms().Count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return platform::toQ(m_clock.Alarms().Text(index.row()));
    case Qt::CheckStateRole:
        return m_clock.Alarms().Checked(index.row()) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool TAlarmListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // Kept so that checkToggled goes out only if the mark really flipped; dataChanged is left to
    // alarmChanged.
    const bool before = m_clock.Alarms().Checked(index.row());
    platform::Guard([&] { m_clock.SetEnabled(index.row(), value.value<Qt::CheckState>() == Qt::Checked); });
    if (index.row() < m_clock.Alarms().Count() && m_clock.Alarms().Checked(index.row()) != before)
        emit checkToggled(index);
    return true;
}

Qt::ItemFlags TAlarmListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

} // namespace forms
