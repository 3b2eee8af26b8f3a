#include "AlarmClock.h"

#include "ClockWatch.h"
#include "Errors.h"
#include "MemIniFile.h"
#include "SettingsFile.h"
#include "SettingsReader.h"
#include "StoredSettings.h"
#include "qzFILE.h"
#include "qzText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace core {

using qz::toQ;

namespace {

TDateTime msToDays(int64_t ms)
{
    return static_cast<TDateTime>(static_cast<long double>(ms) / zelk::MSecsPerDay);
}

// A local date-time as whole milliseconds, the way the wall clock counts them.
int64_t wallMs(TDateTime local)
{
    return std::llround(static_cast<long double>(local) * zelk::MSecsPerDay);
}

// 1 January 1970, where UTC milliseconds count from, as wall-clock milliseconds.
constexpr int64_t UnixEpochWallMs = INT64_C(25569) * zelk::MSecsPerDay;

int64_t monotonicNow()
{
    return zelk::Clock::ReadAll().MonotonicMs;
}

// The settings keys of an alarm, as the file holds them: what a snooze kept
// over a restart finds its alarm by.
std::string alarmKeys(const TAlarmSetting &alarm)
{
    zelk::TMemIniFile keys{std::string()};
    alarm.SaveToIni(keys, "Alarm");
    return keys.Text();
}

constexpr char SnoozeSectionPrefix[] = "Snooze.";

} // namespace

QString ClockText(int choice, const std::optional<NextRing> &next)
{
    switch (choice) {
    case 0:
        return next ? toQ(zelk::FormatDateTime("h:nnam/pm", next->At)) : QStringLiteral("None Due");
    case 1: {
        if (!next)
            return QStringLiteral("None Due");
        if (next->Ringing)
            return QStringLiteral("0:00:00");
        // The time until the ring, whole days dropped, plus a second. A ring
        // just past (before the tick rings it) reads as the time until the
        // clock next reaches its time of day.
        const int64_t day = zelk::MSecsPerDay;
        const int64_t left = ((next->MsLeft % day) + day) % day + 1000;
        return toQ(zelk::FormatDateTime(left < 3600000 ? "n:ss" : "h:nn:ss", msToDays(left)));
    }
    default:
        return QString();
    }
}

AlarmClock::AlarmClock(QObject *parent)
    : AlarmClock(nullptr, parent)
{}

AlarmClock::AlarmClock(std::unique_ptr<ClockWatch> watch, QObject *parent)
    : QObject(parent)
    , m_file(new SettingsFile(this))
    , m_watch(std::move(watch))
    , m_saveTimer(new QTimer(this))
    , m_showingTimer(new QTimer(this))
{
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(SaveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &AlarmClock::saveSoon);
    connect(m_file, &SettingsFile::changedOutside, this, [this] {
        try {
            fileChangedOutside();
        } catch (const std::exception &error) {
            report(toQ(error.what()));
        }
    });
    m_showingTimer->setSingleShot(true);
    m_showingTimer->setTimerType(Qt::PreciseTimer);
    connect(m_showingTimer, &QTimer::timeout, this, [this] {
        try {
            checkShowing();
        } catch (const std::exception &error) {
            report(toQ(error.what()));
        }
    });
}

AlarmClock::~AlarmClock() = default;

