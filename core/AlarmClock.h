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
// rings once, in the order of its due time (the higher item on a tie); an
// alarm with no weekday chosen never does. A sound-only alarm plays at once;
// an alarm with a dialog is delivered as soon as no other dialog is out,
// with its sound. While its delivery is pending or out, the alarm is held:
// it is neither chosen nor moved on, and when its dialog closes it is reset,
// so that a repeating alarm counts its next ring from that moment. A
// sound-only repeating alarm counts from the time it was due.
//
// One place decides. Choosing the next alarm (SelectNextAlarm) only
// chooses; the tick reads the clock once and hands that one `now` to
// everything it does, and only the tick moves on an alarm whose time has
// passed, by ringing it (or listing it as missed). Closing, snoozing,
// storing, enabling or loading an alarm never moves another one on, so an
// alarm due in the very moment another's dialog closes rings at the next
// tick. Disabling an alarm stops it: its queued rings and its snooze go.
//
// A ring's life is kept here too: the wait (during which it cannot be
// closed or snoozed) and the auto-dismissal run on the monotonic clock from
// the moment the ring is handed over; CanClose, Dismiss and Snooze are the
// same for the dialog's buttons and keys, the command line and the
// desktop's notifications; and the text that tells when a repeating alarm
// rings next is said only when it is true. The windows only draw.
//
// The clock's own events, told apart by comparing the wall clock in UTC with
// the monotonic clock between two ticks:
//   - the wall clock set back (it fell behind by more than a few seconds):
//     every enabled alarm is computed afresh;
//   - the wall clock jumped forward by a minute or more (a suspend): the
//     rings that fell due meanwhile are neither rung one by one nor
//     dropped, but listed together in one notice ("While you were away"),
//     one line for each alarm (a repeating alarm's steps counted, at its
//     last), with one sound
//     at the wake if any of them had one; what fell due within the last
//     minute before the wake rings as it would have, whatever its kind; a
//     notice still open takes the rings of a later wake too; a shorter jump
//     is live time;
//   - a new UTC offset (summer time, another time zone) is neither: the
//     local time moves, a single alarm keeps its time on the wall clock, a
//     repeating alarm's next ring, counted from its last, keeps its real
//     distance, and whatever falls due rings once.
// Countdowns count real time, so summer time beginning or ending before a
// ring is in them.
//
// Snoozes are kept, as they change, in a file of the program's state folder
// (not in the settings file), so that neither an end nor a crash loses one:
// at the next start a snooze still ahead rings at its time, and one whose
// time passed is listed in the notice.
//
// What fell due while nobody ran the program (the computer off, the session
// ended, the program ended or crashed): the instant up to which time was
// handled is kept beside the snoozes, with each enabled repeating alarm's
// next ring. It is written when a tick rang or listed something or an
// alarm moved on, else at most once a minute by a tick, and at Stop; the
// clock wakes for every ring, so a mark older than that still has nothing
// unhandled after it. At the next start each enabled alarm's rings after
// the mark are listed in the notice (as after a sleep: one line for each,
// the last within a minute rings), and a repeating alarm whose next ring
// is still ahead rings at it. No mark, or one ahead of now: nothing.
//
// Waking the computer: a minute before the first ring (or snooze) of an
// enabled alarm that asks for it, the ComputerWaker is asked to wake the
// computer from suspend; the instant follows every change (WakePlan works it
// out at each status update) and is withdrawn when none is left and at Stop.
// While an alarm's dialog is out, the waker keeps the computer awake.
//
// Saving. Every change that the file holds (an alarm stored, added, removed,
// enabled or disabled, an option, the window's place) is written within
// about a second, atomically, by the same sequence the exit save runs;
// nothing is written while nothing changes, the exit save included. A file
// that could not be read at start is never written. A save that fails is
// reported once and tried again by itself, silently: soon at first, then
// less often, never more than a minute apart; the first save that succeeds
// ends it, and a later failure is reported again.
//
// The file changed by someone else while the program runs (SettingsFile
// watches it): with nothing unsaved, the new file is taken in as a start
// would read it, and the views follow (settingsReloaded); with changes of
// its own unsaved, the program's state wins the file and the other version
// is kept beside it, with one report naming that copy.
//
// Reports (problemFound) are queued: a box opened for one never stands
// inside the tick or a save.
//
// The clock is the conductor: it holds the commands, the tick and the
// signals, and hands one reading of the clock to parts that take values and
// return what happened: the clock's own events (ClockEvents), the rings and
// the one that is out (RingQueue), the snoozes and their file (SnoozeBook),
// the settings file (SettingsKeeper), the next wake (WakePlan) and every
// text about a ring (RingTexts). A command changes state and asks for a
// tick, which runs from the event loop, once: no command delivers a ring
// inside itself (a check box's click never opens an alarm dialog).

