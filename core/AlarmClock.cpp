#include "AlarmClock.h"

#include "ClockWatch.h"
#include "Errors.h"
#include "MemIniFile.h"
#include "SettingsReader.h"
#include "StoredSettings.h"
#include "qzFILE.h"
#include "qzText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <unordered_set>

namespace core {

using qz::fromQ;
using qz::toQ;

AlarmClock::AlarmClock(QObject *parent)
    : AlarmClock(nullptr, parent)
{}

AlarmClock::AlarmClock(std::unique_ptr<ClockWatch> watch, QObject *parent)
    : QObject(parent)
    , m_keeper(
          this, [this] { saveSoon(); },
          [this] {
              try {
                  fileChangedOutside();
              } catch (const std::exception &error) {
                  report(toQ(error.what()));
              }
          })
    , m_watch(std::move(watch))
    , m_rings(this, [this] {
        try {
            checkShowing(zelk::Clock::ReadAll());
        } catch (const std::exception &error) {
            report(toQ(error.what()));
        }
    })
{}

// Defined here because the header only declares TMemIniFile, and unique_ptr needs the complete
// type to delete it. It does not call Save, so the owner must do that first.
AlarmClock::~AlarmClock() = default;

void AlarmClock::report(const QString &text)
{
    QMetaObject::invokeMethod(
        this, [this, text] { emit problemFound(text); }, Qt::QueuedConnection);
}

void AlarmClock::reportProblems(const std::vector<std::string> &problems)
{
    if (problems.empty())
        return;
    QStringList texts;
    for (const std::string &problem : problems)
        texts << toQ(problem);
    report(texts.join('\n'));
}

// ---------------------------------------------------------------------------
// Opening, saving, ending

void AlarmClock::Open(const std::string &folder, const std::string &inPlaceCopy)
{
    SettingsReader reader(folder, false, inPlaceCopy);
    OpenHeader(reader.Header());
    OpenContent(reader.Content());
}

void AlarmClock::OpenReadOnly(const std::string &folder)
{
    m_keeper.SetReadOnly();
    SettingsReader reader(folder, true);
    OpenHeader(reader.Header());
    OpenContent(reader.Content());
}

namespace {

std::string unreadableText(const std::string &openError)
{
    //: %1 is why the settings file cannot be read, without a full stop.
    return fromQ(QCoreApplication::translate(
                     "core::AlarmClock",
                     "%1. Zelk Alarm starts with its default settings and leaves that file as it is when "
                     "it ends, so nothing you change now is saved.")
                     .arg(toQ(openError)));
}

std::string unreadableAgainText(const std::string &openError)
{
    return fromQ(
        QCoreApplication::translate("core::AlarmClock",
                                    "%1. The settings file was changed by another program and cannot be read now. "
                                    "Zelk Alarm goes on with the settings it had and leaves that file as it is, so "
                                    "nothing you change now is saved until the file can be read again.")
            .arg(toQ(openError)));
}

} // namespace

void AlarmClock::OpenHeader(const StoreHeader &header)
{
    m_keeper.OpenHeader(header);
    if (!header.Restored.empty())
        m_problems.push_back(header.Restored);
    if (header.Unreadable)
        m_problems.push_back(unreadableText(header.OpenError));
    m_options = header.Options;
    m_windowLeft = header.Left;
    m_windowTop = header.Top;
    updateStatus();
}

bool AlarmClock::Opened() const
{
    return m_keeper.Opened();
}

void AlarmClock::OpenContent(StoreContent content)
{
    if (m_keeper.OpenContent(content))
        m_problems.push_back(unreadableText(content.OpenError));
    zelk::LoadedSettings &loaded = content.Loaded;
    m_alarms.AddAll(std::move(loaded.Alarms));
    if (loaded.FirstRun && !m_keeper.ReadOnly())
        m_alarms.SetChecked(m_alarms.Add(zelk::FirstRunAlarm()), true);
    m_problems.insert(m_problems.end(), loaded.Problems.begin(), loaded.Problems.end());
    // Over a settings file that could not be read, the kept snoozes find
    // none of their alarms: they stay in their file for a start that can.
    if (!m_keeper.Unreadable())
        readKept(zelk::Clock::ReadAll(), true);
    m_alarms.SelectNextAlarm();
    updateStatus();
    // Reported together, once the event loop runs and the windows are there.
    if (!m_keeper.ReadOnly())
        reportProblems(std::exchange(m_problems, {}));
}

void AlarmClock::Start()
{
    if (!m_watch)
        m_watch = SystemClockWatch();
    const auto tick = [this] {
        // No error crosses the event loop: it is reported instead.
        try {
            Tick();
        } catch (const std::exception &error) {
            report(toQ(error.what()));
        }
    };
    connect(m_watch.get(), &ClockWatch::wake, this, tick);
    connect(m_watch.get(), &ClockWatch::clockChanged, this, [this, tick] {
        // A new zone shows in the very next reading, and in its rules.
        zelk::Clock::ZoneChanged();
        m_wakePlan.ZoneChanged();
        ++m_zoneGeneration;
        tick();
    });
    m_started = true;
    m_stopped = false;
    m_keeper.Resume();
    // The clocks as they read now, for the first tick to tell a jump or a
    // set-back by, however long the clock then sleeps.
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    m_events.Start(reading);
    updateStatus(reading);
}

void AlarmClock::Stop()
{
    m_stopped = true;
    if (m_watch) {
        m_watch->disconnect(this);
        m_watch->SetEverySecond(false);
        m_watch->WakeAt(std::nullopt);
    }
    m_everySecond = false;
    m_keeper.Stop();
    m_rings.Stop();
    // The end: handled up to now, and nothing more is asked of the computer.
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    writeMark(reading);
    planComputerWake(reading);
    if (m_waker && std::exchange(m_awakeFor, std::nullopt))
        m_waker->LetSleep();
}

void AlarmClock::SetTextsShown(bool window, bool title)
{
    if (window == m_windowShown && title == m_titleShown)
        return;
    m_windowShown = window;
    m_titleShown = title;
    // Whatever the clock slept over, the texts are made for now.
    updateStatus();
}

void AlarmClock::Save()
{
    std::string conflict;
    if (!m_keeper.Save(m_options, m_alarms, m_windowLeft, m_windowTop, conflict))
        return;
    m_alarms.NumberAsSaved();
    if (!conflict.empty())
        report(tr("The settings file \"%1\" was changed by another program while Zelk Alarm had changes of its own "
                  "to save. Zelk Alarm saved its settings in that file, and kept the other version beside it as "
                  "\"%2\".")
                   .arg(toQ(zelk::AbsolutePath(m_keeper.FileName())), toQ(zelk::AbsolutePath(conflict))));
}

void AlarmClock::fileChangedOutside()
{
    switch (m_keeper.ChangedOutside()) {
    case SettingsKeeper::Outside::Nothing:
        return;
    case SettingsKeeper::Outside::Save:
        saveSoon();
        return;
    case SettingsKeeper::Outside::TakeIn:
        takeIn();
        return;
    }
}

void AlarmClock::takeIn()
{
    zelk::LoadedSettings loaded;
    int left = m_windowLeft;
    int top = m_windowTop;
    try {
        const zelk::TMemIniFile &store = m_keeper.Reread();
        loaded = zelk::LoadSettings(store);
        left = store.ReadInteger(ClockSection, "Left", left);
        top = store.ReadInteger(ClockSection, "Top", top);
    } catch (const zelk::EFOpenError &error) {
        // As at start: the program goes on with what it has and does not
        // write over a file it could not read.
        m_keeper.SetUnreadable(true);
        report(toQ(unreadableAgainText(error.Message())));
        return;
    }
    const bool wasUnreadable = m_keeper.Unreadable();
    m_keeper.SetUnreadable(false);
    std::vector<uint64_t> before;
    before.reserve(std::size_t(m_alarms.Count()));
    for (int i = 0; i < m_alarms.Count(); ++i)
        before.push_back(m_alarms.Id(i));
    emit settingsAboutToBeReloaded();
    m_alarms.Replace(std::move(loaded.Alarms));
    const bool newOptions = loaded.Options != m_options;
    m_options = loaded.Options;
    PlaceWindow(left, top);
    // An alarm whose section is gone takes its snooze and its queued rings
    // with it, as a removal does.
    std::unordered_set<uint64_t> after;
    for (int i = 0; i < m_alarms.Count(); ++i)
        after.insert(m_alarms.Id(i));
    for (const uint64_t id : before)
        if (!after.count(id)) {
            dropSnooze(id);
            dropQueued(id);
        }
    // The snoozes are kept with their alarms' keys, which the file may have
    // changed. Those kept from the last run waited for a file that could
    // be read.
    if (wasUnreadable) {
        readKept(zelk::Clock::ReadAll(), true);
        for (const std::string &problem : std::exchange(m_problems, {}))
            loaded.Problems.push_back(problem);
    } else if (!m_snoozes.Empty()) {
        snoozesChangedHere();
    }
    emit settingsReloaded();
    if (newOptions)
        emit optionsChanged();
    reportProblems(loaded.Problems);
    commandDone();
}

void AlarmClock::SaveIfChanged()
{
    if (m_keeper.Unsaved())
        Save();
}

void AlarmClock::saveSoon()
{
    try {
        SaveIfChanged();
    } catch (const std::exception &error) {
        // Said once; it tries again by itself, silently, until a save
        // succeeds (a change meanwhile waits for that try, and the exit
        // tries once more).
        if (m_keeper.SaveFailed())
            //: %1 is why the save failed, without a full stop.
            report(tr("%1. Your changes are kept while Zelk Alarm runs, and it tries again.").arg(toQ(error.what())));
    }
}

// ---------------------------------------------------------------------------
// The tick

void AlarmClock::commandDone()
{
    m_markDue = true;
    // The views see the next alarm at once; what is due rings at the tick.
    m_alarms.SelectNextAlarm();
    updateStatus();
    requestTick();
}

void AlarmClock::requestTick()
{
    if (m_stopped || std::exchange(m_tickRequested, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!std::exchange(m_tickRequested, false))
                return;
            try {
                Tick();
            } catch (const std::exception &error) {
                report(toQ(error.what()));
            }
        },
        Qt::QueuedConnection);
}