void AlarmClock::report(const QString &text)
{
    QMetaObject::invokeMethod(
        this, [this, text] { emit problemFound(text); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Opening, saving, ending

void AlarmClock::Open(const std::string &folder)
{
    SettingsReader reader(folder, false);
    OpenHeader(reader.Header());
    OpenContent(reader.Content());
}

void AlarmClock::OpenReadOnly(const std::string &folder)
{
    m_readOnly = true;
    SettingsReader reader(folder, true);
    OpenHeader(reader.Header());
    OpenContent(reader.Content());
}

namespace {

std::string unreadableText(const std::string &openError)
{
    return openError + ". Zelk Alarm starts with its default settings and leaves that file as it is when it ends, "
                       "so nothing you change now is saved.";
}

std::string unreadableAgainText(const std::string &openError)
{
    return openError + ". The settings file was changed by another program and cannot be read now. Zelk Alarm "
                       "goes on with the settings it had and leaves that file as it is, so nothing you change now "
                       "is saved until the file can be read again.";
}

} // namespace

void AlarmClock::OpenHeader(const StoreHeader &header)
{
    m_fileName = header.FileName;
    m_unreadable = header.Unreadable;
    if (m_unreadable)
        m_problems.push_back(unreadableText(header.OpenError));
    m_options = header.Options;
    m_windowLeft = header.Left;
    m_windowTop = header.Top;
    updateStatus();
}

bool AlarmClock::Opened() const
{
    return m_file->Store() != nullptr;
}

void AlarmClock::OpenContent(StoreContent content)
{
    m_file->Adopt(m_fileName, std::move(content.Store));
    if (!m_readOnly)
        m_file->Watch();
    if (content.Unreadable && !m_unreadable) {
        m_unreadable = true;
        m_problems.push_back(unreadableText(content.OpenError));
    }
    zelk::LoadedSettings &loaded = content.Loaded;
    m_alarms.AddAll(std::move(loaded.Alarms));
    if (loaded.FirstRun && !m_readOnly)
        m_alarms.SetChecked(m_alarms.Add(zelk::FirstRunAlarm()), true);
    m_problems.insert(m_problems.end(), loaded.Problems.begin(), loaded.Problems.end());
    // Over a settings file that could not be read, the kept snoozes find
    // none of their alarms: they stay in their file for a start that can.
    if (!m_unreadable) {
        const zelk::ClockReading reading = zelk::Clock::ReadAll();
        readSnoozes(zelk::EncodeDateTime(reading.Local), reading.UtcMs);
    }
    m_alarms.SelectNextAlarm();
    updateStatus();
    // Reported together, once the event loop runs and the windows are there.
    if (!m_problems.empty() && !m_readOnly) {
        QStringList texts;
        for (const std::string &problem : std::exchange(m_problems, {}))
            texts << toQ(problem);
        report(texts.join('\n'));
    }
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
        m_utcOf.reset();
        tick();
    });
    m_started = true;
    m_stopped = false;
    // The clocks as they read now, for the first tick to tell a jump or a
    // set-back by, however long the clock then sleeps.
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    m_haveLast = true;
    m_lastUtcMs = reading.UtcMs;
    m_lastMonotonicMs = reading.MonotonicMs;
    m_lastOffsetMs = wallMs(zelk::EncodeDateTime(reading.Local)) - (reading.UtcMs + UnixEpochWallMs);
    updateStatus();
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
    m_saveTimer->stop();
    m_showingTimer->stop();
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
    if (!Opened() || m_readOnly || m_unreadable)
        return;
    // Nothing changed: the file stays as it is, also one changed by hand
    // meanwhile. A file that is gone gets the program's state back.
    if (!m_unsaved && m_file->OnDisk()) {
        m_saveTimer->stop();
        return;
    }
    zelk::TMemIniFile &store = *m_file->Store();
    zelk::SaveSettings(store, m_options, m_alarms);
    store.WriteInteger(ClockSection, "Left", m_windowLeft);
    store.WriteInteger(ClockSection, "Top", m_windowTop);
    // A folder removed while the program ran is made again.
    QDir().mkpath(QFileInfo(QFile::decodeName(QByteArray::fromStdString(m_fileName))).path());
    const std::string conflict = m_file->Write();
    m_alarms.NumberAsSaved();
    m_unsaved = false;
    m_saveFailed = false;
    m_saveTimer->stop();
    if (!conflict.empty())
        report(toQ("The settings file \"" + zelk::AbsolutePath(m_fileName) +
                   "\" was changed by another program while Zelk Alarm had changes of its own to save. Zelk Alarm "
                   "saved its settings in that file, and kept the other version beside it as \"" +
                   zelk::AbsolutePath(conflict) + "\"."));
}

void AlarmClock::fileChangedOutside()
{
    if (m_stopped || m_readOnly || !Opened())
        return;
    // Removed: the program keeps what it has, and the next save writes it.
    if (!m_file->OnDisk())
        return;
    // Both changed: the save keeps the other version and writes ours. (Over
    // a file it could not read, the program saves nothing, and takes the
    // file in as soon as it can.)
    if (m_unsaved && !m_unreadable) {
        saveSoon();
        return;
    }
    takeIn();
}

void AlarmClock::takeIn()
{
    zelk::LoadedSettings loaded;
    int left = m_windowLeft;
    int top = m_windowTop;
    try {
        const zelk::TMemIniFile &store = m_file->Reread();
        loaded = zelk::LoadSettings(store);
        left = store.ReadInteger(ClockSection, "Left", left);
        top = store.ReadInteger(ClockSection, "Top", top);
    } catch (const zelk::EFOpenError &error) {
        // As at start: the program goes on with what it has and does not
        // write over a file it could not read.
        m_unreadable = true;
        report(toQ(unreadableAgainText(error.Message())));
        return;
    }
    const bool wasUnreadable = std::exchange(m_unreadable, false);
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
        const zelk::ClockReading reading = zelk::Clock::ReadAll();
        readSnoozes(zelk::EncodeDateTime(reading.Local), reading.UtcMs);
        for (const std::string &problem : std::exchange(m_problems, {}))
            loaded.Problems.push_back(problem);
    } else if (!m_snoozes.empty()) {
        snoozesChangedHere();
    }
    emit settingsReloaded();
    if (newOptions)
        emit optionsChanged();
    if (!loaded.Problems.empty()) {
        QStringList texts;
        for (const std::string &problem : loaded.Problems)
            texts << toQ(problem);
        report(texts.join('\n'));
    }
    Tick();
}

