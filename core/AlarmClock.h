#pragma once
// The alarm clock at the centre of the program: everything the program
// knows and decides, without a window. It owns the settings store, the list
// of alarms with CurrentAlarm, the application options, the clock window's
// place, the pending snoozes and the queue of rings to deliver, and it
// decides once a second what rings. The windows are views: they show what
// it says and send it commands, and the command line is one more client of
// the same commands.
//
// What rings. Every enabled alarm that falls due while the program runs
// rings once, in the order of its due time (the higher item on a tie). A
// sound-only alarm plays at once; an alarm with a dialog is delivered as
// soon as no other dialog is out, with its sound. While its delivery is
// pending or out, the alarm is held: it is neither chosen nor recalculated,
// and when its dialog closes it is reset, so that a repeating alarm counts
// its next ring from that moment.
//
// The clock's own events, told apart by comparing the wall clock in UTC with
// the monotonic clock between two ticks:
//   - the wall clock set back (it fell behind by more than a few seconds):
//     every enabled alarm is computed afresh;
//   - the wall clock jumped forward by a minute or more (a suspend): the
//     alarms whose times passed meanwhile are neither rung one by one nor
//     dropped, but listed together in one notice ("While you were away"),
//     with one sound if any of them had one; a shorter jump is live time;
//   - a new UTC offset (summer time, another time zone) is neither: the
//     local time moves, and whatever falls due rings once.
//
// Saving. Every change that the file holds (an alarm stored, added, removed,
// enabled or disabled, an option, the window's place) is written within
// about a second, atomically, by the same sequence the exit save runs;
// nothing is written while nothing changes, the exit save included. A file
// that could not be read at start is never written.
//
// The file changed by someone else while the program runs (SettingsFile
// watches it): with nothing unsaved, the new file is taken in as a start
// would read it, and the views follow (settingsReloaded); with changes of
// its own unsaved, the program's state wins the file and the other version
// is kept beside it, with one report naming that copy.

#include "ApplicationOptions.h"
#include "DateTime.h"
#include "SettingsReader.h"
#include "TAlarmList.h"
#include "TAlarmSetting.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace zelk {
class TMemIniFile;
} // namespace zelk

namespace core {

class SettingsFile;

using zelk::ApplicationOptions;
using zelk::TAlarmList;
using zelk::TAlarmSetting;
using zelk::TDateTime;

// One alarm of a "While you were away" notice.
struct Missed {
    std::string Message;
    TDateTime DueAt = 0;
    bool Snoozed = false;
};

// One ring to deliver: an alarm (or its snooze) that fell due, with the
// alarm as it was then, or the notice of the alarms missed while away.
struct Delivery {
    uint64_t Id = 0;
    uint64_t AlarmId = 0; // the alarm's id in the list; 0 for a notice
    TAlarmSetting Alarm;
    TDateTime DueAt = 0;
    bool Snoozed = false;
    std::vector<Missed> Away; // not empty: the notice
    bool IsAwayNotice() const { return !Away.empty(); }
};

// A snoozed alarm waiting to ring again, once, at a moment kept in UTC so
// that a new UTC offset does not move it.
struct Snooze {
    uint64_t AlarmId = 0;
    int64_t DueUtcMs = 0;
};

// The next ring, for the status texts and the command line.
struct NextRing {
    TDateTime At = 0;
    uint64_t AlarmId = 0;
    std::string Message;
    bool Snoozed = false;
};

// The status text for one display choice (0: the time of the next ring,
// 1: the time left until it, anything else: empty), given the next ring and
// the time of day now.
QString ClockText(int choice, const std::optional<TDateTime> &next, TDateTime timeOfDay);

class AlarmClock : public QObject {
    Q_OBJECT
public:
    // A wall clock that falls behind the monotonic clock by more than this
    // between two ticks was set back.
    static constexpr int64_t SetBackToleranceMs = 5000;
    // A wall clock that runs ahead of the monotonic clock by at least this
    // between two ticks jumped forward: the computer was away.
    static constexpr int64_t AwayThresholdMs = 60000;
    // How long after a change the file is written.
    static constexpr int SaveDelayMs = 1000;