void AlarmClock::Tick()
{
    if (m_stopped)
        return;
    // A tick asked for and not run yet is this one.
    m_tickRequested = false;
    // The one reading of the clock that everything in this tick goes by.
    tick(zelk::Clock::ReadAll());
}

void AlarmClock::tick(const zelk::ClockReading &reading)
{
    const TDateTime now = zelk::EncodeDateTime(reading.Local);
    const ClockEvent event = m_events.Read(reading);
    if (event.SetBackMs)
        setBack(event.SetBackMs, now);
    else if (event.OffsetChangeMs)
        keepRealDistance(event.OffsetChangeMs, now);

    m_alarms.SelectNextAlarm();
    std::vector<Delivery> due;
    std::vector<Missed> missed;
    std::optional<std::string> awaySound;
    collectDue(now, event.Away, due, missed, awaySound);
    dueSnoozes(reading.UtcMs, now, event.Away, due, missed, awaySound);
    // Rung in the order of their times (snoozes among the alarms), the
    // higher item first on a tie.
    std::stable_sort(due.begin(), due.end(), [](const Delivery &a, const Delivery &b) { return a.DueAt < b.DueAt; });
    for (Delivery &delivery : due)
        m_rings.Push(std::move(delivery));
    // One sound for the missed alarms, if any of them had one, at the wake.
    if (awaySound) {
        TAlarmSetting played;
        played.SoundFile = *awaySound;
        playFor(played, RingSound::Owner::Away, 0);
    }
    takeMissed(std::move(missed), now);
    m_alarms.SelectNextAlarm();
    checkShowing(reading);
    deliverNext(reading.MonotonicMs);
    updateStatus(reading);
    // Kept when something rang or moved on, else once a minute.
    if (!due.empty() || m_markDue || !m_markWrittenUtc || reading.UtcMs - *m_markWrittenUtc >= RunMark::RefreshMs ||
        reading.UtcMs < *m_markWrittenUtc)
        writeMark(reading);
}