void AlarmClock::SaveIfChanged()
{
    if (m_unsaved)
        Save();
}

void AlarmClock::saveSoon()
{
    try {
        SaveIfChanged();
    } catch (const std::exception &error) {
        // Said once; the next change, and the exit, try again.
        if (!m_saveFailed) {
            m_saveFailed = true;
            report(toQ(error.what()) +
                   QStringLiteral(". Your changes are kept while Zelk Alarm runs, and it tries again."));
        }
    }
}

void AlarmClock::markChanged()
{
    m_unsaved = true;
    // Not restarted by a later change, so that a run of changes is written
    // within the delay of the first.
    if (!m_readOnly && !m_unreadable && !m_stopped && !m_saveTimer->isActive())
        m_saveTimer->start();
}

// ---------------------------------------------------------------------------
// The tick

void AlarmClock::Tick()
{
    if (m_stopped)
        return;
    // The one reading of the clock that everything in this tick goes by.
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    const TDateTime now = zelk::EncodeDateTime(reading.Local);
    // How far the wall clock stands from UTC: summer time and the zone.
    const int64_t offsetMs = wallMs(now) - (reading.UtcMs + UnixEpochWallMs);
    bool away = false;
    if (m_haveLast) {
        // How far the wall clock ran ahead of (or fell behind) real time
        // since the last tick. UTC, so that summer time is not a jump.
        const int64_t drift = (reading.UtcMs - m_lastUtcMs) - (reading.MonotonicMs - m_lastMonotonicMs);
        if (drift < -SetBackToleranceMs) {
            m_alarms.ResetEnabled(now);
            RefreshTexts();
            // A snooze keeps its length in real time.
            for (PendingSnooze &snooze : m_snoozes)
                snooze.DueUtcMs += drift;
            if (!m_snoozes.empty())
                snoozesChangedHere();
        } else {
            if (drift >= AwayThresholdMs)
                away = true;
            if (offsetMs != m_lastOffsetMs)
                keepRealDistance(offsetMs - m_lastOffsetMs, now);
        }
    }
    m_haveLast = true;
    m_lastUtcMs = reading.UtcMs;
    m_lastMonotonicMs = reading.MonotonicMs;
    m_lastOffsetMs = offsetMs;

    m_alarms.SelectNextAlarm();
    std::vector<Delivery> due;
    std::vector<Missed> missed;
    std::string awaySound;
    collectDue(now, away, due, missed, awaySound);
    dueSnoozes(reading.UtcMs, now, away, due, missed, awaySound);
    // Rung in the order of their times (snoozes among the alarms), the
    // higher item first on a tie.
    std::stable_sort(due.begin(), due.end(), [](const Delivery &a, const Delivery &b) { return a.DueAt < b.DueAt; });
    for (Delivery &delivery : due) {
        delivery.Id = ++m_lastDeliveryId;
        m_queue.push_back(std::move(delivery));
    }
    // One sound for the missed alarms, if any of them had one, at the wake.
    if (!awaySound.empty())
        emit soundRequested(awaySound);
    takeMissed(std::move(missed), now);
    m_alarms.SelectNextAlarm();
    checkShowing();
    deliverNext();
    updateStatus();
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
        alarm->NextTime = zelk::AddX(alarm->NextTime, msToDays(offsetChangeMs));
        // Moved out of its window, or off its days: its next ring from now.
        if (!alarm->InWindow(alarm->NextTime) || !(alarm->Days & (1u << zelk::DayOfWeek(alarm->NextTime))))
            alarm->Reset(now);
        moved = true;
    }
    if (moved)
        m_alarms.Changed();
}

