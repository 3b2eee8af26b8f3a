#include "TAlarmList.h"

#include "qzSTRING.h"

#include <algorithm>
#include <unordered_map>

namespace zelk {

TAlarmList::TAlarmList() = default;
TAlarmList::~TAlarmList() = default;

int TAlarmList::IndexOf(const TAlarmSetting *alarm) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].alarm.get() == alarm)
            return int(i);
    return -1;
}

int TAlarmList::IndexOfId(uint64_t id) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == id)
            return int(i);
    return -1;
}

TAlarmList::Item TAlarmList::makeItem(std::unique_ptr<TAlarmSetting> alarm, std::string text, bool checked, uint64_t id)
{
    return Item{std::move(alarm), std::move(text), checked, id ? id : ++m_lastId, false, false, 0};
}

int TAlarmList::InsertionIndex(const std::string &text) const
{
    // After every item whose text sorts at or before the new one. A binary
    // search over the list as it stands: after a text was replaced in place
    // the list may be out of order, and the search then gives one of the
    // places a sorted list box would.
    std::size_t low = 0;
    std::size_t high = m_items.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (qz::CompareTextNatural(m_items[middle].text, text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return int(low);
}

int TAlarmList::Add(std::unique_ptr<TAlarmSetting> alarm)
{
    std::string text = alarm->Summary();
    const int index = InsertionIndex(text);
    Insert(index, std::move(alarm), std::move(text));
    return index;
}

void TAlarmList::Insert(int index, std::unique_ptr<TAlarmSetting> alarm, std::string text)
{
    m_items.insert(m_items.begin() + index, makeItem(std::move(alarm), std::move(text), false));
    ++m_generation;
}

void TAlarmList::AddAll(std::vector<Loaded> alarms)
{
    if (!m_items.empty()) {
        for (Loaded &loaded : alarms) {
            const int index = Add(std::move(loaded.alarm));
            SetChecked(index, loaded.checked);
            m_items[std::size_t(index)].fileNumber = loaded.fileNumber;
        }
        return;
    }
    // Into an empty list, adding one by one in order keeps the list sorted
    // all along and puts an item after the equal ones before it: that is a
    // stable sort of the whole, at a fraction of the cost for many alarms.
    m_items.reserve(alarms.size());
    for (Loaded &loaded : alarms) {
        std::string text = loaded.alarm->Summary();
        m_items.push_back(makeItem(std::move(loaded.alarm), std::move(text), loaded.checked, loaded.keepId));
        m_items.back().fileNumber = loaded.fileNumber;
    }
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item &a, const Item &b) { return qz::CompareTextNatural(a.text, b.text) < 0; });
    ++m_generation;
}

namespace {

bool sameSchedule(const TAlarmSetting &a, const TAlarmSetting &b)
{
    return a.StartTime == b.StartTime && a.EndTime == b.EndTime && a.Interval == b.Interval &&
           a.Repeating == b.Repeating && a.Days == b.Days;
}

} // namespace

void TAlarmList::Replace(std::vector<Loaded> alarms)
{
    std::vector<Item> drafts;
    std::unordered_map<int64_t, const Item *> bySection;
    for (Item &item : m_items) {
        if (item.draft)
            drafts.push_back(std::move(item));
        else if (item.fileNumber > 0)
            bySection.emplace(item.fileNumber, &item);
    }
    std::vector<uint64_t> held;
    for (Loaded &loaded : alarms) {
        const auto it = bySection.find(loaded.fileNumber);
        if (loaded.fileNumber > 0 && it != bySection.end()) {
            const Item &old = *it->second;
            loaded.keepId = old.id;
            if (old.held)
                held.push_back(loaded.keepId);
            // Reading the file computed the next ring from now; an alarm whose
            // schedule is as it was keeps the one it had, so that a repeating
            // alarm keeps its step, and one due this moment still rings.
            if (old.checked == loaded.checked && sameSchedule(*old.alarm, *loaded.alarm))
                loaded.alarm->NextTime = old.alarm->NextTime;
        }
    }
    m_items.clear();
    CurrentAlarm = nullptr;
    AddAll(std::move(alarms));
    for (const uint64_t id : held)
        if (const int index = IndexOfId(id); index >= 0)
            m_items[std::size_t(index)].held = true;
    for (Item &draft : drafts) {
        const int index = InsertionIndex(draft.text);
        m_items.insert(m_items.begin() + index, std::move(draft));
    }
    ++m_generation;
}

void TAlarmList::NumberAsSaved()
{
    int64_t number = 0;
    for (Item &item : m_items)
        item.fileNumber = item.draft ? 0 : ++number;
}

void TAlarmList::Remove(int index)
{
    if (CurrentAlarm == Alarm(index))
        CurrentAlarm = nullptr;
    m_items.erase(m_items.begin() + index);
    ++m_generation;
}

void TAlarmList::SetChecked(int index, bool checked)
{
    Item &item = m_items[std::size_t(index)];
    if (item.checked != checked) {
        item.checked = checked;
        ++m_generation;
    }
}

void TAlarmList::SetText(int index, std::string text)
{
    m_items[std::size_t(index)].text = std::move(text);
}

void TAlarmList::SetHeld(int index, bool held)
{
    Item &item = m_items[std::size_t(index)];
    if (item.held != held) {
        item.held = held;
        ++m_generation;
    }
}

void TAlarmList::Store(int index, const TAlarmSetting &edited)
{
    Item &item = m_items[std::size_t(index)];
    *item.alarm = edited;
    item.alarm->Reset();
    item.text = item.alarm->Summary();
    item.checked = true;
    item.draft = false;
    ++m_generation;
}

void TAlarmList::SetNextTime(int index, TDateTime when)
{
    Alarm(index)->NextTime = when;
    ++m_generation;
}

void TAlarmList::ResetAlarm(TAlarmSetting *alarm, TDateTime now)
{
    alarm->Reset(now);
    ++m_generation;
}

void TAlarmList::ResetEnabled(TDateTime now)
{
    for (Item &item : m_items)
        if (item.checked)
            item.alarm->Restart(now);
    ++m_generation;
}

void TAlarmList::SelectNextAlarm()
{
    if (m_scannedGeneration == m_generation && CurrentAlarm == m_scannedCurrent &&
        (!CurrentAlarm || CurrentAlarm->NextTime == m_scannedCurrentNext))
        return;

    ++m_scans;
    CurrentAlarm = nullptr;
    for (Item &item : m_items) {
        if (!item.checked || item.held || item.draft || !item.alarm->HasDays())
            continue;
        TAlarmSetting *alarm = item.alarm.get();
        if (!CurrentAlarm || CurrentAlarm->NextTime > alarm->NextTime)
            CurrentAlarm = alarm;
    }
    m_scannedGeneration = m_generation;
    m_scannedCurrent = CurrentAlarm;
    m_scannedCurrentNext = CurrentAlarm ? CurrentAlarm->NextTime : 0;
}

} // namespace zelk
