#include "AlarmClock.h"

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

namespace core {

using qz::toQ;

namespace {

TDateTime msToDays(int64_t ms)
{
    return static_cast<TDateTime>(static_cast<long double>(ms) / zelk::MSecsPerDay);
}

} // namespace

QString ClockText(int choice, const std::optional<TDateTime> &next, TDateTime timeOfDay)
{
    switch (choice) {
    case 0:
        return next ? toQ(zelk::FormatDateTime("h:nnam/pm", *next)) : QStringLiteral("None Due");
    case 1: {
        if (!next)
            return QStringLiteral("None Due");
        // The time until the clock next reaches the ring's time of day, plus
        // a second: subtracting the time of day alone leaves the date in the
        // whole part, which the fraction drops.
        const long double difference = static_cast<long double>(*next) - static_cast<long double>(timeOfDay);
        const long double fraction = difference - std::trunc(difference);
        const double left = static_cast<double>(fraction + 1.0L / 86400);
        return toQ(zelk::FormatDateTime(1.0 / 24 > left ? "n:ss" : "h:nn:ss", left));
    }
    default:
        return QString();
    }
}

AlarmClock::AlarmClock(QObject *parent)
    : QObject(parent)
    , m_file(new SettingsFile(this))
    , m_tick(new QTimer(this))
    , m_saveTimer(new QTimer(this))
{
    m_tick->setObjectName("TM_Clock");
    m_tick->setInterval(1000);
    m_tick->setTimerType(Qt::PreciseTimer);
    connect(m_tick, &QTimer::timeout, this, [this] {
        // No error crosses the event loop: it is reported instead.
        try {
            Tick();
        } catch (const std::exception &error) {
            emit problemFound(toQ(error.what()));
        }
    });
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(SaveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &AlarmClock::saveSoon);
    connect(m_file, &SettingsFile::changedOutside, this, &AlarmClock::fileChangedOutside);
}

AlarmClock::~AlarmClock() = default;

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
    m_alarms.SelectNextAlarm();
    updateStatus();
    // Reported together, once the event loop runs and the windows are there.
    if (!m_problems.empty() && !m_readOnly) {
        QStringList texts;
        for (const std::string &problem : std::exchange(m_problems, {}))
            texts << toQ(problem);
        QMetaObject::invokeMethod(
            this, [this, text = texts.join('\n')] { emit problemFound(text); }, Qt::QueuedConnection);
    }
}

void AlarmClock::Start()
{
    m_stopped = false;
    m_tick->start();
}