void AlarmClock::setBack(int64_t ms, TDateTime now)
{
    m_alarms.ResetEnabled(now);
    RefreshTexts();
    // A snooze keeps its length in real time.
    if (!m_snoozes.Empty()) {
        m_snoozes.Shift(-ms);
        snoozesChangedHere();
    }
}

void AlarmClock::keepRealDistance(int64_t offsetChangeMs, TDateTime now)
{
    // A repeating alarm's ring counted from its last (close, or due time)
    // lies a real span ahead: the wall clock's move must not stretch or cut
    // it. A ring at its window's start is a time on the wall clock, and stays.
    bool moved = false;
    for (int i = 0; i < m_alarms.Count(); ++i) {
        TAlarmSetting *alarm = m_alarms.Alarm(i);
        if (!m_alarms.Checked(i) || m_alarms.Held(i) || !alarm->Repeating)
            continue;
        const zelk::DateTimeParts next = zelk::DecodeDateTime(alarm->NextTime);
        const zelk::DateTimeParts start = zelk::DecodeDateTime(alarm->StartTime);
        if (next.Hour == start.Hour && next.Minute == start.Minute && next.Second == 0 && next.Millisecond == 0)
            continue;
        alarm->NextTime = zelk::AddX(alarm->NextTime, MsToDays(offsetChangeMs));
        // Moved out of its window, or off its days: its next ring from now.
        if (!alarm->InWindow(alarm->NextTime) || !(alarm->Days & (1u << zelk::DayOfWeek(alarm->NextTime))))
            alarm->Reset(now);
        moved = true;
    }
    if (moved)
        m_alarms.Changed();
}

void AlarmClock::collectDue(TDateTime now, bool away, std::vector<Delivery> &due, std::vector<Missed> &missed,
                            std::optional<std::string> &awaySound)
{
    // CurrentAlarm is the enabled alarm due first: when it is not due, none is.
    const TAlarmSetting *current = m_alarms.CurrentAlarm;
    if (!current || !(now > current->NextTime))
        return;
    std::vector<int> passed;
    for (int i = 0; i < m_alarms.Count(); ++i) {
        const TAlarmSetting *alarm = m_alarms.Alarm(i);
        if (m_alarms.Checked(i) && !m_alarms.Held(i) && !m_alarms.Draft(i) && alarm->HasDays() && now > alarm->NextTime)
            passed.push_back(i);
    }

    for (int index : passed) {
        TAlarmSetting *alarm = m_alarms.Alarm(index);
        // Missed: it fell due in the time the computer was away, not just
        // now (the clock may wake for it right after a short suspend).
        if (away && WallMs(now) - WallMs(alarm->NextTime) >= AwayThresholdMs) {
            const bool ringsNow = listMissed(*alarm, m_alarms.Id(index), now, missed, awaySound);
            movedOn(index);
            if (!ringsNow)
                continue;
        }
        if (alarm->ShowDialog) {
            // Held until its dialog closes; its sound plays as the dialog shows.
            Delivery delivery;
            delivery.AlarmId = m_alarms.Id(index);
            delivery.Alarm = *alarm;
            delivery.DueAt = alarm->NextTime;
            due.push_back(std::move(delivery));
            m_alarms.SetHeld(index, true);
        } else {
            // A sound alone plays at once, and the next ring counts from
            // the time this one was due.
            if (alarm->PlaySound)
                soundAlone(*alarm, m_alarms.Id(index));
            alarm->MoveOnAfterRing(now);
            movedOn(index);
        }
    }
}

bool AlarmClock::listMissed(TAlarmSetting &alarm, uint64_t alarmId, TDateTime now, std::vector<Missed> &missed,
                            std::optional<std::string> &awaySound)
{
    // Each ring it had while the computer was away, on its step, is in the
    // notice at its own time; the one due within the last minute rings now,
    // as a single alarm due then does. What is left is its next ring.
    // They make one line of the notice, however many they were.
    const bool seen = alarm.ShowDialog || alarm.PlaySound;
    Missed rang{alarm.Message, 0, false, alarmId, 0, 0};
    const auto list = [&] {
        if (!seen || rang.Count == 0)
            return;
        missed.push_back(rang);
        if (alarm.PlaySound && !awaySound)
            awaySound = alarm.SoundFile;
    };
    for (int rings = 0; now > alarm.NextTime; ++rings) {
        if (WallMs(now) - WallMs(alarm.NextTime) < AwayThresholdMs) {
            list();
            return true;
        }
        if (rings == MaxAwayRings) {
            // Away longer than such a count is worth: on from now.
            alarm.Recalculate(now);
            list();
            return false;
        }
        if (rang.Count++ == 0)
            rang.FirstAt = alarm.NextTime;
        rang.DueAt = alarm.NextTime;
        // The ring after this one: a single alarm's next day, a repeating
        // alarm's next step.
        alarm.MoveOnAfterRing(alarm.Repeating ? alarm.NextTime : zelk::AddX(alarm.NextTime, MsToDays(1)));
    }
    list();
    return false;
}