void AlarmClock::collectDue(TDateTime now, bool away, std::vector<Delivery> &due, std::vector<Missed> &missed,
                            std::string &awaySound)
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
        if (away && wallMs(now) - wallMs(alarm->NextTime) >= AwayThresholdMs) {
            const bool ringsNow = listMissed(*alarm, now, missed, awaySound);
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
            if (alarm->PlaySound) {
                emit soundRequested(alarm->SoundFile);
                emit soundRang(m_alarms.Id(index), *alarm);
            }
            alarm->MoveOnAfterRing(now);
            movedOn(index);
        }
    }
}

bool AlarmClock::listMissed(TAlarmSetting &alarm, TDateTime now, std::vector<Missed> &missed, std::string &awaySound)
{
    // Each ring it had while the computer was away, on its step, is in the
    // notice at its own time; the one due within the last minute rings now,
    // as a single alarm due then does. What is left is its next ring.
    const bool seen = alarm.ShowDialog || alarm.PlaySound;
    for (int rings = 0; now > alarm.NextTime; ++rings) {
        if (wallMs(now) - wallMs(alarm.NextTime) < AwayThresholdMs)
            return true;
        if (rings == MaxAwayRings) {
            // Away longer than such a list is worth: on from now.
            alarm.Recalculate(now);
            return false;
        }
        if (seen) {
            missed.push_back({alarm.Message, alarm.NextTime, false});
            if (alarm.PlaySound && awaySound.empty())
                awaySound = alarm.SoundFile;
        }
        // The ring after this one: a single alarm's next day, a repeating
        // alarm's next step.
        alarm.MoveOnAfterRing(alarm.Repeating ? alarm.NextTime : zelk::AddX(alarm.NextTime, msToDays(1)));
    }
    return false;
}

void AlarmClock::dueSnoozes(int64_t utcMs, TDateTime now, bool away, std::vector<Delivery> &due,
                            std::vector<Missed> &missed, std::string &awaySound)
{
    if (m_snoozes.empty())
        return;
    std::vector<PendingSnooze> waiting;
    for (const PendingSnooze &snooze : m_snoozes) {
        const int index = m_alarms.IndexOfId(snooze.AlarmId);
        if (index < 0 || !m_alarms.Checked(index))
            continue;
        if (utcMs < snooze.DueUtcMs) {
            waiting.push_back(snooze);
            continue;
        }
        const TAlarmSetting &alarm = *m_alarms.Alarm(index);
        const TDateTime dueAt = zelk::AddX(now, msToDays(snooze.DueUtcMs - utcMs));
        if (away && utcMs - snooze.DueUtcMs >= AwayThresholdMs) {
            missed.push_back({alarm.Message, dueAt, true});
            if (alarm.PlaySound && awaySound.empty())
                awaySound = alarm.SoundFile;
        } else if (alarm.ShowDialog) {
            Delivery delivery;
            delivery.AlarmId = snooze.AlarmId;
            delivery.Alarm = alarm;
            delivery.DueAt = dueAt;
            delivery.Snoozed = true;
            due.push_back(std::move(delivery));
        } else if (alarm.PlaySound) {
            emit soundRequested(alarm.SoundFile);
            emit soundRang(snooze.AlarmId, alarm);
        }
    }
    if (waiting.size() != m_snoozes.size()) {
        m_snoozes = std::move(waiting);
        snoozesChangedHere();
    }
}

void AlarmClock::takeMissed(std::vector<Missed> missed, TDateTime now)
{
    if (missed.empty())
        return;
    // A notice that is out, or waiting, takes them; else a new one.
    const bool out = m_showing && m_showing->IsAwayNotice();
    Delivery *notice = out ? &*m_showing : nullptr;
    for (Delivery &queued : m_queue)
        if (!notice && queued.IsAwayNotice())
            notice = &queued;
    if (!notice) {
        Delivery fresh;
        fresh.Id = ++m_lastDeliveryId;
        fresh.DueAt = now;
        fresh.Alarm.ShowDialog = true;
        m_queue.push_back(std::move(fresh));
        notice = &m_queue.back();
    }
    notice->Away.insert(notice->Away.end(), std::make_move_iterator(missed.begin()),
                        std::make_move_iterator(missed.end()));
    std::stable_sort(notice->Away.begin(), notice->Away.end(),
                     [](const Missed &a, const Missed &b) { return a.DueAt < b.DueAt; });
    if (out) {
        const Delivery now = *m_showing; // as above, for every handler alike
        emit deliveryChanged(now);
    }
}

void AlarmClock::movedOn(int index)
{
    m_alarms.Changed();
    m_alarms.SetText(index, m_alarms.Alarm(index)->Summary());
    emit alarmChanged(index);
}