void AlarmClock::Stop()
{
    m_stopped = true;
    m_tick->stop();
    m_saveTimer->stop();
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
        emit problemFound(toQ("The settings file \"" + zelk::AbsolutePath(m_fileName) +
                              "\" was changed by another program while Zelk Alarm had changes of its own to save. "
                              "Zelk Alarm saved its settings in that file, and kept the other version beside it as \"" +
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
        QMetaObject::invokeMethod(
            this, [this, text = toQ(unreadableAgainText(error.Message()))] { emit problemFound(text); },
            Qt::QueuedConnection);
        return;
    }
    m_unreadable = false;
    emit settingsAboutToBeReloaded();
    m_alarms.Replace(std::move(loaded.Alarms));
    const bool newOptions = loaded.Options != m_options;
    m_options = loaded.Options;
    PlaceWindow(left, top);
    std::vector<uint64_t> gone;
    for (const Snooze &snooze : m_snoozes)
        if (m_alarms.IndexOfId(snooze.AlarmId) < 0)
            gone.push_back(snooze.AlarmId);
    for (const uint64_t id : gone)
        dropSnooze(id);
    m_alarms.SelectNextAlarm();
    emit settingsReloaded();
    if (newOptions)
        emit optionsChanged();
    updateStatus();
    if (!loaded.Problems.empty()) {
        QStringList texts;
        for (const std::string &problem : loaded.Problems)
            texts << toQ(problem);
        QMetaObject::invokeMethod(
            this, [this, text = texts.join('\n')] { emit problemFound(text); }, Qt::QueuedConnection);
    }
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
            emit problemFound(toQ(error.what()) +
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
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    bool away = false;
    if (m_haveLast) {
        // How far the wall clock ran ahead of (or fell behind) real time
        // since the last tick. UTC, so that summer time is not a jump.
        const int64_t drift = (reading.UtcMs - m_lastUtcMs) - (reading.MonotonicMs - m_lastMonotonicMs);
        if (drift < -SetBackToleranceMs) {
            m_alarms.ResetEnabled();
            RefreshTexts();
            // A snooze keeps its length in real time.
            for (Snooze &snooze : m_snoozes)
                snooze.DueUtcMs += drift;
        } else if (drift >= AwayThresholdMs) {
            away = true;
        }
    }
    m_haveLast = true;
    m_lastUtcMs = reading.UtcMs;
    m_lastMonotonicMs = reading.MonotonicMs;

    const TDateTime now = zelk::EncodeDateTime(reading.Local);
    std::vector<Delivery> due;
    std::vector<Missed> missed;
    std::string awaySound;
    collectDue(now, away, due, missed, awaySound);
    dueSnoozes(reading.UtcMs, now, away, due, missed);
    // Rung in the order of their times (snoozes among the alarms), the
    // higher item first on a tie.
    std::stable_sort(due.begin(), due.end(), [](const Delivery &a, const Delivery &b) { return a.DueAt < b.DueAt; });
    for (Delivery &delivery : due) {
        delivery.Id = ++m_lastDeliveryId;
        m_queue.push_back(std::move(delivery));
    }
    if (!missed.empty()) {
        std::stable_sort(missed.begin(), missed.end(),
                         [](const Missed &a, const Missed &b) { return a.DueAt < b.DueAt; });
        Delivery notice;
        notice.Id = ++m_lastDeliveryId;
        notice.DueAt = now;
        notice.Away = std::move(missed);
        notice.Alarm.ShowDialog = true;
        // One sound for them all, if any of them had one.
        notice.Alarm.PlaySound = !awaySound.empty();
        notice.Alarm.SoundFile = awaySound;
        m_queue.push_back(std::move(notice));
    }
    m_alarms.SelectNextAlarm();
    deliverNext();
    updateStatus();
}

void AlarmClock::collectDue(TDateTime now, bool away, std::vector<Delivery> &due, std::vector<Missed> &missed,
                            std::string &awaySound)
{
    // CurrentAlarm is the enabled alarm due first: when it is not due, none is.
    const TAlarmSetting *current = m_alarms.CurrentAlarm;
    if (!current || !(now > current->NextTime))
        return;
    std::vector<int> passed;
    for (int i = 0; i < m_alarms.Count(); ++i)
        if (m_alarms.Checked(i) && !m_alarms.Held(i) && !m_alarms.Draft(i) && now > m_alarms.Alarm(i)->NextTime)
            passed.push_back(i);

    for (int index : passed) {
        TAlarmSetting *alarm = m_alarms.Alarm(index);
        if (away) {
            if (alarm->ShowDialog || alarm->PlaySound) {
                missed.push_back({alarm->Message, alarm->NextTime, false});
                if (alarm->PlaySound && awaySound.empty())
                    awaySound = alarm->SoundFile;
            }
            moveOn(index, false);
        } else if (alarm->ShowDialog) {
            // Held until its dialog closes; its sound plays as the dialog shows.
            Delivery delivery;
            delivery.AlarmId = m_alarms.Id(index);
            delivery.Alarm = *alarm;
            delivery.DueAt = alarm->NextTime;
            due.push_back(std::move(delivery));
            m_alarms.SetHeld(index, true);
        } else {
            // A sound alone plays at once; the alarm moves on as the list
            // would move any passed alarm.
            if (alarm->PlaySound)
                emit soundRequested(alarm->SoundFile);
            moveOn(index, false);
        }
    }
}

void AlarmClock::dueSnoozes(int64_t utcMs, TDateTime now, bool away, std::vector<Delivery> &due,
                            std::vector<Missed> &missed)
{
    if (m_snoozes.empty())
        return;
    std::vector<Snooze> waiting;
    for (const Snooze &snooze : m_snoozes) {
        const int index = m_alarms.IndexOfId(snooze.AlarmId);
        if (index < 0)
            continue;
        if (utcMs < snooze.DueUtcMs) {
            waiting.push_back(snooze);
            continue;
        }
        const TAlarmSetting &alarm = *m_alarms.Alarm(index);
        const TDateTime dueAt = zelk::AddX(now, msToDays(snooze.DueUtcMs - utcMs));
        if (away) {
            missed.push_back({alarm.Message, dueAt, true});
        } else if (alarm.ShowDialog) {
            Delivery delivery;
            delivery.AlarmId = snooze.AlarmId;
            delivery.Alarm = alarm;
            delivery.DueAt = dueAt;
            delivery.Snoozed = true;
            due.push_back(std::move(delivery));
        } else if (alarm.PlaySound) {
            emit soundRequested(alarm.SoundFile);
        }
    }
    if (waiting.size() != m_snoozes.size()) {
        m_snoozes = std::move(waiting);
        emit snoozesChanged();
    }
}

void AlarmClock::moveOn(int index, bool fromNow)
{
    TAlarmSetting *alarm = m_alarms.Alarm(index);
    if (fromNow)
        m_alarms.ResetAlarm(alarm);
    else {
        alarm->Recalculate();
        m_alarms.Changed();
    }
    // A single alarm's line shows its date.
    m_alarms.SetText(index, alarm->Summary());
    emit alarmChanged(index);
}

void AlarmClock::deliverNext()
{
    if (m_showing || m_queue.empty() || m_stopped)
        return;
    m_showing = std::move(m_queue.front());
    m_queue.pop_front();
    if (m_showing->Alarm.PlaySound)
        emit soundRequested(m_showing->Alarm.SoundFile);
    emit deliveryReady(*m_showing);
}

void AlarmClock::finish(uint64_t deliveryId)
{
    if (!m_showing || m_showing->Id != deliveryId)
        return;
    const Delivery done = std::move(*m_showing);
    m_showing.reset();
    const int index = done.IsAwayNotice() || done.Snoozed ? -1 : m_alarms.IndexOfId(done.AlarmId);
    if (index >= 0) {
        m_alarms.SetHeld(index, false);
        // The next occurrence counts from the moment the dialog closed.
        moveOn(index, true);
    }
}

void AlarmClock::Closed(uint64_t deliveryId)
{
    finish(deliveryId);
    // The next ring waiting shows at the next tick: a moment without a
    // dialog tells the user that a new one came.
    m_alarms.SelectNextAlarm();
    updateStatus();
}

void AlarmClock::SnoozeDelivery(uint64_t deliveryId, int minutes)
{
    if (!m_showing || m_showing->Id != deliveryId || m_showing->IsAwayNotice())
        return;
    const uint64_t alarmId = m_showing->AlarmId;
    finish(deliveryId);
    if (m_alarms.IndexOfId(alarmId) >= 0) {
        dropSnooze(alarmId);
        const int64_t length = int64_t(std::clamp(minutes, 1, 120)) * 60000;
        m_snoozes.push_back({alarmId, zelk::Clock::ReadAll().UtcMs + length});
        emit snoozesChanged();
    }
    m_alarms.SelectNextAlarm();
    updateStatus();
}

void AlarmClock::CancelSnoozes()
{
    if (m_snoozes.empty())
        return;
    m_snoozes.clear();
    emit snoozesChanged();
    updateStatus();
}

void AlarmClock::dropSnooze(uint64_t alarmId)
{
    const auto gone = std::remove_if(m_snoozes.begin(), m_snoozes.end(),
                                     [alarmId](const Snooze &snooze) { return snooze.AlarmId == alarmId; });
    if (gone != m_snoozes.end()) {
        m_snoozes.erase(gone, m_snoozes.end());
        emit snoozesChanged();
    }
}

// ---------------------------------------------------------------------------
// What the views show

TDateTime AlarmClock::SnoozeTime(const Snooze &snooze) const
{
    const zelk::ClockReading reading = zelk::Clock::ReadAll();
    return zelk::AddX(zelk::EncodeDateTime(reading.Local), msToDays(snooze.DueUtcMs - reading.UtcMs));
}

std::optional<NextRing> AlarmClock::Next() const
{
    std::optional<NextRing> next;
    if (const TAlarmSetting *current = m_alarms.CurrentAlarm)
        next = NextRing{current->NextTime, m_alarms.Id(m_alarms.IndexOf(current)), current->Message, false};
    for (const Snooze &snooze : m_snoozes) {
        const TDateTime at = SnoozeTime(snooze);
        const int index = m_alarms.IndexOfId(snooze.AlarmId);
        if (index >= 0 && (!next || at < next->At))
            next = NextRing{at, snooze.AlarmId, m_alarms.Alarm(index)->Message, true};
    }
    return next;
}

std::optional<TDateTime> AlarmClock::nextAt() const
{
    std::optional<TDateTime> at;
    if (const TAlarmSetting *current = m_alarms.CurrentAlarm)
        at = current->NextTime;
    for (const Snooze &snooze : m_snoozes) {
        const TDateTime snoozed = SnoozeTime(snooze);
        if (!at || snoozed < *at)
            at = snoozed;
    }
    return at;
}

void AlarmClock::updateStatus()
{
    const std::optional<TDateTime> at = nextAt();
    const TDateTime timeOfDay = zelk::Time();
    QString windowText = ClockText(m_options.WindowCaption, at, timeOfDay);
    QString titleText = ClockText(m_options.ApplicationCaption, at, timeOfDay);
    if (windowText == m_windowText && titleText == m_titleText)
        return;
    m_windowText = std::move(windowText);
    m_titleText = std::move(titleText);
    emit statusChanged();
}

// ---------------------------------------------------------------------------
// Commands

void AlarmClock::Reset()
{
    if (const TAlarmSetting *current = m_alarms.CurrentAlarm)
        moveOn(m_alarms.IndexOf(current), true);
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
        if (zelk::Now() > added->NextTime)
            moveOn(index, false);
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
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                 [id](const Delivery &delivery) { return delivery.AlarmId == id; }),
                  m_queue.end());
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
    if (enabled && zelk::Now() > alarm->NextTime)
        moveOn(index, false);
    m_alarms.SetChecked(index, enabled);
    if (!enabled)
        dropSnooze(m_alarms.Id(index));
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