void AlarmClock::dueSnoozes(int64_t utcMs, TDateTime now, bool away, std::vector<Delivery> &due,
                            std::vector<Missed> &missed, std::optional<std::string> &awaySound)
{
    bool changed = false;
    const std::vector<PendingSnooze> rung = m_snoozes.TakeDue(utcMs, m_alarms, changed);
    for (const PendingSnooze &snooze : rung) {
        const TAlarmSetting &alarm = *m_alarms.Alarm(m_alarms.IndexOfId(snooze.AlarmId));
        const TDateTime dueAt = zelk::AddX(now, MsToDays(snooze.DueUtcMs - utcMs));
        if (away && utcMs - snooze.DueUtcMs >= AwayThresholdMs) {
            missed.push_back({alarm.Message, dueAt, true, snooze.AlarmId, 1, dueAt});
            if (alarm.PlaySound && !awaySound)
                awaySound = alarm.SoundFile;
        } else if (alarm.ShowDialog) {
            Delivery delivery;
            delivery.AlarmId = snooze.AlarmId;
            delivery.Alarm = alarm;
            delivery.DueAt = dueAt;
            delivery.Snoozed = true;
            due.push_back(std::move(delivery));
        } else if (alarm.PlaySound) {
            soundAlone(alarm, snooze.AlarmId);
        }
    }
    if (changed)
        snoozesChangedHere();
}

void AlarmClock::takeMissed(std::vector<Missed> missed, TDateTime now)
{
    if (missed.empty())
        return;
    // A notice that is out, or waiting, takes them; else a new one.
    bool out = false;
    Delivery *notice = m_rings.Notice(out);
    std::vector<Missed> &away = notice ? notice->Away : missed;
    if (notice)
        for (Missed &more : missed) {
            // An alarm already in it (a repeating alarm over two wakes) stays one line.
            const auto same = std::find_if(away.begin(), away.end(), [&more](const Missed &listed) {
                return !listed.Snoozed && !more.Snoozed && listed.AlarmId == more.AlarmId && more.AlarmId;
            });
            if (same == away.end()) {
                away.push_back(std::move(more));
                continue;
            }
            same->Count += more.Count;
            same->FirstAt = std::min(same->FirstAt, more.FirstAt);
            same->DueAt = std::max(same->DueAt, more.DueAt);
        }
    std::stable_sort(away.begin(), away.end(), [](const Missed &a, const Missed &b) { return a.DueAt < b.DueAt; });
    if (!notice) {
        Delivery fresh;
        fresh.DueAt = now;
        fresh.Alarm.ShowDialog = true;
        fresh.Away = std::move(missed);
        m_rings.Push(std::move(fresh));
    } else if (out) {
        const Delivery changed = *notice; // as below, for every handler alike
        emit deliveryChanged(changed);
    }
}

void AlarmClock::movedOn(int index)
{
    m_markDue = true;
    m_alarms.Changed();
    m_alarms.SetText(index, m_alarms.Alarm(index)->Summary());
    emit alarmChanged(index);
}

// ---------------------------------------------------------------------------
// A ring's life

void AlarmClock::deliverNext(int64_t monotonicMs)
{
    if (m_stopped)
        return;
    // The wait and the auto-dismissal run from the moment the ring is out.
    const Delivery *handed = m_rings.HandOver(monotonicMs, m_options);
    if (!handed)
        return;
    if (handed->Alarm.PlaySound)
        playFor(handed->Alarm, RingSound::Owner::Delivery, handed->Id);
    // Each handler gets the ring as it came out, even when one before it
    // has ended it (and freed what the queue held).
    const Delivery out = *handed;
    stayAwakeWhileRinging();
    emit deliveryReady(out);
    // A handler may have closed it at once (an auto-dismissal of 0 seconds).
    if (m_rings.IsShowing(out.Id))
        armShowingTimer(monotonicMs);
}

bool AlarmClock::CanClose() const
{
    return m_rings.CanClose(zelk::Clock::ReadAll().MonotonicMs);
}

int64_t AlarmClock::WaitLeftMs() const
{
    return m_rings.WaitLeftMs(zelk::Clock::ReadAll().MonotonicMs);
}

std::optional<int64_t> AlarmClock::DismissLeftMs() const
{
    return m_rings.DismissLeftMs(zelk::Clock::ReadAll().MonotonicMs);
}

void AlarmClock::checkShowing(const zelk::ClockReading &reading)
{
    const int64_t monotonicMs = reading.MonotonicMs;
    switch (m_rings.Check(monotonicMs)) {
    case RingQueue::Deadline::Dismiss:
        endShowing(reading);
        return;
    case RingQueue::Deadline::WaitOver: {
        const Delivery changed = *m_rings.Showing();
        emit deliveryChanged(changed);
        break;
    }
    case RingQueue::Deadline::None:
        break;
    }
    armShowingTimer(monotonicMs);
}

void AlarmClock::armShowingTimer(int64_t monotonicMs)
{
    if (m_stopped)
        m_rings.Stop();
    else
        m_rings.Arm(monotonicMs);
}

QString AlarmClock::NextAlarmText() const
{
    const Delivery *out = m_rings.Showing();
    return out ? core::NextAlarmText(*out, zelk::Now()) : QString();
}

