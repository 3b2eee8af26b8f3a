#include "TAlarmDetailPage.h"

#include "AlarmClock.h"
#include "AlarmEdit.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "LayoutHelpers.h"
#include "Sound.h"
#include "StoredSettings.h"
#include "TUpDown.h"
#include "Text.h"
#include "qzRectUtils.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

using platform::fromQKeeping;
using platform::Guard;
using platform::toQ;
using zelk::TAlarmSetting;

namespace forms {

namespace {

// The chooser's name for a kind of picture that platform::Picture reads.
TPictureClass classOf(platform::PictureKind kind)
{
    switch (kind) {
    case platform::PictureKind::Bitmap:
        return TPictureClass::TBitmap;
    case platform::PictureKind::Icon:
        return TPictureClass::TIcon;
    case platform::PictureKind::Metafile:
        return TPictureClass::TMetafile;
    case platform::PictureKind::Png:
        return TPictureClass::TPNGObject;
    case platform::PictureKind::Jpeg:
        return TPictureClass::TJPEGImage;
    case platform::PictureKind::Gif:
        return TPictureClass::TGIFImage;
    }
    return TPictureClass::TGraphic;
}

bool isKindOf(TPictureClass cls, TPictureClass base)
{
    return base == TPictureClass::TGraphic || cls == base;
}

QTime toQTime(zelk::TDateTime timeOfDay)
{
    const zelk::DateTimeParts p = zelk::DecodeDateTime(timeOfDay);
    return QTime(p.Hour, p.Minute, p.Second, p.Millisecond);
}

} // namespace

TAlarmDetailPage::TAlarmDetailPage(core::AlarmClock &clock, QWidget *parent)
    : QWidget(parent)
    , m_clock(clock)
{
    buildPage();
    connectHandlers();

    DL_SelectPicture.ObjectName = "DL_SelectPicture";
    DL_SelectPicture.DefaultExt = "*.bmp";
    // Every picture the program shows first, so that none is hidden when
    // the chooser opens; then the usual kinds alone.
    AddPictureFilter(tr("All Pictures"), TPictureClass::TGraphic);
    AddPictureFilter(tr("JPeg Images"), TPictureClass::TJPEGImage);
    AddPictureFilter(tr("PNG Images"), TPictureClass::TPNGObject);
    AddPictureFilter(tr("Bitmap Images"), TPictureClass::TBitmap);
    DL_SelectSound.ObjectName = "DL_SelectSound";
    // Every kind the player reads first, then the old choice and anything.
    const QString sounds = QStringLiteral("*.wav;*.flac;*.ogg;*.oga;*.opus;*.mp3");
    DL_SelectSound.Filter = tr("Sound Files") + " (" + sounds + ")|" + sounds + "|" + tr("Wave Files") +
                            " (*.wav)|*.wav|" + tr("All Files") + " (*)|*";
    DL_SelectSound.DefaultExt = "*.wav";
}

std::array<std::pair<QCheckBox *, int>, 7> TAlarmDetailPage::dayBoxes() const
{
    return {{{CB_Monday, 1},
             {CB_Tuesday, 2},
             {CB_Wednesday, 3},
             {CB_Thursday, 4},
             {CB_Friday, 5},
             {CB_Saturday, 6},
             {CB_Sunday, 0}}};
}

void TAlarmDetailPage::connectHandlers()
{
    // Every handler runs guarded: an error ends the handler with a report.
    auto on = [this](auto *sender, auto signal, void (TAlarmDetailPage::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    on(ED_TimeStart, &QTimeEdit::timeChanged, &TAlarmDetailPage::ED_TimeStartChange);
    on(ED_TimeEnd, &QTimeEdit::timeChanged, &TAlarmDetailPage::ED_TimeStartChange);
    for (const auto &[box, bit] : dayBoxes())
        on(box, &QCheckBox::toggled, &TAlarmDetailPage::ED_TimeStartChange);
    on(CB_Dialog, &QCheckBox::toggled, &TAlarmDetailPage::ED_TimeStartChange);
    on(CB_Sound, &QCheckBox::toggled, &TAlarmDetailPage::ED_TimeStartChange);
    on(CB_RepeatSound, &QCheckBox::toggled, &TAlarmDetailPage::ED_TimeStartChange);
    on(UD_Volume, &TUpDown::positionChanged, &TAlarmDetailPage::ED_TimeStartChange);
    on(UD_FadeIn, &TUpDown::positionChanged, &TAlarmDetailPage::ED_TimeStartChange);
    on(CB_WakeComputer, &QCheckBox::toggled, &TAlarmDetailPage::ED_TimeStartChange);
    on(ED_Message, &QLineEdit::textChanged, &TAlarmDetailPage::ED_TimeStartChange);
    on(ED_Sound, &QLineEdit::textChanged, &TAlarmDetailPage::ED_TimeStartChange);
    on(ED_Sound, &QLineEdit::textChanged, &TAlarmDetailPage::showSilentReason);
    on(&m_clock, &core::AlarmClock::audioChanged, &TAlarmDetailPage::showSilentReason);
    on(ePicture, &QLineEdit::textChanged, &TAlarmDetailPage::ED_TimeStartChange);
    on(ePicture, &QLineEdit::editingFinished, &TAlarmDetailPage::ePictureExit);
    on(UD_Interval, &TUpDown::positionChanged, &TAlarmDetailPage::UD_IntervalChange);
    on(UD_Dismiss, &TUpDown::positionChanged, &TAlarmDetailPage::UD_DismissChange);
    on(CB_Repeating, &QCheckBox::toggled, &TAlarmDetailPage::CB_RepeatingClick);
    on(CB_Dismiss, &QCheckBox::toggled, &TAlarmDetailPage::CB_DismissClick);

    on(SB_ChoosePicture, &QToolButton::clicked, &TAlarmDetailPage::BT_ChoosePictureClick);
    on(SB_ChooseSound, &QToolButton::clicked, &TAlarmDetailPage::SB_ChooseSoundClick);
    on(BT_PlaySound, &QToolButton::clicked, &TAlarmDetailPage::BT_PlaySoundClick);
    on(BT_Save, &QPushButton::clicked, &TAlarmDetailPage::BT_SaveClick);
    on(BT_Revert, &QPushButton::clicked, &TAlarmDetailPage::BT_RevertClick);
    on(BT_Cancel, &QPushButton::clicked, &TAlarmDetailPage::BT_CancelClick);
}

// ---------------------------------------------------------------------------
// Editing one alarm

int TAlarmDetailPage::editedIndex() const
{
    return m_alarmId ? m_clock.Alarms().IndexOfId(m_alarmId) : -1;
}

const TAlarmSetting *TAlarmDetailPage::editedAlarm() const
{
    const int index = editedIndex();
    return index < 0 ? nullptr : m_clock.Alarms().Alarm(index);
}

bool TAlarmDetailPage::Edit(uint64_t alarmId)
{
    m_alarmId = alarmId;
    if (!loadEditor()) {
        m_alarmId = 0;
        return false;
    }
    // A picture that cannot be shown is reported, and the page stays open
    // with every field loaded, so that the user can choose another one.
    Guard([this] { ShowPicturePreview(); });
    return true;
}

void TAlarmDetailPage::Abandon()
{
    const int index = editedIndex();
    if (index >= 0 && m_clock.IsDraft(index)) {
        m_clock.DiscardDraft(index);
        m_alarmId = 0;
    }
}

bool TAlarmDetailPage::loadEditor()
{
    const TAlarmSetting *alarm = editedAlarm();
    if (!alarm)
        return false;
    // The play button's tooltip says when nothing would be heard.
    m_clock.WantAudioFacts();
    // Loading counts as editing for the change marker, but leaves the
    // numbers untouched: Save keeps a number the user did not change as it
    // was, also one outside the spinner's range.
    const QScopedValueRollback<bool> loading(m_loading, true);
    m_intervalEdited = false;
    m_dismissEdited = false;
    ED_TimeStart->setTime(toQTime(alarm->StartTime));
    ED_TimeEnd->setTime(toQTime(alarm->EndTime));
    // A number outside a spinner's range shows as its nearest bound.
    UD_Interval->SetPosition(std::clamp(alarm->Interval, UD_Interval->Min(), UD_Interval->Max()));
    CB_Repeating->setChecked(alarm->Repeating);
    for (const auto &[box, bit] : dayBoxes())
        box->setChecked((alarm->Days & (1 << bit)) != 0);
    UD_Dismiss->SetPosition(std::clamp(alarm->Dismiss, UD_Dismiss->Min(), UD_Dismiss->Max()));
    CB_Dismiss->setChecked(alarm->AutoDismiss);
    CB_Dialog->setChecked(alarm->ShowDialog);
    CB_Sound->setChecked(alarm->PlaySound);
    CB_RepeatSound->setChecked(alarm->RepeatSound);
    UD_Volume->SetPosition(std::clamp(alarm->SoundVolume, UD_Volume->Min(), UD_Volume->Max()));
    UD_FadeIn->SetPosition(std::clamp(alarm->SoundFadeIn, UD_FadeIn->Min(), UD_FadeIn->Max()));
    CB_WakeComputer->setChecked(alarm->WakeComputer);
    // The option is kept either way; where it cannot work, the line says why.
    const QString whyNot = toQ(m_clock.ComputerWakeWhyNot());
    LB_WakeWhyNot->setText(whyNot);
    LB_WakeWhyNot->adjustSize();
    LB_WakeWhyNot->setVisible(!whyNot.isEmpty());
    // Long texts show their beginning.
    const std::pair<QLineEdit *, const std::string *> texts[] = {
        {ED_Message, &alarm->Message}, {ePicture, &alarm->Picture}, {ED_Sound, &alarm->SoundFile}};
    for (const auto &[box, text] : texts) {
        box->setText(toQ(*text));
        box->setCursorPosition(0);
    }
    clearPreview();
    return true;
}

void TAlarmDetailPage::BT_SaveClick()
{
    const int index = editedIndex();
    if (index < 0)
        throw zelk::Exception(
            platform::fromQ(tr("This alarm was removed while it was being edited, so it cannot be saved")));
    // A typed text that is not a time is never stored as the time shown
    // before it.
    for (TTimePicker *picker : {ED_TimeStart, ED_TimeEnd}) {
        picker->FinishEntry();
        if (!picker->HasTime()) {
            // Ready to be typed over.
            picker->setFocus(Qt::OtherFocusReason);
            picker->selectAll();
            throw zelk::Exception(platform::fromQ(
                //: %1 is the text typed, %2 the name of the time field (Start or End Time)
                tr("The alarm was not saved: \"%1\" in %2 is not a time. Type it as 7:30, 07:30, 730 or 0730")
                    .arg(picker->Text(), picker->accessibleName())));
        }
    }
    // The alarm takes the fields as AlarmEdit says, in a copy that replaces
    // it only at the end.
    core::AlarmEdit edit;
    edit.StartTime = ED_TimeStart->time();
    edit.EndTime = ED_TimeEnd->time();
    edit.Repeating = CB_Repeating->isChecked();
    edit.Interval = UD_Interval->Position();
    edit.IntervalEdited = m_intervalEdited;
    edit.AutoDismiss = CB_Dismiss->isChecked();
    edit.Dismiss = UD_Dismiss->Position();
    edit.DismissEdited = m_dismissEdited;
    edit.ShowDialog = CB_Dialog->isChecked();
    edit.PlaySound = CB_Sound->isChecked();
    edit.WakeComputer = CB_WakeComputer->isChecked();
    edit.RepeatSound = CB_RepeatSound->isChecked();
    edit.SoundVolume = UD_Volume->Position();
    edit.SoundFadeIn = UD_FadeIn->Position();
    for (const auto &[box, bit] : dayBoxes())
        if (box->isChecked())
            edit.Days = zelk::TDays(edit.Days | (1 << bit));
    edit.Message = ED_Message->text();
    edit.Picture = ePicture->text();
    edit.SoundFile = ED_Sound->text();
    const TAlarmSetting alarm = edit.ApplyTo(*m_clock.Alarms().Alarm(index));
    BT_Save->setEnabled(false);
    BT_Revert->setEnabled(false);
    // Reset, the new summary where the item stands (the list is not
    // re-sorted) and the check mark.
    m_clock.StoreAlarm(index, alarm);
    emit done();
}

void TAlarmDetailPage::BT_RevertClick()
{
    // The page is left at once: the picture is previewed at the next Edit.
    loadEditor();
    BT_Save->setEnabled(false);
    BT_Revert->setEnabled(false);
    BT_Cancel->setEnabled(true);
    // A new alarm that was never saved has nothing to go back to: it goes.
    Abandon();
    emit done();
}

void TAlarmDetailPage::BT_CancelClick()
{
    BT_RevertClick();
}

void TAlarmDetailPage::ED_TimeStartChange()
{
    BT_Save->setEnabled(true);
    BT_Revert->setEnabled(true);
    BT_Cancel->setEnabled(true);
}

void TAlarmDetailPage::CB_RepeatingClick()
{
    layout::setBoxEnabled(ED_TimeEnd, CB_Repeating->isChecked());
    layout::setBoxEnabled(ED_Interval, CB_Repeating->isChecked());
    ED_TimeStartChange();
}

void TAlarmDetailPage::CB_DismissClick()
{
    layout::setBoxEnabled(ED_Dismiss, CB_Dismiss->isChecked());
    ED_TimeStartChange();
}

void TAlarmDetailPage::UD_IntervalChange()
{
    if (!m_loading)
        m_intervalEdited = true;
    ED_TimeStartChange();
}

void TAlarmDetailPage::UD_DismissChange()
{
    if (!m_loading)
        m_dismissEdited = true;
    ED_TimeStartChange();
}

// ---------------------------------------------------------------------------
// Picture and sound

void TAlarmDetailPage::clearPreview()
{
    m_preview.clear();
    imPicture->clear();
}

void TAlarmDetailPage::ShowPicturePreview()
{
    // The preview shows the picture at the path or nothing, never a picture
    // shown before, also when this one is missing or cannot be read.
    clearPreview();
    const TAlarmSetting *alarm = editedAlarm();
    const std::string path = fromQKeeping(ePicture->text(), alarm ? alarm->Picture : std::string());
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    m_preview.LoadFromFile(path);
    const QRect frame = shImage->geometry();
    const qz::TRect bounds{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
    qz::TRect fitted;
    qz::FitRect(bounds, qz::TRect{0, 0, m_preview.width(), m_preview.height()}, fitted);
    imPicture->setGeometry(fitted.Left, fitted.Top, fitted.Right - fitted.Left, fitted.Bottom - fitted.Top);
    imPicture->setPixmap(QPixmap::fromImage(m_preview.image()));
}

void TAlarmDetailPage::ePictureExit()
{
    // A path typed and left (Return, Tab, a click elsewhere) is previewed;
    // leaving it as it was shows nothing again, nor an error again.
    if (!ePicture->isModified())
        return;
    ePicture->setModified(false);
    ShowPicturePreview();
}

void TAlarmDetailPage::BT_ChoosePictureClick()
{
    // The chooser opens where the current picture is, when that folder is
    // there; otherwise where the last choice was.
    const QFileInfo current(ePicture->text());
    const bool there = !ePicture->text().trimmed().isEmpty() && current.absoluteDir().exists();
    DL_SelectPicture.StartAt = there ? current.absoluteFilePath() : QString();
    if (!DL_SelectPicture.Execute(this))
        return;
    ePicture->setText(DL_SelectPicture.FileName);
    ShowPicturePreview();
}

void TAlarmDetailPage::SB_ChooseSoundClick()
{
    if (DL_SelectSound.Execute(this))
        ED_Sound->setText(DL_SelectSound.FileName);
}

void TAlarmDetailPage::BT_PlaySoundClick()
{
    const TAlarmSetting *alarm = editedAlarm();
    platform::Sound::TogglePreview(fromQKeeping(ED_Sound->text(), alarm ? alarm->SoundFile : std::string()),
                                   UD_Volume->Position());
}

void TAlarmDetailPage::showSilentReason()
{
    // As the ring would play it: the file in the box, or the desktop's sound.
    zelk::TAlarmSetting trial;
    trial.PlaySound = true;
    trial.SoundFile = platform::fromQ(ED_Sound->text());
    const QString reason = m_clock.NoSoundText(trial);
    BT_PlaySound->setToolTip(reason.isEmpty() ? tr("Play the sound") : reason);
}

void TAlarmDetailPage::AddPictureFilter(const QString &description, TPictureClass pictureClass)
{
    QStringList masks;
    for (auto it = platform::PictureFormats.rbegin(); it != platform::PictureFormats.rend(); ++it)
        if (isKindOf(classOf(it->kind), pictureClass))
            masks << "*." + QString::fromLatin1(it->extension);
    const QString joined = masks.join(';');
    const QString entry = description + " (" + joined + ")|" + joined;
    DL_SelectPicture.Filter = DL_SelectPicture.Filter.isEmpty() ? entry : DL_SelectPicture.Filter + "|" + entry;
}

} // namespace forms
