#include "TSettings.h"

#include "ErrorReport.h"
#include "MemIniFile.h"
#include "Sound.h"
#include "TAlarmListModel.h"
#include "TRadioGroup.h"
#include "TUpDown.h"
#include "Text.h"
#include "qzRectUtils.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

using platform::fromQKeeping;
using platform::Guard;
using platform::toQ;
using zelk::TAlarmSetting;

namespace forms {

TSettings *Settings = nullptr;

namespace {

const char *const Section = "Application";

// More alarms than anyone keeps; a damaged count must not make the start-up
// create billions of them.
constexpr int MaxAlarmCount = 100000;

// The registered picture file formats, in the order they were registered.
struct PictureFormat {
    const char *extension;
    TPictureClass pictureClass;
};
constexpr PictureFormat PictureFormats[] = {
    {"bmp", TPictureClass::TBitmap},    {"ico", TPictureClass::TIcon},      {"emf", TPictureClass::TMetafile},
    {"wmf", TPictureClass::TMetafile},  {"PNG", TPictureClass::TPNGObject}, {"jpeg", TPictureClass::TJPEGImage},
    {"jpg", TPictureClass::TJPEGImage},
};

bool isKindOf(TPictureClass cls, TPictureClass base)
{
    return base == TPictureClass::TGraphic || cls == base;
}

QTime toQTime(zelk::TDateTime timeOfDay)
{
    const zelk::DateTimeParts p = zelk::DecodeDateTime(timeOfDay);
    return QTime(p.Hour, p.Minute, p.Second, p.Millisecond);
}

zelk::TDateTime fromQTime(const QTime &time)
{
    return zelk::EncodeTime(unsigned(time.hour()), unsigned(time.minute()), unsigned(time.second()),
                            unsigned(time.msec()));
}

} // namespace

TSettings::TSettings(QWidget *parent)
    : QDialog(parent)
{
    Settings = this;
    m_model = new TAlarmListModel(m_alarms, this);
    buildWindow();
    connectHandlers();

    DL_SelectPicture.ObjectName = "DL_SelectPicture";
    DL_SelectPicture.Filter = "Bitmap Files|*.bmp|All Files|*.*";
    DL_SelectPicture.DefaultExt = "*.bmp";
    DL_SelectSound.ObjectName = "DL_SelectSound";
    DL_SelectSound.Filter = "Wave Files|*.wav";
    DL_SelectSound.DefaultExt = "*.wav";

    Guard([this] { FormCreate(); });
}

TSettings::~TSettings()
{
    Guard([this] { FormDestroy(); });
    if (Settings == this)
        Settings = nullptr;
}

// Greyed boxes also take the button-face colour, enabled ones the window colour.
void TSettings::setBoxEnabled(QWidget *box, bool enabled)
{
    box->setEnabled(enabled);
    QPalette palette = box->palette();
    const QPalette standard = QApplication::palette(box);
    palette.setColor(QPalette::Base, enabled ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
    box->setPalette(palette);
}

std::array<std::pair<QCheckBox *, int>, 7> TSettings::dayBoxes() const
{
    return {{{CB_Monday, 1},
             {CB_Tuesday, 2},
             {CB_Wednesday, 3},
             {CB_Thursday, 4},
             {CB_Friday, 5},
             {CB_Saturday, 6},
             {CB_Sunday, 0}}};
}

void TSettings::connectHandlers()
{
    // Every handler runs guarded: an error ends the handler with a report.
    auto on = [this](auto *sender, auto signal, void (TSettings::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    on(aAdd, &QAction::triggered, &TSettings::aAddExecute);
    on(aEdit, &QAction::triggered, &TSettings::aEditExecute);
    on(aRemove, &QAction::triggered, &TSettings::aRemoveExecute);
    on(aTest, &QAction::triggered, &TSettings::aTestExecute);
    on(lbAlarms, &QListView::doubleClicked, &TSettings::aEditExecute);
    connect(lbAlarms->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                if (m_selectingByCode) {
                    updateNextAt();
                    return;
                }
                // The user can move the selection but not take it away (a
                // click on blank space or a control-click keeps it).
                if (selected.isEmpty() && !deselected.isEmpty()) {
                    SetSelectedIndex(deselected.indexes().first().row());
                    return;
                }
                Guard([this] { lbAlarmsClick(); });
            });

    on(CB_AlarmInFront, &QCheckBox::toggled, &TSettings::CB_AlarmInFrontClick);
    on(ckWaitTime, &QCheckBox::toggled, &TSettings::ckWaitTimeClick);

    on(ED_TimeStart, &QTimeEdit::timeChanged, &TSettings::ED_TimeStartChange);
    on(ED_TimeEnd, &QTimeEdit::timeChanged, &TSettings::ED_TimeStartChange);
    for (const auto &[box, bit] : dayBoxes())
        on(box, &QCheckBox::toggled, &TSettings::ED_TimeStartChange);
    on(CB_Dialog, &QCheckBox::toggled, &TSettings::ED_TimeStartChange);
    on(CB_Sound, &QCheckBox::toggled, &TSettings::ED_TimeStartChange);
    on(ED_Message, &QLineEdit::textChanged, &TSettings::ED_TimeStartChange);
    on(ED_Sound, &QLineEdit::textChanged, &TSettings::ED_TimeStartChange);
    on(ePicture, &QLineEdit::textChanged, &TSettings::ED_TimeStartChange);
    on(UD_Interval, &TUpDown::positionChanged, &TSettings::UD_IntervalChange);
    on(UD_Dismiss, &TUpDown::positionChanged, &TSettings::UD_DismissChange);
    on(CB_Repeating, &QCheckBox::toggled, &TSettings::CB_RepeatingClick);
    on(CB_Dismiss, &QCheckBox::toggled, &TSettings::CB_DismissClick);

    on(SB_ChoosePicture, &QToolButton::clicked, &TSettings::BT_ChoosePictureClick);
    on(SB_ChooseSound, &QToolButton::clicked, &TSettings::SB_ChooseSoundClick);
    on(BT_PlaySound, &QToolButton::clicked, &TSettings::BT_PlaySoundClick);
    on(BT_Save, &QPushButton::clicked, &TSettings::BT_SaveClick);
    on(BT_Revert, &QPushButton::clicked, &TSettings::BT_RevertClick);
    on(BT_Cancel, &QPushButton::clicked, &TSettings::BT_RevertClick);
}

// ---------------------------------------------------------------------------
// Creation, showing and destruction

void TSettings::FormCreate()
{
    LoadSettings();
    if (AlarmCount() == 0) {
        // The first run gives the user one alarm to see how it works.
        auto alarm = std::make_unique<TAlarmSetting>();
        alarm->SetStartTime(zelk::EncodeTime(8, 0, 0, 0));
        alarm->SetEndTime(zelk::EncodeTime(17, 0, 0, 0));
        alarm->SetInterval(15);
        alarm->Message = "Time to stretch";
        alarm->Repeating = true;
        alarm->SetPicture("Alarm.bmp");
        alarm->ShowDialog = true; // its message and picture are there to be seen
        alarm->Reset();
        SetChecked(AddAlarm(std::move(alarm)), true);
    }
    DL_SelectPicture.Filter.clear();
    AddPictureFilter("JPeg Images", TPictureClass::TJPEGImage);
    AddPictureFilter("PNG Images", TPictureClass::TPNGObject);
    AddPictureFilter("Bitmap Images", TPictureClass::TBitmap);
}

void TSettings::showEvent(QShowEvent *event)
{
    PageControl1->setCurrentWidget(TS_Alarms);
    QDialog::showEvent(event);
}

bool TSettings::eventFilter(QObject *watched, QEvent *event)
{
    // The space bar toggles the selected item only; with nothing selected it
    // must not toggle whichever item happens to hold the focus frame.
    if (watched == lbAlarms && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space && SelectedIndex() < 0)
        return true;
    return QDialog::eventFilter(watched, event);
}

void TSettings::keyPressEvent(QKeyEvent *event)
{
    // Only the close box closes the dialog; Escape on the editor page is Cancel
    // and on the Alarms page does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (PageControl1->currentWidget() == TS_AlarmDetail)
            Guard([this] { BT_RevertClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSettings::FormDestroy()
{
    SaveSettings();
}

// ---------------------------------------------------------------------------
// Settings

void TSettings::LoadSettings()
{
    zelk::TMemIniFile *ini = zelk::SettingsFile;
    if (!ini)
        return;
    rgApplicationCaption->SetItemIndex(
        ini->ReadInteger(Section, "ApplicationCaption", rgApplicationCaption->ItemIndex()));
    rgWindowCaption->SetItemIndex(ini->ReadInteger(Section, "WindowCaption", rgWindowCaption->ItemIndex()));
    CB_AlarmInFront->setChecked(ini->ReadBool(Section, "AlarmInFront", true));
    CB_Agressive->setChecked(ini->ReadBool(Section, "AlarmAgressive", true));
    CB_MinToTray->setChecked(ini->ReadBool(Section, "MinimizeToTray", true));
    ckWaitTime->setChecked(ini->ReadBool(Section, "WaitTime", true));
    spWait->SetPosition(ini->ReadInteger(Section, "WaitTimeSeconds", 3));

    const int count = std::min(ini->ReadInteger(Section, "AlarmCount", 0), MaxAlarmCount);
    // An alarm whose time cannot be made keeps that time's default and the
    // rest of the file is still read, so that no alarm is lost at the next exit.
    std::string firstError;
    std::vector<zelk::TAlarmList::Loaded> loaded;
    loaded.reserve(std::size_t(std::max(count, 0)));
    for (int n = 1; n <= count; ++n) {
        auto alarm = std::make_unique<TAlarmSetting>();
        const std::string error = alarm->LoadFromIniLenient(*ini, "Alarm." + std::to_string(n));
        if (firstError.empty())
            firstError = error;
        loaded.push_back({std::move(alarm), ini->ReadBool(Section, "Alarm" + std::to_string(n) + "On", true)});
    }
    {
        const QScopedValueRollback<bool> byCode(m_selectingByCode, true);
        m_model->AddAll(std::move(loaded));
    }
    if (!firstError.empty())
        platform::ErrorReport::Show(firstError);
}

void TSettings::SaveSettings()
{
    zelk::TMemIniFile *ini = zelk::SettingsFile;
    if (!ini)
        return;
    ini->WriteInteger(Section, "ApplicationCaption", rgApplicationCaption->ItemIndex());
    ini->WriteInteger(Section, "WindowCaption", rgWindowCaption->ItemIndex());
    ini->WriteBool(Section, "AlarmInFront", CB_AlarmInFront->isChecked());
    ini->WriteBool(Section, "AlarmAgressive", CB_Agressive->isChecked());
    ini->WriteBool(Section, "MinimizeToTray", CB_MinToTray->isChecked());
    ini->WriteBool(Section, "WaitTime", ckWaitTime->isChecked());
    ini->WriteInteger(Section, "WaitTimeSeconds", spWait->Position());
    ini->WriteInteger(Section, "AlarmCount", AlarmCount());
    for (int i = 0; i < AlarmCount(); ++i) {
        const std::string n = std::to_string(i + 1);
        Alarm(i)->SaveToIni(*ini, "Alarm." + n);
        ini->WriteBool(Section, "Alarm" + n + "On", IsChecked(i));
    }
}

ApplicationOptions TSettings::Options() const
{
    ApplicationOptions options;
    options.WindowCaption = rgWindowCaption->ItemIndex();
    options.ApplicationCaption = rgApplicationCaption->ItemIndex();
    options.MinimizeToTray = CB_MinToTray->isChecked();
    options.AlarmInFront = CB_AlarmInFront->isChecked();
    options.AlarmAgressive = CB_Agressive->isChecked();
    options.WaitTime = ckWaitTime->isChecked();
    options.WaitTimeSeconds = spWait->Position();
    return options;
}

void TSettings::CB_AlarmInFrontClick()
{
    CB_Agressive->setEnabled(CB_AlarmInFront->isChecked());
}

void TSettings::ckWaitTimeClick()
{
    eWait->setEnabled(ckWaitTime->isChecked());
    spWait->setEnabled(ckWaitTime->isChecked());
}

// ---------------------------------------------------------------------------
// The alarm list

int TSettings::AlarmCount() const
{
    return m_alarms.Count();
}

TAlarmSetting *TSettings::Alarm(int index) const
{
    return m_alarms.Alarm(index);
}

bool TSettings::IsChecked(int index) const
{
    return m_alarms.Checked(index);
}

void TSettings::SetChecked(int index, bool checked)
{
    m_model->SetChecked(index, checked);
}

QString TSettings::ItemText(int index) const
{
    return toQ(m_alarms.Text(index));
}

int TSettings::AddAlarm(std::unique_ptr<TAlarmSetting> alarm)
{
    const QScopedValueRollback<bool> byCode(m_selectingByCode, true);
    return m_model->Add(std::move(alarm));
}

int TSettings::SelectedIndex() const
{
    const QModelIndexList selected = lbAlarms->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TSettings::SetSelectedIndex(int index)
{
    const QScopedValueRollback<bool> byCode(m_selectingByCode, true);
    if (index < 0) {
        lbAlarms->selectionModel()->clear();
    } else {
        lbAlarms->selectionModel()->setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect);
    }
}

void TSettings::SelectNextAlarm()
{
    m_alarms.SelectNextAlarm();
    // The selected alarm may have been recalculated.
    updateNextAt();
}

const TAlarmSetting *TSettings::selectedAlarm() const
{
    const int index = SelectedIndex();
    return index < 0 ? nullptr : Alarm(index);
}

void TSettings::updateNextAt()
{
    const TAlarmSetting *alarm = selectedAlarm();
    LB_NextAt->setText(alarm ? "Selected Alarm next at " +
                                   toQ(zelk::FormatDateTime("h:nnam/pm\" on \"dd mmm", alarm->NextTime))
                             : QString());
}

void TSettings::aAddExecute()
{
    const int index = AddAlarm(std::make_unique<TAlarmSetting>());
    SetSelectedIndex(index);
    aEditExecute();
}

void TSettings::aRemoveExecute()
{
    const int index = SelectedIndex();
    if (index >= 0) {
        {
            // The list lets go of CurrentAlarm before it frees the alarm.
            const QScopedValueRollback<bool> byCode(m_selectingByCode, true);
            m_model->Remove(index);
        }
        SetSelectedIndex(-1);
        aRemove->setEnabled(false);
    }
    SelectNextAlarm();
}

void TSettings::aTestExecute()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    m_alarms.SetNextTime(index, zelk::AddX(zelk::Now(), 500.0 / zelk::MSecsPerDay));
    SelectNextAlarm();
}

void TSettings::lbAlarmsClick()
{
    const int index = SelectedIndex();
    updateNextAt();
    aRemove->setEnabled(index >= 0);
    aTest->setEnabled(index >= 0);
}

// ---------------------------------------------------------------------------
// The editor page

void TSettings::aEditExecute()
{
    if (!loadEditor())
        return;
    PageControl1->setCurrentWidget(TS_AlarmDetail);
    // A picture that cannot be shown is reported, and the page stays open
    // with every field loaded, so that the user can choose another one.
    Guard([this] { ShowPicturePreview(); });
}

bool TSettings::loadEditor()
{
    const TAlarmSetting *alarm = selectedAlarm();
    if (!alarm)
        return false;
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

void TSettings::BT_SaveClick()
{
    const int index = SelectedIndex();
    if (index >= 0) {
        // The working copy is stored into a copy of the alarm, which replaces
        // the alarm only at the end: a failure halfway leaves it as it was.
        // Texts and numbers the user left as they were keep their stored
        // form: the bytes they were read from, a number outside the range.
        TAlarmSetting alarm = *Alarm(index);
        alarm.SetStartTime(fromQTime(ED_TimeStart->time()));
        alarm.SetEndTime(fromQTime(ED_TimeEnd->time()));
        alarm.SetInterval(m_intervalEdited ? UD_Interval->Position() : alarm.Interval);
        alarm.Repeating = CB_Repeating->isChecked();
        alarm.SetPicture(fromQKeeping(ePicture->text(), alarm.Picture));
        alarm.SoundFile = fromQKeeping(ED_Sound->text(), alarm.SoundFile);
        alarm.SetAutoDismiss(CB_Dismiss->isChecked());
        if (m_dismissEdited)
            alarm.Dismiss = UD_Dismiss->Position();
        alarm.Message = fromQKeeping(ED_Message->text(), alarm.Message);
        alarm.ShowDialog = CB_Dialog->isChecked();
        alarm.PlaySound = CB_Sound->isChecked();
        alarm.SetDays(0);
        for (const auto &[box, bit] : dayBoxes())
            if (box->isChecked())
                alarm.SetDays(zelk::TDays(alarm.Days | (1 << bit)));
        PageControl1->setCurrentWidget(TS_Alarms);
        BT_Save->setEnabled(false);
        BT_Revert->setEnabled(false);
        // Reset, the new summary where the item stands (the list is not
        // re-sorted) and the check mark.
        m_model->Store(index, alarm);
    }
    SelectNextAlarm();
}

void TSettings::BT_RevertClick()
{
    // The page is left at once: the picture is previewed at the next Edit.
    loadEditor();
    BT_Save->setEnabled(false);
    BT_Revert->setEnabled(false);
    BT_Cancel->setEnabled(true);
    PageControl1->setCurrentWidget(TS_Alarms);
}

void TSettings::ED_TimeStartChange()
{
    BT_Save->setEnabled(true);
    BT_Revert->setEnabled(true);
    BT_Cancel->setEnabled(true);
}

void TSettings::CB_RepeatingClick()
{
    setBoxEnabled(ED_TimeEnd, CB_Repeating->isChecked());
    setBoxEnabled(ED_Interval, CB_Repeating->isChecked());
    ED_TimeStartChange();
}

void TSettings::CB_DismissClick()
{
    setBoxEnabled(ED_Dismiss, CB_Dismiss->isChecked());
    ED_TimeStartChange();
}

void TSettings::UD_IntervalChange()
{
    if (!m_loading)
        m_intervalEdited = true;
    ED_TimeStartChange();
}

void TSettings::UD_DismissChange()
{
    if (!m_loading)
        m_dismissEdited = true;
    ED_TimeStartChange();
}

void TSettings::clearPreview()
{
    m_preview.clear();
    imPicture->clear();
}

void TSettings::ShowPicturePreview()
{
    // The preview shows the picture at the path or nothing, never a picture
    // shown before, also when this one is missing or cannot be read.
    clearPreview();
    const TAlarmSetting *alarm = selectedAlarm();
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

void TSettings::BT_ChoosePictureClick()
{
    if (!DL_SelectPicture.Execute(this))
        return;
    ePicture->setText(DL_SelectPicture.FileName);
    ShowPicturePreview();
}

void TSettings::SB_ChooseSoundClick()
{
    if (DL_SelectSound.Execute(this))
        ED_Sound->setText(DL_SelectSound.FileName);
}

void TSettings::BT_PlaySoundClick()
{
    const TAlarmSetting *alarm = selectedAlarm();
    platform::Sound::Play(fromQKeeping(ED_Sound->text(), alarm ? alarm->SoundFile : std::string()));
}

void TSettings::AddPictureFilter(const QString &description, TPictureClass pictureClass)
{
    QStringList masks;
    for (auto it = std::rbegin(PictureFormats); it != std::rend(PictureFormats); ++it)
        if (isKindOf(it->pictureClass, pictureClass))
            masks << "*." + QString::fromLatin1(it->extension).toLower();
    const QString joined = masks.join(';');
    const QString entry = description + " (" + joined + ")|" + joined;
    DL_SelectPicture.Filter = DL_SelectPicture.Filter.isEmpty() ? entry : DL_SelectPicture.Filter + "|" + entry;
}

} // namespace forms