#include "ApplicationOptions.h"
#include "ClockEvents.h"
#include "ComputerWaker.h"
#include "DateTime.h"
#include "Ring.h"
#include "RingQueue.h"
#include "RingSound.h"
#include "RingTexts.h"
#include "RunMark.h"
#include "SettingsKeeper.h"
#include "SettingsReader.h"
#include "SnoozeBook.h"
#include "TAlarmList.h"
#include "TAlarmSetting.h"
#include "WakePlan.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace zelk {
struct ClockReading;
} // namespace zelk

namespace core {

class ClockWatch;

using zelk::ApplicationOptions;
using zelk::TAlarmList;
using zelk::TAlarmSetting;
using zelk::TDateTime;

class AlarmClock : public QObject {
    Q_OBJECT

public:
    static constexpr int64_t SetBackToleranceMs = ClockEvents::SetBackToleranceMs;
    static constexpr int64_t AwayThresholdMs = ClockEvents::AwayThresholdMs;
    static constexpr int SaveDelayMs = SettingsKeeper::SaveDelayMs;
    static constexpr int FirstSaveRetryMs = SettingsKeeper::FirstSaveRetryMs;
    static constexpr int MaxSaveRetryMs = SettingsKeeper::MaxSaveRetryMs;
    static int SaveRetryDelayMs(int failures) { return SettingsKeeper::SaveRetryDelayMs(failures); }
    static constexpr int64_t MaxSleepMs = WakePlan::MaxSleepMs;
    // The most rings of one alarm a notice lists (a week of a ring every
    // minute); an alarm away longer is moved on from the wake.
    static constexpr int MaxAwayRings = 10080;
    // The clock wakes by the system's watch over its clocks, or by the one
    // given (tests).
    explicit AlarmClock(QObject *parent = nullptr);
    explicit AlarmClock(std::unique_ptr<ClockWatch> watch, QObject *parent = nullptr);
    ~AlarmClock() override;

    // Where pending snoozes are kept (a file of the program's state folder,
    // made when needed); set before the alarms are opened. Without one,
    // snoozes live only while the program runs.
    void SetSnoozeFile(const std::string &path) { m_snoozes.SetFile(path); }
    // Where the mark of how far time was handled is kept (beside the
    // snoozes); set before the alarms are opened. Without one, a start
    // counts from now.
    void SetMarkFile(const std::string &path) { m_mark.SetFile(path); }
    // What wakes the computer for the alarms that ask for it, and keeps it
    // awake while a ring is out (not owned; none: nothing is asked).
    void SetComputerWaker(ComputerWaker *waker) { m_waker = waker; }
    // Whether an alarm that asks to wake the computer will really have it
    // woken: the program can wake it here.
    bool CanWakeComputer() const { return m_waker && m_waker->Works(); }
    // Why the computer cannot be woken here, for the editor (empty when it
    // can, or when nothing is asked of it).
    std::string ComputerWakeWhyNot() const { return m_waker ? m_waker->WhyNot() : std::string(); }

    // Opens Settings.ini in the folder (made when missing) and reads the
    // options, the alarms and the window's place; a first run gets the
    // first-run alarm. The next alarm is chosen at once. What could not be
    // read is reported through problemFound once the event loop runs. Does
    // not start the tick. inPlaceCopy: see SettingsReader.
    void Open(const std::string &folder, const std::string &inPlaceCopy = std::string());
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
    // The tick from now on: once a second while a countdown is on screen,
    // else at the moments that need it (see ClockWatch).
    void Start();
    // Stops the tick and the pending save; nothing is delivered or saved
    // after this but by Save().
    void Stop();
    // Which status texts are on screen: the clock window's (the window is
    // shown, not minimised or withdrawn) and the title (the program has a
    // taskbar button). A text that comes on screen is made right at once.
    void SetTextsShown(bool window, bool title);
    // The clock ticks every second (a countdown is on screen).
    bool TicksEverySecond() const { return m_everySecond; }

