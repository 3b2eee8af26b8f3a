#pragma once
// The alarm list as the preferences dialog's list view shows it: one row per
// alarm, its summary as the text (and, in full, as the tooltip, since long
// summaries are cut at the list's edge), its enabled state as a check box.
//
// The alarms themselves live in the model's TAlarmList, which the clock and
// the alarm dialog use without any widget. Changes that the view must see
// go through this class, which tells the view around each one.

#include "TAlarmList.h"

#include <QAbstractListModel>

#include <memory>

namespace forms {

class TAlarmListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TAlarmListModel(zelk::TAlarmList &alarms, QObject *parent = nullptr);

    zelk::TAlarmList &Alarms() const { return m_alarms; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int Add(std::unique_ptr<zelk::TAlarmSetting> alarm);
    void AddAll(std::vector<zelk::TAlarmList::Loaded> alarms);
    void Remove(int row);
    void SetChecked(int row, bool checked);
    void Store(int row, const zelk::TAlarmSetting &edited);

private:
    void rowChanged(int row);

    zelk::TAlarmList &m_alarms;
};

} // namespace forms