    explicit AlarmClock(QObject *parent = nullptr);
    ~AlarmClock() override;

    // Opens Settings.ini in the folder (made when missing) and reads the
    // options, the alarms and the window's place; a first run gets the
    // first-run alarm. The next alarm is chosen at once. What could not be
    // read is reported through problemFound once the event loop runs. Does
    // not start the tick.
    void Open(const std::string &folder);
    // The same in two steps, from a SettingsReader: the options and the
    // window's place first (the clock holds no alarm yet, and nothing may
    // change it), then the store and its alarms.
    void OpenHeader(const StoreHeader &header);
    void OpenContent(StoreContent content);
    // The alarms are there (OpenContent has run).
    bool Opened() const;
    // Reads the settings file of the folder and never writes it: no folder
    // is made and no first-run alarm is added (the command line uses this
    // when no copy of the program runs). Raises EFOpenError when the file
    // cannot be read.
    void OpenReadOnly(const std::string &folder);
    // The tick, once a second from now on.
    void Start();
    // Stops the tick and the pending save; nothing is delivered or saved
    // after this but by Save().
    void Stop();

    // Writes every option, alarm and the window's place into the store and
    // the store to its file: the exit save. Writes nothing when nothing
    // changed and the file is there, over a file that could not be read at
    // start, or one opened read-only. Raises EFCreateError when the file
    // cannot be written.
    void Save();
    // Saves at once if anything changed since the last save.
    void SaveIfChanged();
    // Something the file holds changed and is not written yet.
    bool Unsaved() const { return m_unsaved; }

    // One tick: the clock's events, the rings that fell due, the next alarm
    // and the status texts. Runs once a second; tests call it directly.
    void Tick();

    // ---------------------------------------------------------------------
    // What the views show

    const TAlarmList &Alarms() const { return m_alarms; }
    // The enabled alarm due first, or none (held alarms left out).
    const TAlarmSetting *CurrentAlarm() const { return m_alarms.CurrentAlarm; }
    const ApplicationOptions &Options() const { return m_options; }
    int WindowLeft() const { return m_windowLeft; }
    int WindowTop() const { return m_windowTop; }
    const std::string &SettingsFileName() const { return m_fileName; }
    // The file could not be read at start: the program runs on defaults and
    // leaves it as it is.
    bool SettingsUnreadable() const { return m_unreadable; }

    // The next ring: CurrentAlarm, or a snooze due before it.
    std::optional<NextRing> Next() const;
    // The two status texts as the last tick wrote them.
    const QString &WindowText() const { return m_windowText; }
    const QString &TitleText() const { return m_titleText; }
    // The local time a snooze rings at, as the clock reads now.
    TDateTime SnoozeTime(const Snooze &snooze) const;
    const std::vector<Snooze> &Snoozes() const { return m_snoozes; }
    // The delivery whose window is out, or none.
    const Delivery *Showing() const { return m_showing ? &*m_showing : nullptr; }

    // ---------------------------------------------------------------------
    // Commands. Each raises the store's and model's errors; a change that
    // the file holds is saved within SaveDelayMs.