    // Writes every option, alarm and the window's place into the store and
    // the store to its file: the exit save. Writes nothing when nothing
    // changed and the file is there, over a file that could not be read at
    // start, or one opened read-only. Raises EFCreateError when the file
    // cannot be written.
    void Save();
    // Saves at once if anything changed since the last save.
    void SaveIfChanged();
    // Something the file holds changed and is not written yet.
    bool Unsaved() const { return m_keeper.Unsaved(); }

    // One tick: the clock's events, the rings that fell due, the next alarm
    // and the status texts. Runs when the watch wakes the clock; tests call
    // it directly.
    void Tick();

    // ---------------------------------------------------------------------
    // What the views show

    const TAlarmList &Alarms() const { return m_alarms; }
    // The enabled alarm due first, or none (held alarms left out).
    const TAlarmSetting *CurrentAlarm() const { return m_alarms.CurrentAlarm; }
    const ApplicationOptions &Options() const { return m_options; }
    int WindowLeft() const { return m_windowLeft; }
    int WindowTop() const { return m_windowTop; }
    const std::string &SettingsFileName() const { return m_keeper.FileName(); }
    // The file could not be read at start: the program runs on defaults and
    // leaves it as it is.
    bool SettingsUnreadable() const { return m_keeper.Unreadable(); }

    // The next ring: the one that is out, else CurrentAlarm or a snooze due
    // before it.
    std::optional<NextRing> Next() const;
    // The two status texts as the last tick wrote them.
    const QString &WindowText() const { return m_windowText; }
    const QString &TitleText() const { return m_titleText; }
    // The local time a snooze rings at, as the clock reads now.
    TDateTime SnoozeTime(const PendingSnooze &snooze) const;
    const std::vector<PendingSnooze> &Snoozes() const { return m_snoozes.All(); }
    // The delivery whose window is out (an alarm's dialog, or the notice),
    // or none.
    const Delivery *Showing() const { return m_rings.Showing(); }
    // Whether the ring that is out may be closed or snoozed now: its wait
    // time is over (a ring without one at once; the notice always).
    bool CanClose() const;
    // Milliseconds left of the wait (0 once it is over), and of the
    // auto-dismissal (none when the ring does not close itself).
    int64_t WaitLeftMs() const;
    std::optional<int64_t> DismissLeftMs() const;
    // "Next alarm in 15 minutes" for a repeating alarm that is out, when a
    // close now would bring its next ring that far ahead; else empty (at
    // the end of its window, say, the next ring is another day's).
    QString NextAlarmText() const;

    // Which of the program's own commands can be used now, for every menu
    // alike: Reset, Preferences and Exit wait while a ring's window is out
    // (a menu in the notification area is not held by that modal window),
    // and Cancel Snooze needs a pending snooze. The command line asks no
    // menu: its preferences wait for the ring to end, its reset and quit
    // run at once.
    struct Commands {
        bool Reset = true;
        bool Preferences = true;
        bool Exit = true;
        bool CancelSnooze = false;
    };
    Commands Available() const;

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

    // Close, from whichever client: ends the ring that is out (the notice
    // too). Snooze: ends it, and the alarm rings once more after the given
    // minutes (0: the Snooze option's), replacing a snooze it has pending;
    // an alarm disabled or removed meanwhile gets none. Both return the
    // empty text when done, else why not (nothing out, or its wait still
    // runs). A ring waiting behind it is handed over at the next tick.
    QString Dismiss(uint64_t deliveryId);
    QString Snooze(uint64_t deliveryId, int minutes = 0);
    // Drops every pending snooze.
    void CancelSnoozes();

