#pragma once
// The program's alarms, each with the text the alarm list shows for it and
// its enabled state (the check mark), and the choice of the alarm the clock
// watches.
//
// The list owns its alarms. Items keep the alphabetical order of their
// texts, ignoring case and reading numbers by value, but only as they are
// added: a new item goes where the order puts it and no other item moves,
// and a text replaced later stays where it is. CurrentAlarm is the enabled
// alarm due first, chosen by SelectNextAlarm: the one the clock's status
// texts describe.
//
// Each item has an id of its own for as long as the list holds it, so that
// something that outlives an index (an alarm being delivered) can find its
// alarm again, or learn that it is gone. An item can be held: it is then
// neither recalculated nor chosen, while its alarm is being delivered.
//
// SelectNextAlarm runs once a second. It scans the list only when something
// may have changed its answer: an item was added, removed, checked or
// replaced, an alarm was reset or tested through the list, or now has passed
// the earliest enabled next time. Otherwise the previous choice stands, which
// is exactly what a scan would give. Whoever moves an alarm's NextTime other
// than through the list says so with Changed().

#include "DateTime.h"
#include "TAlarmSetting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zelk {

class TAlarmList {
public:
    TAlarmList();
    ~TAlarmList();
    TAlarmList(const TAlarmList &) = delete;
    TAlarmList &operator=(const TAlarmList &) = delete;

    int Count() const { return int(m_items.size()); }
    TAlarmSetting *Alarm(int index) const { return m_items[std::size_t(index)].alarm.get(); }
    const std::string &Text(int index) const { return m_items[std::size_t(index)].text; }
    bool Checked(int index) const { return m_items[std::size_t(index)].checked; }
    uint64_t Id(int index) const { return m_items[std::size_t(index)].id; }
    bool Held(int index) const { return m_items[std::size_t(index)].held; }
    bool Draft(int index) const { return m_items[std::size_t(index)].draft; }
    // The number N of the alarm's section in the settings file as it stands
    // ("Alarm.N"), or 0 while the file holds none for it (a new alarm before
    // its save). A save numbers the sections in the list's order.
    int64_t FileNumber(int index) const { return m_items[std::size_t(index)].fileNumber; }
    // The index of an alarm of the list, or -1.
    int IndexOf(const TAlarmSetting *alarm) const;
    // The index of the item with an id, or -1.
    int IndexOfId(uint64_t id) const;

    // The index where an item with this text would be added.
    int InsertionIndex(const std::string &text) const;
    // Adds an unchecked item with the alarm's summary as its text, at the
    // place the order of the texts gives; returns its index.
    int Add(std::unique_ptr<TAlarmSetting> alarm);
    // Adds an unchecked item with the given text (the alarm's summary) at
    // the index InsertionIndex gave for it.
    void Insert(int index, std::unique_ptr<TAlarmSetting> alarm, std::string text);
    // Adds alarms read from the settings file, each with its check mark, as
    // if added one by one in that order.
    struct Loaded {
        std::unique_ptr<TAlarmSetting> alarm;
        bool checked;
        // The number of its section in the file.
        int64_t fileNumber = 0;
        // Set by Replace: the id of the item whose section it was read from.
        uint64_t keepId = 0;
    };
    void AddAll(std::vector<Loaded> alarms);
    // The settings file was read again: its alarms replace every item, as
    // AddAll adds them to an empty list. An alarm read from the section of
    // an item keeps that item's id and hold, so that what refers to the item
    // (a ring that is out, a snooze, the editor) finds it again; drafts stay.
    // When its schedule and check mark are as they were, it keeps its next
    // time too.
    void Replace(std::vector<Loaded> alarms);
    // The file was saved: every item but a draft takes its place among them
    // as its file number, from 1.
    void NumberAsSaved();
    // Removes an item and frees its alarm; CurrentAlarm is cleared first
    // when it is that alarm.
    void Remove(int index);
    void SetChecked(int index, bool checked);
    // Replaces the text where the item stands; the list is not re-sorted.
    void SetText(int index, std::string text);
    // A held item is left out of SelectNextAlarm until it is let go.
    void SetHeld(int index, bool held);
    // A draft is an alarm being made in the editor: it is not saved, and
    // stops being a draft when it is stored.
    void SetDraft(int index, bool draft) { m_items[std::size_t(index)].draft = draft; }

    // The alarm of an item takes the fields of another (the editor's working
    // copy), then is reset, and its item takes the new summary, is checked
    // and stops being a draft.
    void Store(int index, const TAlarmSetting &edited);
    // Makes an alarm due at the given moment, without running a setter.
    void SetNextTime(int index, TDateTime when);
    // Resets one alarm of the list (its next occurrence from scratch).
    void ResetAlarm(TAlarmSetting *alarm, TDateTime now);
    // Computes every enabled alarm afresh as a start would (Restart), for
    // when the wall clock has been set back.
    void ResetEnabled(TDateTime now);
    // Something outside the list moved an alarm's NextTime.
    void Changed() { ++m_generation; }

    // The enabled alarm due first, or none; the one nearest the top wins a tie.
    TAlarmSetting *CurrentAlarm = nullptr;
    // Chooses CurrentAlarm among the enabled alarms that can ring (one with
    // no weekday never does), leaving held items and drafts out.
    void SelectNextAlarm();
    // How many times SelectNextAlarm really scanned (for benchmarks and tests).
    uint64_t ScanCount() const { return m_scans; }

private:
    struct Item {
        std::unique_ptr<TAlarmSetting> alarm;
        std::string text;
        bool checked = false;
        uint64_t id = 0;
        bool held = false;
        bool draft = false;
        int64_t fileNumber = 0;
    };

    Item makeItem(std::unique_ptr<TAlarmSetting> alarm, std::string text, bool checked, uint64_t id = 0);

    std::vector<Item> m_items;
    uint64_t m_lastId = 0;
    uint64_t m_generation = 0;
    // What the last scan saw: the list's generation, CurrentAlarm and its
    // next time.
    uint64_t m_scannedGeneration = ~uint64_t(0);
    const TAlarmSetting *m_scannedCurrent = nullptr;
    TDateTime m_scannedCurrentNext = 0;
    uint64_t m_scans = 0;
};

} // namespace zelk
