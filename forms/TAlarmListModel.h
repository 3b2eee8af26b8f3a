#pragma once
// The alarm list as the preferences dialog's list view shows it: one row per
// alarm of the alarm clock, its summary as the text (and, in full, as the
// tooltip, since long summaries are cut at the list's edge), its enabled
// state as a check box. The alarms live in the clock; this class follows its
// signals, and a check box the user toggles is a command to the clock.

#include <QAbstractListModel>

namespace core {
class AlarmClock;
} // namespace core

namespace forms {

class TAlarmListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TAlarmListModel(core::AlarmClock &clock, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The user's toggle took: the item's check mark is now the other one.
    void checkToggled(const QModelIndex &index);

private:
    core::AlarmClock &m_clock;
};

} // namespace forms