    // Stop Sound: the sound playing stops, and a sound-only ring whose sound
    // it was ends. Returns the empty text when done, else why not.
    QString StopSound();
    // A sound-only ring's notification was closed: that ring's sound stops,
    // if it is the one playing and repeats.
    void EndSoundOnlyRing(uint64_t alarmId);
    // The player says the sound it was last asked for ended by itself (or
    // could not play).
    void SoundEnded();
    // What the platform found about the sound output (asked at every ring
    // and when the editor shows an alarm, never waited for, and not at the
    // start: the sound libraries would cost every run its memory). A ring
    // that is out with a sound is told again (deliveryChanged) when its line
    // about it changes, and so is a sound that rang alone (soundRangChanged)
    // when this is the first answer since it rang, or its sound still plays.
    void SetAudioFacts(const AudioFacts &facts);
    // A view would show what can be heard: the platform is asked again
    // (audioWanted).
    void WantAudioFacts() { emit audioWanted(); }
    // The line for an alarm whose sound will not be heard ("No sound: the
    // sound output is muted."), or empty: always empty without Play Sound.
    QString NoSoundText(const TAlarmSetting &alarm) const;
    // A ring's sound plays, as far as the clock knows (Stop Sound is there).
    bool SoundPlaying() const { return m_sound.Playing(); }
    // The sound-only ring whose sound plays, if any: its alarm's id.
    std::optional<uint64_t> SoundOnlyRinging() const { return m_sound.SoundOnlyRing(); }

signals:
    // The status texts changed.
    void statusChanged();
    // The next ring is another one, or at another time (what Next() says).
    void nextRingChanged();
    // A delivery's window is to be shown; one is out at a time.
    void deliveryReady(const core::Delivery &delivery);
    // The delivery that is out changed: its wait ended (it can be closed
    // now), or the notice got the alarms of a later wake.
    void deliveryChanged(const core::Delivery &delivery);
    // The delivery that was out ended (closed by any client, by itself, or
    // snoozed): its window goes.
    void deliveryEnded(uint64_t deliveryId);
    // A sound is to be played, replacing any that plays.
    void soundRequested(const core::SoundRequest &request);
    // The sound playing is to stop (its ring ended, or Stop Sound).
    void soundStopped();
    // A sound plays now, or none does any more (SoundPlaying()).
    void soundPlayingChanged(bool playing);
    // A sound-only ring ended with its sound (Stop Sound, --dismiss): its
    // notification goes.
    void soundOnlyRingEnded(uint64_t alarmId);
    // An alarm (or its snooze) with a sound and no dialog rang: the alarm's
    // id in the list, and the alarm.
    void soundRang(uint64_t alarmId, const zelk::TAlarmSetting &alarm);
    // What can be heard became known after such a ring, and its line about
    // it (NoSoundText) is another now.
    void soundRangChanged(uint64_t alarmId, const zelk::TAlarmSetting &alarm);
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
    // What can be heard changed (NoSoundText may say something else).
    void audioChanged();
    // What can be heard is to be asked of the platform.
    void audioWanted();
    // Something went wrong that nobody asked about: an error for the report.
    void problemFound(const QString &message);

private:
    void saveSoon();
    void fileChangedOutside();
    void takeIn();
    // Queued, so that no report's box opens inside the tick or a save.
    void report(const QString &text);
    // Reports what was found while opening, together.
    void reportProblems(const std::vector<std::string> &problems);
    // A command asks for a tick: it runs from the event loop, once for any
    // number of commands before it.
    void requestTick();
    // After a command: the next alarm is chosen and the texts made, and a
    // tick is asked for.
    void commandDone();
    // The tick on one reading of the clock.
    void tick(const zelk::ClockReading &reading);
    // An alarm was moved on: its item's text is written again (a single
    // alarm's line shows its date) and the views are told.
    void movedOn(int index);
    // The wall clock was set back by that much: every enabled alarm is
    // computed afresh, and a snooze keeps its length in real time.
    void setBack(int64_t ms, TDateTime now);
    // A new UTC offset: repeating alarms keep their next ring's real distance.
    void keepRealDistance(int64_t offsetChangeMs, TDateTime now);
    // The alarms and snoozes that fell due, as deliveries (without ids), or
    // as missed when the computer was away.
    void collectDue(TDateTime now, bool away, std::vector<Delivery> &due, std::vector<Missed> &missed,
                    std::optional<std::string> &awaySound);
    // An alarm whose time passed while the computer was away: its rings
    // then go into the notice, and it is moved on past them; true when its
    // last one fell due within a minute of the wake and is to ring now.
    bool listMissed(TAlarmSetting &alarm, uint64_t alarmId, TDateTime now, std::vector<Missed> &missed,
                    std::optional<std::string> &awaySound);
    void dueSnoozes(int64_t utcMs, TDateTime now, bool away, std::vector<Delivery> &due, std::vector<Missed> &missed,
                    std::optional<std::string> &awaySound);
    void takeMissed(std::vector<Missed> missed, TDateTime now);
    void deliverNext(int64_t monotonicMs);
    // The ring's deadlines: the wait's end is told, the auto-dismissal closes it.
    void checkShowing(const zelk::ClockReading &reading);
    void armShowingTimer(int64_t monotonicMs);
    // Ends the ring that is out; its alarm is let go and reset from now.
    void endShowing(const zelk::ClockReading &reading);
    // A ring's sound starts (the ring's from now on), or the ring ended and
    // its repeating sound stops.
    void playFor(const TAlarmSetting &alarm, RingSound::Owner owner, uint64_t id);
    // A sound rang alone: played, told, and kept until what can be heard
    // is known.
    void soundAlone(const TAlarmSetting &alarm, uint64_t alarmId);
    void ringEnded(RingSound::Owner owner, uint64_t id);
    void stayAwakeWhileRinging();
    void dropSnooze(uint64_t alarmId);
    void dropQueued(uint64_t alarmId);
    std::optional<NextRing> next(const zelk::ClockReading &reading) const;
    void updateStatus();
    void updateStatus(const zelk::ClockReading &reading);
    // Tells the watch when to wake the clock next.
    void schedule(const std::optional<NextRing> &next, const zelk::ClockReading &reading);
    // Tells the waker when to wake the computer, when that changed.
    void planComputerWake(const zelk::ClockReading &reading);
    // Snoozes: kept in their file as they change, and read at start.
    void snoozesChangedHere();
    // withMark: what fell due after the kept mark is listed too (a start).
    void readKept(const zelk::ClockReading &reading, bool withMark);
    void readMark(const zelk::ClockReading &reading, std::vector<Missed> &missed,
                  std::optional<std::string> &awaySound);
    // Handled up to this reading (not past a ring still due).
    void writeMark(const zelk::ClockReading &reading);