// ---------------------------------------------------------------------------
// A ring's life

void AlarmClock::deliverNext()
{
    if (m_showing || m_queue.empty() || m_stopped)
        return;
    m_showing = std::move(m_queue.front());
    m_queue.pop_front();
    // The wait and the auto-dismissal run from the moment the ring is out.
    const int64_t shown = monotonicNow();
    const bool notice = m_showing->IsAwayNotice();
    const int64_t wait =
        !notice && m_options.WaitTime ? int64_t(std::max<int32_t>(m_options.WaitTimeSeconds, 0)) * 1000 : 0;
    m_waitUntilMs = shown + wait;
    m_waitOver = wait == 0;
    // A time the dialog cannot count (read from a file by hand, reported at
    // start) leaves the dialog up until it is closed.
    const TAlarmSetting &alarm = m_showing->Alarm;
    m_dismissAtMs.reset();
    if (!notice && alarm.AutoDismiss && alarm.Dismiss >= 0 && alarm.Dismiss <= zelk::MaxDismiss)
        m_dismissAtMs = shown + int64_t(alarm.Dismiss) * 1000;
    if (m_showing->Alarm.PlaySound)
        emit soundRequested(m_showing->Alarm.SoundFile);
    const uint64_t id = m_showing->Id;
    // Each handler gets the ring as it came out, even when one before it
    // has ended it (and freed what m_showing held).
    const Delivery out = *m_showing;
    emit deliveryReady(out);
    // A handler may have closed it at once (an auto-dismissal of 0 seconds).
    if (m_showing && m_showing->Id == id)
        armShowingTimer();
}

bool AlarmClock::CanClose() const
{
    return m_showing && (m_waitOver || monotonicNow() > m_waitUntilMs);
}

int64_t AlarmClock::WaitLeftMs() const
{
    if (!m_showing || m_waitOver)
        return 0;
    return std::max<int64_t>(0, m_waitUntilMs - monotonicNow());
}

std::optional<int64_t> AlarmClock::DismissLeftMs() const
{
    if (!m_showing || !m_dismissAtMs)
        return std::nullopt;
    return std::max<int64_t>(0, *m_dismissAtMs - monotonicNow());
}

void AlarmClock::checkShowing()
{
    if (!m_showing)
        return;
    const int64_t now = monotonicNow();
    // Auto-dismissal closes the ring, also while the wait still runs.
    if (m_dismissAtMs && now >= *m_dismissAtMs) {
        endShowing();
        return;
    }
    if (!m_waitOver && now > m_waitUntilMs) {
        m_waitOver = true;
        const Delivery changed = *m_showing;
        emit deliveryChanged(changed);
    }
    armShowingTimer();
}

void AlarmClock::armShowingTimer()
{
    if (!m_showing || m_stopped) {
        m_showingTimer->stop();
        return;
    }
    std::optional<int64_t> next;
    if (!m_waitOver)
        next = m_waitUntilMs + 1; // strictly past the wait's end
    if (m_dismissAtMs && (!next || *m_dismissAtMs < *next))
        next = *m_dismissAtMs;
    if (!next) {
        m_showingTimer->stop();
        return;
    }
    m_showingTimer->start(int(std::clamp<int64_t>(*next - monotonicNow(), 0, 24 * 3600 * 1000)));
}