AlarmClock::Commands AlarmClock::Available() const
{
    Commands available;
    const bool ringOut = m_rings.Showing() != nullptr;
    available.Reset = !ringOut;
    available.Preferences = !ringOut;
    available.Exit = !ringOut;
    available.CancelSnooze = !m_snoozes.All().empty();
    return available;
}

QString AlarmClock::Dismiss(uint64_t deliveryId)
{
    if (!m_rings.IsShowing(deliveryId))
        return tr("No alarm dialog is open.");
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    if (!m_rings.CanClose(reading.MonotonicMs))
        return tr("The alarm dialog cannot be closed yet: its wait time is still running.");
    endShowing(reading);
    return QString();
}

QString AlarmClock::Snooze(uint64_t deliveryId, int minutes)
{
    if (!m_rings.IsShowing(deliveryId))
        return tr("No alarm dialog is open.");
    if (m_rings.Showing()->IsAwayNotice())
        return tr("The notice of missed alarms cannot be snoozed.");
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    if (!m_rings.CanClose(reading.MonotonicMs))
        return tr("The alarm cannot be snoozed yet: its wait time is still running.");
    const uint64_t alarmId = m_rings.Showing()->AlarmId;
    endShowing(reading);
    const int index = m_alarms.IndexOfId(alarmId);
    // Disabled or removed while it rang: nothing rings again.
    if (index >= 0 && m_alarms.Checked(index)) {
        const int length = minutes > 0 ? minutes : m_options.Snooze;
        m_snoozes.Put(alarmId, reading.UtcMs + int64_t(std::clamp(length, zelk::MinSnooze, zelk::MaxSnooze)) * 60000);
        snoozesChangedHere();
    }
    updateStatus(reading);
    return QString();
}

void AlarmClock::endShowing(const zelk::ClockReading &reading)
{
    const Delivery done = m_rings.End();
    stayAwakeWhileRinging();
    const int index = done.IsAwayNotice() || done.Snoozed ? -1 : m_alarms.IndexOfId(done.AlarmId);
    if (index >= 0) {
        m_alarms.SetHeld(index, false);
        // The next occurrence counts from this moment; a snoozed alarm's own
        // schedule goes on as if it had been closed now.
        m_alarms.ResetAlarm(m_alarms.Alarm(index), zelk::EncodeDateTime(reading.Local));
        movedOn(index);
    }
    // A sound that repeats is the ring's, and ends with it.
    ringEnded(RingSound::Owner::Delivery, done.Id);
    stayAwakeWhileRinging();
    emit deliveryEnded(done.Id);
    // The next ring waiting shows at the next tick: a moment without a
    // dialog tells the user that a new one came.
    m_alarms.SelectNextAlarm();
    updateStatus(reading);
}

void AlarmClock::CancelSnoozes()
{
    if (!m_snoozes.Clear())
        return;
    snoozesChangedHere();
    updateStatus();
}

// ---------------------------------------------------------------------------
// A ring's sound

void AlarmClock::playFor(const TAlarmSetting &alarm, RingSound::Owner owner, uint64_t id)
{
    const bool wasPlaying = m_sound.Playing();
    const SoundRequest request = m_sound.Start(alarm, m_options, owner, id);
    emit soundRequested(request);
    stayAwakeWhileRinging();
    if (!wasPlaying)
        emit soundPlayingChanged(true);
}

void AlarmClock::soundAlone(const TAlarmSetting &alarm, uint64_t alarmId)
{
    playFor(alarm, RingSound::Owner::SoundOnly, alarmId);
    std::erase_if(m_soundsBeforeAnswer, [alarmId](const auto &rang) { return rang.first == alarmId; });
    m_soundsBeforeAnswer.emplace_back(alarmId, alarm);
    emit soundRang(alarmId, alarm);
}

void AlarmClock::ringEnded(RingSound::Owner owner, uint64_t id)
{
    if (!m_sound.Ends(owner, id))
        return;
    emit soundStopped();
    stayAwakeWhileRinging();
    emit soundPlayingChanged(false);
}

QString AlarmClock::StopSound()
{
    const std::optional<uint64_t> soundOnly = m_sound.SoundOnlyRing();
    if (!m_sound.Stop())
        return tr("No sound is playing.");
    emit soundStopped();
    stayAwakeWhileRinging();
    emit soundPlayingChanged(false);
    if (soundOnly)
        emit soundOnlyRingEnded(*soundOnly);
    return QString();
}

void AlarmClock::EndSoundOnlyRing(uint64_t alarmId)
{
    ringEnded(RingSound::Owner::SoundOnly, alarmId);
}

void AlarmClock::SoundEnded()
{
    if (!m_sound.Playing())
        return;
    m_sound.Ended();
    stayAwakeWhileRinging();
    emit soundPlayingChanged(false);
}

// Awake while a ring is out, its dialog or its own sound: a computer woken
// for it must not sleep again. The dialog's message is the reason while one
// is out; the notice of what was missed is no ring, and holds nothing.
void AlarmClock::stayAwakeWhileRinging()
{
    if (!m_waker || m_stopped)
        return;
    const Delivery *out = m_rings.Showing();
    const std::optional<std::string> reason =
        out && !out->IsAwayNotice() ? std::optional<std::string>(out->Alarm.Message) : m_sound.RingPlaying();
    if (reason == m_awakeFor)
        return;
    m_awakeFor = reason;
    if (reason)
        m_waker->StayAwake(*reason);
    else
        m_waker->LetSleep();
}

