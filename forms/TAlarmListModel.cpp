#include "TAlarmListModel.h"

#include "Text.h"

namespace forms {

TAlarmListModel::TAlarmListModel(zelk::TAlarmList &alarms, QObject *parent)
    : QAbstractListModel(parent)
    , m_alarms(alarms)
{}

int TAlarmListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_alarms.Count();
}

QVariant TAlarmListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_alarms.Count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return platform::toQ(m_alarms.Text(index.row()));
    case Qt::CheckStateRole:
        return m_alarms.Checked(index.row()) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool TAlarmListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    SetChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags TAlarmListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

int TAlarmListModel::Add(std::unique_ptr<zelk::TAlarmSetting> alarm)
{
    std::string text = alarm->Summary();
    const int row = m_alarms.InsertionIndex(text);
    beginInsertRows(QModelIndex(), row, row);
    m_alarms.Insert(row, std::move(alarm), std::move(text));
    endInsertRows();
    return row;
}

void TAlarmListModel::AddAll(std::vector<zelk::TAlarmList::Loaded> alarms)
{
    beginResetModel();
    m_alarms.AddAll(std::move(alarms));
    endResetModel();
}

void TAlarmListModel::Remove(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_alarms.Remove(row);
    endRemoveRows();
}

void TAlarmListModel::SetChecked(int row, bool checked)
{
    if (m_alarms.Checked(row) == checked)
        return;
    m_alarms.SetChecked(row, checked);
    rowChanged(row);
}

void TAlarmListModel::Store(int row, const zelk::TAlarmSetting &edited)
{
    m_alarms.Store(row, edited);
    rowChanged(row);
}

void TAlarmListModel::rowChanged(int row)
{
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

} // namespace forms