QString AlarmClock::NextAlarmText() const
{
    if (!m_showing || m_showing->IsAwayNotice() || m_showing->Snoozed || !m_showing->Alarm.Repeating)
        return QString();
    // The next ring counts from the close: true only when a close now would
    // put it one interval ahead, inside the window and on one of its days.
    const TAlarmSetting &alarm = m_showing->Alarm;
    const TDateTime now = zelk::Now();
    TAlarmSetting after = alarm;
    after.Reset(now);
    const int64_t ahead = wallMs(after.NextTime) - wallMs(now);
    if (std::llabs(ahead - int64_t(alarm.Interval) * 60000) > 1)
        return QString();
    return QStringLiteral("Next alarm in %1 %2")
        .arg(alarm.Interval)
        .arg(alarm.Interval == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"));
}

QString AlarmClock::Dismiss(uint64_t deliveryId)
{
    if (!m_showing || m_showing->Id != deliveryId)
        return QStringLiteral("No alarm dialog is open.");
    if (!CanClose())
        return QStringLiteral("The alarm dialog cannot be closed yet: its wait time is still running.");
    endShowing();
    return QString();
}

QString AlarmClock::Snooze(uint64_t deliveryId, int minutes)
{
    if (!m_showing || m_showing->Id != deliveryId)
        return QStringLiteral("No alarm dialog is open.");
    if (m_showing->IsAwayNotice())
        return QStringLiteral("The notice of missed alarms cannot be snoozed.");
    if (!CanClose())
        return QStringLiteral("The alarm cannot be snoozed yet: its wait time is still running.");
    const uint64_t alarmId = m_showing->AlarmId;
    endShowing();
    const int index = m_alarms.IndexOfId(alarmId);
    // Disabled or removed while it rang: nothing rings again.
    if (index >= 0 && m_alarms.Checked(index)) {
        dropSnooze(alarmId);
        const int length = minutes > 0 ? minutes : m_options.Snooze;
        m_snoozes.push_back({alarmId, zelk::Clock::ReadAll().UtcMs +
                                          int64_t(std::clamp(length, zelk::MinSnooze, zelk::MaxSnooze)) * 60000});
        snoozesChangedHere();
    }
    updateStatus();
    return QString();
}

void AlarmClock::endShowing()
{
    const Delivery done = std::move(*m_showing);
    m_showing.reset();
    m_showingTimer->stop();
    const int index = done.IsAwayNotice() || done.Snoozed ? -1 : m_alarms.IndexOfId(done.AlarmId);
    if (index >= 0) {
        m_alarms.SetHeld(index, false);
        // The next occurrence counts from this moment; a snoozed alarm's own
        // schedule goes on as if it had been closed now.
        m_alarms.ResetAlarm(m_alarms.Alarm(index), zelk::Now());
        movedOn(index);
    }
    emit deliveryEnded(done.Id);
    // The next ring waiting shows at the next tick: a moment without a
    // dialog tells the user that a new one came.
    m_alarms.SelectNextAlarm();
    updateStatus();
}

void AlarmClock::CancelSnoozes()
{
    if (m_snoozes.empty())
        return;
    m_snoozes.clear();
    snoozesChangedHere();
    updateStatus();
}

bool AlarmClock::snoozed(uint64_t alarmId) const
{
    return std::any_of(m_snoozes.begin(), m_snoozes.end(),
                       [alarmId](const PendingSnooze &snooze) { return snooze.AlarmId == alarmId; });
}

void AlarmClock::dropSnooze(uint64_t alarmId)
{
    const auto gone = std::remove_if(m_snoozes.begin(), m_snoozes.end(),
                                     [alarmId](const PendingSnooze &snooze) { return snooze.AlarmId == alarmId; });
    if (gone != m_snoozes.end()) {
        m_snoozes.erase(gone, m_snoozes.end());
        snoozesChangedHere();
    }
}

void AlarmClock::dropQueued(uint64_t alarmId)
{
    const bool held = std::any_of(m_queue.begin(), m_queue.end(), [alarmId](const Delivery &delivery) {
        return delivery.AlarmId == alarmId && !delivery.Snoozed;
    });
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                 [alarmId](const Delivery &delivery) { return delivery.AlarmId == alarmId; }),
                  m_queue.end());
    const int index = m_alarms.IndexOfId(alarmId);
    // Its ring will not be delivered: it is let go (the one that is out
    // keeps it until it ends).
    if (held && index >= 0 && !(m_showing && m_showing->AlarmId == alarmId && !m_showing->Snoozed))
        m_alarms.SetHeld(index, false);
}

// ---------------------------------------------------------------------------
// Snoozes kept over a restart

void AlarmClock::snoozesChangedHere()
{
    emit snoozesChanged();
    if (m_readOnly || m_unreadable || m_snoozeFile.empty())
        return;
    try {
        writeSnoozes();
    } catch (const std::exception &error) {
        report(QStringLiteral("The snoozed alarms cannot be kept over a restart: %1.").arg(toQ(error.what())));
    }
}

void AlarmClock::writeSnoozes() const
{
    if (m_snoozes.empty()) {
        QFile::remove(toQ(m_snoozeFile));
        return;
    }
    // Made anew: nothing of the old file is read.
    zelk::TMemIniFile file(zelk::TMemIniFile::FileContent(), m_snoozeFile);
    int number = 0;
    for (const PendingSnooze &snooze : m_snoozes) {
        const int index = m_alarms.IndexOfId(snooze.AlarmId);
        if (index < 0)
            continue;
        const std::string section = SnoozeSectionPrefix + std::to_string(++number);
        file.WriteString(section, "DueUtc", std::to_string(snooze.DueUtcMs));
        m_alarms.Alarm(index)->SaveToIni(file, section);
    }
    QDir().mkpath(QFileInfo(toQ(m_snoozeFile)).path());
    file.UpdateFile();
}