    // Re-arms CurrentAlarm (its next occurrence from scratch) and chooses
    // the next alarm. Snoozes are left alone.
    void Reset();
    // Adds an alarm, unchecked unless told, at its place in the list's
    // order; returns its index.
    int AddAlarm(std::unique_ptr<TAlarmSetting> alarm, bool checked = false);
    // Adds an alarm with the record's defaults for the editor: a draft is
    // neither saved nor chosen, and becomes an alarm when StoreAlarm stores
    // it; DiscardDraft removes it again.
    int AddDraft();
    void DiscardDraft(int index);
    bool IsDraft(int index) const { return m_alarms.Draft(index); }
    void RemoveAlarm(int index);
    void SetEnabled(int index, bool enabled);
    // The editor's Save: the alarm takes the edited fields and is reset; its
    // item gets the new summary (where it stands) and is checked.
    void StoreAlarm(int index, const TAlarmSetting &edited);
    // Makes an alarm due half a second from now.
    void TestAlarm(int index);
    void SetOptions(const ApplicationOptions &options);
    // The window was moved to this place (saved); PlaceWindow is where
    // start-up put it (kept for the exit save).
    void SetWindowPosition(int left, int top);
    void PlaceWindow(int left, int top);
    // Writes every item's summary again (a single alarm's shows its date).
    void RefreshTexts();

    // The window of a delivery was closed (by Close, or by itself). A ring
    // waiting behind it is handed over at the next tick.
    void Closed(uint64_t deliveryId);
    // The window of a delivery was closed with Snooze: the alarm rings once
    // more after the given minutes, replacing a snooze it has pending.
    void SnoozeDelivery(uint64_t deliveryId, int minutes);
    // Drops every pending snooze.
    void CancelSnoozes();

signals:
    // The status texts changed.
    void statusChanged();
    // A delivery's window is to be shown; one is out at a time.
    void deliveryReady(const core::Delivery &delivery);
    // A sound is to be played (path as UTF-8 bytes).
    void soundRequested(const std::string &path);
    // The list: around an insertion or a removal, and after an item changed
    // (its text, its check mark) or every text was written again.
    void alarmAboutToBeInserted(int index);
    void alarmInserted(int index);
    void alarmAboutToBeRemoved(int index);
    void alarmRemoved(int index);
    void alarmChanged(int index);
    void textsRefreshed();
    // Around the settings file read again (changed by someone else): every
    // alarm, the options and the window's place may have changed. An alarm
    // that kept its section in the file keeps its id.
    void settingsAboutToBeReloaded();
    void settingsReloaded();
    void optionsChanged();
    void snoozesChanged();
    // Something went wrong that nobody asked about: an error for the report.
    void problemFound(const QString &message);

private:
    void markChanged();
    void saveSoon();
    void fileChangedOutside();
    void takeIn();
    // Moves an alarm on after it rang (or was moved on unrung), writes its
    // item's text again and tells the views.
    void moveOn(int index, bool fromNow);
    // The alarms and snoozes that fell due, as deliveries (without ids), or
    // as missed when the computer was away.
    void collectDue(TDateTime now, bool away, std::vector<Delivery> &due, std::vector<Missed> &missed,
                    std::string &awaySound);
    void dueSnoozes(int64_t utcMs, TDateTime now, bool away, std::vector<Delivery> &due, std::vector<Missed> &missed);
    std::optional<TDateTime> nextAt() const;
    void deliverNext();
    void finish(uint64_t deliveryId);
    void dropSnooze(uint64_t alarmId);
    void updateStatus();

    SettingsFile *m_file;
    std::string m_fileName;
    bool m_unreadable = false;
    bool m_readOnly = false;
    TAlarmList m_alarms;
    ApplicationOptions m_options;
    int m_windowLeft = DesignLeft;
    int m_windowTop = DesignTop;
    // Found while opening, reported once the event loop runs.
    std::vector<std::string> m_problems;

    QTimer *m_tick;
    QTimer *m_saveTimer;
    bool m_unsaved = false;
    bool m_saveFailed = false;
    bool m_stopped = false;

    // The clocks at the last tick.
    bool m_haveLast = false;
    int64_t m_lastUtcMs = 0;
    int64_t m_lastMonotonicMs = 0;

    std::deque<Delivery> m_queue;
    std::optional<Delivery> m_showing;
    uint64_t m_lastDeliveryId = 0;
    std::vector<Snooze> m_snoozes;

    QString m_windowText;
    QString m_titleText;
};

} // namespace core