    SettingsKeeper m_keeper;
    TAlarmList m_alarms;
    ApplicationOptions m_options;
    int m_windowLeft = DesignLeft;
    int m_windowTop = DesignTop;
    // Found while opening, reported once the event loop runs.
    std::vector<std::string> m_problems;

    std::unique_ptr<ClockWatch> m_watch;
    ClockEvents m_events;
    RingQueue m_rings;
    RingSound m_sound;
    AudioFacts m_audio;
    // The sounds that rang alone since the last answer about what can be
    // heard, by their alarm's id: the next answer settles their line.
    std::vector<std::pair<uint64_t, TAlarmSetting>> m_soundsBeforeAnswer;
    SnoozeBook m_snoozes;
    RunMark m_mark;
    ComputerWaker *m_waker = nullptr;
    std::optional<int64_t> m_computerWake;
    std::optional<std::string> m_awakeFor; // the reason the computer stays awake for, while it does
    std::optional<int64_t> m_markWrittenUtc;
    // The instants of the repeating alarms' next rings as the last mark
    // found them, by index in the list.
    struct MarkInstant {
        TDateTime Next = 0;
        int64_t OffsetMs = 0;
        uint64_t Zone = 0;
        int64_t UtcMs = 0;
    };
    std::vector<MarkInstant> m_markUtc;
    // Counts the zones the clock was told of.
    uint64_t m_zoneGeneration = 0;
    bool m_markDue = false;
    bool m_markFailed = false;
    WakePlan m_wakePlan;
    bool m_started = false;
    bool m_stopped = false;
    bool m_tickRequested = false;
    bool m_windowShown = true;
    bool m_titleShown = true;
    bool m_everySecond = false;

    QString m_windowText;
    QString m_titleText;
    std::optional<std::tuple<uint64_t, bool, int64_t>> m_lastNext;
};

} // namespace core