void AlarmClock::readSnoozes(TDateTime now, int64_t utcMs)
{
    if (m_snoozeFile.empty() || !QFileInfo::exists(toQ(m_snoozeFile)))
        return;
    std::vector<Missed> missed;
    std::string awaySound;
    try {
        const zelk::TMemIniFile file{m_snoozeFile};
        std::vector<bool> taken(std::size_t(m_alarms.Count()), false);
        // Each alarm's keys, made once, and only when a snooze is kept.
        std::vector<std::string> listKeys;
        for (const std::string &section : file.SectionNames()) {
            if (section.rfind(SnoozeSectionPrefix, 0) != 0)
                continue;
            const std::string due = file.ReadString(section, "DueUtc", std::string());
            char *end = nullptr;
            const long long dueUtcMs = std::strtoll(due.c_str(), &end, 10);
            if (due.empty() || *end)
                continue;
            // Its alarm: the one whose keys are the same, as the file holds them.
            TAlarmSetting kept;
            kept.LoadFromIniLenient(file, section);
            const std::string keys = alarmKeys(kept);
            if (listKeys.empty())
                for (int i = 0; i < m_alarms.Count(); ++i)
                    listKeys.push_back(alarmKeys(*m_alarms.Alarm(i)));
            int index = -1;
            for (int i = 0; i < m_alarms.Count() && index < 0; ++i)
                if (!taken[std::size_t(i)] && m_alarms.Checked(i) && listKeys[std::size_t(i)] == keys)
                    index = i;
            if (index < 0)
                continue; // removed, disabled or changed since: as with a removal while running
            taken[std::size_t(index)] = true;
            if (dueUtcMs > utcMs) {
                m_snoozes.push_back({m_alarms.Id(index), dueUtcMs});
            } else {
                missed.push_back({kept.Message, zelk::AddX(now, msToDays(dueUtcMs - utcMs)), true});
                if (kept.PlaySound && awaySound.empty())
                    awaySound = kept.SoundFile;
            }
        }
    } catch (const std::exception &error) {
        m_problems.push_back("The snoozed alarms kept from the last run cannot be read: " + std::string(error.what()) +
                             ".");
        return;
    }
    if (m_readOnly)
        return;
    if (!missed.empty()) {
        if (!awaySound.empty())
            QMetaObject::invokeMethod(
                this, [this, awaySound] { emit soundRequested(awaySound); }, Qt::QueuedConnection);
        takeMissed(std::move(missed), now);
    }
    // What is kept now: the snoozes still ahead.
    snoozesChangedHere();
}

// ---------------------------------------------------------------------------
// What the views show

TDateTime AlarmClock::SnoozeTime(const PendingSnooze &snooze) const
{
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    return zelk::AddX(zelk::EncodeDateTime(reading.Local), msToDays(snooze.DueUtcMs - reading.UtcMs));
}

std::optional<NextRing> AlarmClock::Next() const
{
    // While a ring is out, it is the one the texts name.
    if (m_showing && !m_showing->IsAwayNotice())
        return NextRing{m_showing->DueAt, 0, m_showing->AlarmId, m_showing->Alarm.Message, m_showing->Snoozed, true};
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    std::optional<NextRing> next;
    if (const TAlarmSetting *current = m_alarms.CurrentAlarm)
        next = NextRing{current->NextTime,
                        ringUtcMs(current->NextTime, reading) - reading.UtcMs,
                        m_alarms.Id(m_alarms.IndexOf(current)),
                        current->Message,
                        false,
                        false};
    for (const PendingSnooze &snooze : m_snoozes) {
        const int64_t left = snooze.DueUtcMs - reading.UtcMs;
        const int index = m_alarms.IndexOfId(snooze.AlarmId);
        if (index >= 0 && (!next || left < next->MsLeft))
            next = NextRing{zelk::AddX(zelk::EncodeDateTime(reading.Local), msToDays(left)),
                            left,
                            snooze.AlarmId,
                            m_alarms.Alarm(index)->Message,
                            true,
                            false};
    }
    return next;
}

void AlarmClock::updateStatus()
{
    const std::optional<NextRing> next = Next();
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
    schedule(next);
}

void AlarmClock::schedule(const std::optional<NextRing> &next)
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
    // Ticking every second, the clock finds each ring within a second, as
    // the countdown shows it; the one wake is for a clock that sleeps.
    m_watch->WakeAt(everySecond ? std::nullopt : nextWakeUtcMs(zelk::Clock::ReadAll()));
}