void AlarmClock::SetAudioFacts(const AudioFacts &facts)
{
    // The sounds alone whose line this answer settles: those that rang
    // before it came, and the one still playing. One whose sound was heard
    // and is over keeps what it said, whatever changes later.
    std::vector<std::pair<uint64_t, TAlarmSetting>> alone = std::exchange(m_soundsBeforeAnswer, {});
    if (const std::optional<uint64_t> playing = m_sound.SoundOnlyRing()) {
        const int index = m_alarms.IndexOfId(*playing);
        const bool listed =
            std::any_of(alone.begin(), alone.end(), [&](const auto &rang) { return rang.first == *playing; });
        if (index >= 0 && !listed)
            alone.emplace_back(*playing, *m_alarms.Alarm(index));
    }
    if (facts == m_audio)
        return;
    const Delivery *out = m_rings.Showing();
    const QString before = out ? NoSoundText(out->Alarm) : QString();
    std::vector<QString> aloneBefore;
    for (const auto &[id, alarm] : alone)
        aloneBefore.push_back(NoSoundText(alarm));
    m_audio = facts;
    emit audioChanged();
    if (out && m_rings.Showing() == out && NoSoundText(out->Alarm) != before) {
        const Delivery changed = *out;
        emit deliveryChanged(changed);
    }
    for (std::size_t i = 0; i < alone.size(); ++i)
        if (NoSoundText(alone[i].second) != aloneBefore[i])
            emit soundRangChanged(alone[i].first, alone[i].second);
}

QString AlarmClock::NoSoundText(const TAlarmSetting &alarm) const
{
    if (!alarm.PlaySound)
        return QString();
    const bool ownSound = !alarm.SoundFile.empty() && QFileInfo(toQ(alarm.SoundFile)).isFile();
    return core::NoSoundText(m_audio, ownSound);
}

void AlarmClock::dropSnooze(uint64_t alarmId)
{
    if (m_snoozes.Drop(alarmId))
        snoozesChangedHere();
}

void AlarmClock::dropQueued(uint64_t alarmId)
{
    const bool held = m_rings.DropWaiting(alarmId);
    const int index = m_alarms.IndexOfId(alarmId);
    // Its ring will not be delivered: it is let go (the one that is out
    // keeps it until it ends).
    const Delivery *out = m_rings.Showing();
    if (held && index >= 0 && !(out && out->AlarmId == alarmId && !out->Snoozed))
        m_alarms.SetHeld(index, false);
}

// ---------------------------------------------------------------------------
// Snoozes kept over a restart

void AlarmClock::snoozesChangedHere()
{
    m_markDue = true;
    emit snoozesChanged();
    if (!m_keeper.Kept() || !m_snoozes.HasFile())
        return;
    try {
        m_snoozes.Write(m_alarms);
    } catch (const std::exception &error) {
        report(tr("The snoozed alarms cannot be kept over a restart: %1.").arg(toQ(error.what())));
    }
}

void AlarmClock::readKept(const zelk::ClockReading &reading, bool withMark)
{
    const TDateTime now = zelk::EncodeDateTime(reading.Local);
    SnoozeBook::Kept kept;
    bool snoozesRead = false;
    if (m_snoozes.HasKept()) {
        try {
            kept = m_snoozes.Read(m_alarms, now, reading.UtcMs);
            snoozesRead = true;
        } catch (const std::exception &error) {
            m_problems.push_back(
                fromQ(tr("The snoozed alarms kept from the last run cannot be read: %1.").arg(toQ(error.what()))));
        }
    }
    if (m_keeper.ReadOnly())
        return;
    // One sound at the start for all that passed, as at a wake.
    std::optional<std::string> awaySound;
    if (!kept.AwaySound.empty())
        awaySound = kept.AwaySound;
    if (withMark)
        readMark(reading, kept.Passed, awaySound);
    if (!kept.Passed.empty()) {
        if (awaySound)
            QMetaObject::invokeMethod(
                this,
                [this, sound = *awaySound] {
                    TAlarmSetting played;
                    played.SoundFile = sound;
                    playFor(played, RingSound::Owner::Away, 0);
                },
                Qt::QueuedConnection);
        takeMissed(std::move(kept.Passed), now);
    }
    // What is kept now: the snoozes still ahead.
    if (snoozesRead)
        snoozesChangedHere();
}

void AlarmClock::readMark(const zelk::ClockReading &reading, std::vector<Missed> &missed,
                          std::optional<std::string> &awaySound)
{
    std::optional<RunMark::Kept> kept;
    try {
        kept = m_mark.Read(m_alarms);
    } catch (const std::exception &error) {
        m_problems.push_back(
            fromQ(tr("What fell due while Zelk Alarm was not running cannot be read: %1.").arg(toQ(error.what()))));
        return;
    }
    // The first start, or a mark ahead of now (the clock was set back
    // since): nothing is known to have passed.
    if (!kept || kept->HandledUtcMs > reading.UtcMs)
        return;
    const TDateTime now = zelk::EncodeDateTime(reading.Local);
    const auto localOf = [&](int64_t utcMs) { return zelk::AddX(now, MsToDays(utcMs - reading.UtcMs)); };
    const TDateTime handled = localOf(kept->HandledUtcMs);
    std::vector<std::optional<int64_t>> keptNext(std::size_t(m_alarms.Count()));
    for (const RunMark::NextRing &ring : kept->Next)
        keptNext[std::size_t(ring.Index)] = ring.UtcMs;
    for (int i = 0; i < m_alarms.Count(); ++i) {
        TAlarmSetting *alarm = m_alarms.Alarm(i);
        if (!m_alarms.Checked(i) || m_alarms.Draft(i) || !alarm->HasDays())
            continue;
        // Its first ring after the mark: the one kept, else the one a start
        // at the mark would have counted.
        const TDateTime before = alarm->NextTime;
        if (const std::optional<int64_t> next = keptNext[std::size_t(i)]; next && *next > kept->HandledUtcMs)
            alarm->NextTime = localOf(*next);
        else
            alarm->Restart(handled);
        // Listed, as after a sleep; the last ring within a minute is left
        // due, and the first tick rings it.
        if (now > alarm->NextTime)
            listMissed(*alarm, m_alarms.Id(i), now, missed, awaySound);
        if (alarm->NextTime != before)
            movedOn(i);
    }
}

void AlarmClock::writeMark(const zelk::ClockReading &reading)
{
    if (!m_mark.HasFile() || !m_keeper.Kept() || !m_keeper.Opened())
        return;
    // Not past a ring that is due and was not handled yet (the end came
    // before the tick did): the next start lists it.
    int64_t handled = reading.UtcMs;
    const int64_t offsetMs = m_events.OffsetMs();
    if (const TAlarmSetting *current = m_alarms.CurrentAlarm;
        current && zelk::EncodeDateTime(reading.Local) > current->NextTime)
        handled = std::min(handled, m_wakePlan.RingUtcMs(current->NextTime, reading, offsetMs) - 1);
    for (const PendingSnooze &snooze : m_snoozes.All())
        handled = std::min(handled, snooze.DueUtcMs - 1);
    std::vector<RunMark::NextRing> next;
    m_markUtc.resize(std::size_t(m_alarms.Count()));
    for (int i = 0; i < m_alarms.Count(); ++i) {
        const TAlarmSetting *alarm = m_alarms.Alarm(i);
        if (!m_alarms.Checked(i) || m_alarms.Draft(i) || m_alarms.Held(i) || !alarm->Repeating || !alarm->HasDays())
            continue;
        // The zone's rules are asked once for each next ring: a minute's
        // mark of many alarms finds most of them where they were. An instant
        // still ahead holds for as long as the time, the offset and the zone
        // it was found for.
        MarkInstant &known = m_markUtc[std::size_t(i)];
        if (!(known.Next == alarm->NextTime && known.OffsetMs == offsetMs && known.Zone == m_zoneGeneration &&
              known.UtcMs > reading.UtcMs))
            known = {alarm->NextTime, offsetMs, m_zoneGeneration,
                     m_wakePlan.RingUtcMs(alarm->NextTime, reading, offsetMs)};
        next.push_back({i, known.UtcMs});
    }
    m_markWrittenUtc = reading.UtcMs;
    m_markDue = false;
    try {
        m_mark.Write(handled, m_alarms, next);
        m_markFailed = false;
    } catch (const std::exception &error) {
        // Said once, until a write succeeds again.
        if (!std::exchange(m_markFailed, true))
            report(tr("What falls due while Zelk Alarm is not running cannot be kept: %1.").arg(toQ(error.what())));
    }
}

// ---------------------------------------------------------------------------
// What the views show

TDateTime AlarmClock::SnoozeTime(const PendingSnooze &snooze) const
{
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    return zelk::AddX(zelk::EncodeDateTime(reading.Local), MsToDays(snooze.DueUtcMs - reading.UtcMs));
}

std::optional<NextRing> AlarmClock::Next() const
{
    return next(zelk::Clock::ReadAll());
}

std::optional<NextRing> AlarmClock::next(const zelk::ClockReading &reading) const
{
    return NextRingAt(m_alarms, m_snoozes.All(), m_rings.Showing(), reading, m_wakePlan, m_events.OffsetMs());
}

void AlarmClock::updateStatus()
{
    updateStatus(zelk::Clock::ReadAll());
}

void AlarmClock::updateStatus(const zelk::ClockReading &reading)
{
    const std::optional<NextRing> next = this->next(reading);
    // Another ring, or the same at another moment (kept to the millisecond,
    // as a snooze's local time is worked out anew at every reading).
    const std::optional<std::tuple<uint64_t, bool, int64_t>> nextKey =
        next ? std::optional(std::tuple(next->AlarmId, next->Snoozed, std::llround(next->At * zelk::MSecsPerDay)))
             : std::nullopt;
    if (nextKey != m_lastNext) {
        m_lastNext = nextKey;
        emit nextRingChanged();
    }
    QString windowText = ClockText(m_options.WindowCaption, next);
    QString titleText = ClockText(m_options.ApplicationCaption, next);
    if (windowText != m_windowText || titleText != m_titleText) {
        m_windowText = std::move(windowText);
        m_titleText = std::move(titleText);
        emit statusChanged();
    }
    schedule(next, reading);
    planComputerWake(reading);
}

void AlarmClock::planComputerWake(const zelk::ClockReading &reading)
{
    if (!m_waker || !m_started)
        return;
    const std::optional<int64_t> at =
        m_stopped ? std::nullopt : m_wakePlan.ComputerWakeUtcMs(m_alarms, m_snoozes.All(), reading);
    if (at == m_computerWake)
        return;
    m_computerWake = at;
    if (at)
        m_waker->Arm(*at);
    else
        m_waker->Disarm();
}