int64_t AlarmClock::utcMsOf(TDateTime local) const
{
    // Looked up in the time zone's rules once for each ring (a countdown
    // asks every second), and again when the offset changed meanwhile.
    if (!m_utcOf || m_utcOf->Local != local || m_utcOf->OffsetMs != m_lastOffsetMs)
        m_utcOf = UtcOf{local, m_lastOffsetMs, zelk::Clock::UtcMsOf(local)};
    return m_utcOf->UtcMs;
}

int64_t AlarmClock::ringUtcMs(TDateTime next, const zelk::ClockReading &now) const
{
    const int64_t at = utcMsOf(next);
    const int64_t ahead = wallMs(next) - wallMs(zelk::EncodeDateTime(now.Local));
    if (at > now.UtcMs || ahead <= 0)
        return at;
    // A time the wall clock skips when summer time begins has no instant of
    // its own, and the one found lies behind: the wall clock passes it when
    // it jumps, at the change.
    const std::optional<int64_t> change = zelk::Clock::NextUtcOffsetChange(now.UtcMs, now.UtcMs + ahead);
    return change ? *change : now.UtcMs + ahead;
}

std::optional<int64_t> AlarmClock::nextWakeUtcMs(const zelk::ClockReading &now) const
{
    const int64_t nowUtcMs = now.UtcMs;
    std::optional<int64_t> at;
    const auto consider = [&at](int64_t utcMs) {
        if (!at || utcMs < *at)
            at = utcMs;
    };
    // Strictly past the ring's time, as the tick takes it; a ring left due
    // (held back) is looked at again a second on, never at once again and
    // again.
    if (const TAlarmSetting *current = m_alarms.CurrentAlarm) {
        const int64_t ring = ringUtcMs(current->NextTime, now) + 1;
        consider(ring > nowUtcMs ? ring : nowUtcMs + 1000);
    }
    for (const PendingSnooze &snooze : m_snoozes)
        consider(snooze.DueUtcMs);
    // A ring waiting for the window: handed over a moment after the last
    // ring ended, as a tick a second later would.
    if (!m_queue.empty() && !m_showing)
        consider(nowUtcMs + 1000);
    // The UTC offset's own changes (summer time), so that a repeating
    // alarm's counted ring and the wake itself fall at the right instant;
    // and never longer than an hour.
    const int64_t horizon = nowUtcMs + MaxSleepMs;
    if (const std::optional<int64_t> change =
            zelk::Clock::NextUtcOffsetChange(nowUtcMs, at ? std::min(*at, horizon) : horizon))
        consider(*change);
    consider(horizon);
    return at;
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
    Tick();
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
    markChanged();
    Tick();
    return index;
}

int AlarmClock::AddDraft()
{
    auto alarm = std::make_unique<TAlarmSetting>();
    // A new alarm shows its dialog unless the user says otherwise, so that
    // one saved as it stands is seen when it rings.
    alarm->ShowDialog = true;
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
        markChanged();
    Tick();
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
        markChanged();
    Tick();
}

void AlarmClock::StoreAlarm(int index, const TAlarmSetting &edited)
{
    m_alarms.Store(index, edited);
    emit alarmChanged(index);
    markChanged();
    // A kept snooze finds its alarm at the next start by the alarm's keys.
    if (snoozed(m_alarms.Id(index)))
        snoozesChangedHere();
    Tick();
}

void AlarmClock::TestAlarm(int index)
{
    m_alarms.SetNextTime(index, zelk::AddX(zelk::Now(), 500.0 / zelk::MSecsPerDay));
    emit alarmChanged(index);
    Tick();
}

void AlarmClock::SetOptions(const ApplicationOptions &options)
{
    if (options == m_options)
        return;
    m_options = options;
    emit optionsChanged();
    markChanged();
    updateStatus();
}

void AlarmClock::SetWindowPosition(int left, int top)
{
    if (left == m_windowLeft && top == m_windowTop)
        return;
    PlaceWindow(left, top);
    markChanged();
}

void AlarmClock::PlaceWindow(int left, int top)
{
    m_windowLeft = left;
    m_windowTop = top;
}

void AlarmClock::RefreshTexts()
{
    for (int i = 0; i < m_alarms.Count(); ++i)
        m_alarms.SetText(i, m_alarms.Alarm(i)->Summary());
    emit textsRefreshed();
}

} // namespace core