void AlarmClock::schedule(const std::optional<NextRing> &next, const zelk::ClockReading &reading)
{
    if (!m_started || m_stopped || !m_watch)
        return;
    // A countdown on screen changes every second; it is frozen while its
    // ring is out, and "None Due" never changes by itself.
    const bool countdown =
        (m_windowShown && m_options.WindowCaption == 1) || (m_titleShown && m_options.ApplicationCaption == 1);
    const bool everySecond = countdown && next && !next->Ringing;
    if (everySecond != std::exchange(m_everySecond, everySecond))
        m_watch->SetEverySecond(everySecond);
    // Ticking every second, the ticks see everything else within a second,
    // but a ring must not wait for the next of them: it is woken for at its
    // own instant, as a sleeping clock is.
    const TAlarmSetting *current = m_alarms.CurrentAlarm;
    const int64_t offsetMs = m_events.OffsetMs();
    m_watch->WakeAt(everySecond ? m_wakePlan.NextRingWakeUtcMs(current, m_snoozes.All(), reading, offsetMs)
                                : m_wakePlan.NextWakeUtcMs(current, m_snoozes.All(),
                                                           m_rings.Waiting() && !m_rings.Showing(), reading, offsetMs));
}

// ---------------------------------------------------------------------------
// Commands

void AlarmClock::Reset()
{
    if (TAlarmSetting *current = m_alarms.CurrentAlarm) {
        const int index = m_alarms.IndexOf(current);
        m_alarms.ResetAlarm(current, zelk::Now());
        movedOn(index);
    }
    commandDone();
}

int AlarmClock::AddAlarm(std::unique_ptr<TAlarmSetting> alarm, bool checked)
{
    std::string text = alarm->Summary();
    const int index = m_alarms.InsertionIndex(text);
    emit alarmAboutToBeInserted(index);
    m_alarms.Insert(index, std::move(alarm), std::move(text));
    emit alarmInserted(index);
    if (checked) {
        TAlarmSetting *added = m_alarms.Alarm(index);
        const TDateTime now = zelk::Now();
        if (now > added->NextTime) {
            added->Recalculate(now);
            movedOn(index);
        }
        m_alarms.SetChecked(index, true);
        emit alarmChanged(index);
    }
    m_keeper.MarkChanged();
    commandDone();
    return index;
}

int AlarmClock::AddDraft()
{
    auto alarm = std::make_unique<TAlarmSetting>();
    // A new alarm shows its dialog unless the user says otherwise, so that
    // one saved as it stands is seen when it rings.
    alarm->ShowDialog = true;
    // Its sound, once chosen, goes on until the ring is answered and rises
    // gently rather than at full volume at once.
    alarm->RepeatSound = true;
    alarm->SoundFadeIn = 30;
    std::string text = alarm->Summary();
    const int index = m_alarms.InsertionIndex(text);
    emit alarmAboutToBeInserted(index);
    m_alarms.Insert(index, std::move(alarm), std::move(text));
    m_alarms.SetDraft(index, true);
    emit alarmInserted(index);
    return index;
}

void AlarmClock::DiscardDraft(int index)
{
    // An index out of range, or an item that is no longer a draft, is left alone.
    if (index >= 0 && index < m_alarms.Count() && m_alarms.Draft(index))
        RemoveAlarm(index);
}

void AlarmClock::RemoveAlarm(int index)
{
    const uint64_t id = m_alarms.Id(index);
    const bool draft = m_alarms.Draft(index);
    emit alarmAboutToBeRemoved(index);
    m_alarms.Remove(index);
    emit alarmRemoved(index);
    dropSnooze(id);
    dropQueued(id);
    if (!draft)
        m_keeper.MarkChanged();
    commandDone();
}

void AlarmClock::SetEnabled(int index, bool enabled)
{
    if (m_alarms.Checked(index) == enabled)
        return;
    TAlarmSetting *alarm = m_alarms.Alarm(index);
    // An alarm switched on counts from now: a time that passed while it was
    // off is not due.
    const TDateTime now = zelk::Now();
    if (enabled && now > alarm->NextTime) {
        alarm->Recalculate(now);
        movedOn(index);
    }
    m_alarms.SetChecked(index, enabled);
    if (!enabled) {
        // Switched off, it rings no more: not its queued rings, nor its snooze.
        const uint64_t id = m_alarms.Id(index);
        dropSnooze(id);
        dropQueued(id);
    }
    emit alarmChanged(index);
    if (!m_alarms.Draft(index))
        m_keeper.MarkChanged();
    commandDone();
}

void AlarmClock::StoreAlarm(int index, const TAlarmSetting &edited)
{
    m_alarms.Store(index, edited);
    emit alarmChanged(index);
    m_keeper.MarkChanged();
    // A kept snooze finds its alarm at the next start by the alarm's keys.
    if (m_snoozes.Has(m_alarms.Id(index)))
        snoozesChangedHere();
    commandDone();
}

void AlarmClock::TestAlarm(int index)
{
    m_alarms.SetNextTime(index, zelk::AddX(zelk::Now(), 500.0 / zelk::MSecsPerDay));
    emit alarmChanged(index);
    commandDone();
}

void AlarmClock::SetOptions(const ApplicationOptions &options)
{
    if (options == m_options)
        return;
    m_options = options;
    emit optionsChanged();
    m_keeper.MarkChanged();
    updateStatus();
}

void AlarmClock::SetWindowPosition(int left, int top)
{
    if (left == m_windowLeft && top == m_windowTop)
        return;
    PlaceWindow(left, top);
    m_keeper.MarkChanged();
}

// Does not mark a change, so placing the window at start-up causes no write by itself.
void AlarmClock::PlaceWindow(int left, int top)
{
    m_windowLeft = left;
    m_windowTop = top;
}

void AlarmClock::RefreshTexts()
{
    for (int i = 0; i < m_alarms.Count(); ++i)
        m_alarms.SetText(i, m_alarms.Alarm(i)->Summary());
    // One signal stands for all items, in place of an alarmChanged for each.
    emit textsRefreshed();
}

} // namespace core
