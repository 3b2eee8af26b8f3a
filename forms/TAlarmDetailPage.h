#pragma once
// The preferences dialog's editor page: one alarm of the alarm clock, edited
// as a working copy. Edit loads it, Save stores it back through the clock
// (which recomputes it and checks its item), Revert and Cancel reload it and
// leave the page. What the user leaves as it was is stored as it was: a text
// keeps the bytes it was read from, a number its value even outside the
// spinner's range. A new alarm (a draft) that is never saved is removed again
// when its edit is left by any other way than Save (Revert, Cancel, Escape,
// closing the dialog).
//
// Where each control stands is in TAlarmDetailPage_Layout.cpp.

#include "Picture.h"
#include "TOpenDialog.h"
#include "TTimePicker.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <utility>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace core {
class AlarmClock;
} // namespace core

namespace zelk {
class TAlarmSetting;
} // namespace zelk

namespace forms {

class TUpDown;

// The picture classes whose file formats the picture chooser offers.
enum class TPictureClass { TGraphic, TBitmap, TIcon, TMetafile, TPNGObject, TJPEGImage, TGIFImage };

class TAlarmDetailPage : public QWidget {
    Q_OBJECT
public:
    // The width of the page's groups as designed.
    static constexpr int DesignWidth = 417;
    // The Audible Alert group's second row (how the sound plays), which
    // moves what stands below it down.
    static constexpr int SoundRowHeight = 26;
    // The sound chooser's kinds: every one the player reads, then WAV alone,
    // then any file (their descriptions in English).
    static constexpr const char *SoundFilter =
        "Sound Files (*.wav;*.flac;*.ogg;*.oga;*.opus;*.mp3)|*.wav;*.flac;*.ogg;*.oga;*.opus;*.mp3|"
        "Wave Files (*.wav)|*.wav|All Files (*)|*";

    TAlarmDetailPage(core::AlarmClock &clock, QWidget *parent);

    // The width the controls need: the designed width, or more where the
    // style makes the Timing row wider than it.
    int NeededWidth() const { return m_neededWidth; }
    // The height the page needs beyond the design: more where the style's
    // check marks need more room for the rows of days.
    int NeededGrowth() const { return m_neededGrowth; }
    // Makes the groups this wide; the controls at their right edges move.
    void SetWidth(int width);

    // Loads the alarm with this id into the controls and previews its
    // picture; false when the clock has no such alarm.
    bool Edit(uint64_t alarmId);
    // The alarm being edited or edited last (its id in the clock's list),
    // or 0 after a new alarm was dropped.
    uint64_t EditedId() const { return m_alarmId; }
    // The edit is dropped: a draft is removed from the list.
    void Abandon();

    // Handlers, named after their control and event.
    void BT_SaveClick();
    void BT_RevertClick();
    void BT_CancelClick();
    void ED_TimeStartChange();
    void CB_RepeatingClick();
    void CB_DismissClick();
    void UD_IntervalChange();
    void UD_DismissChange();
    void ePictureExit();
    void BT_ChoosePictureClick();
    void ShowPicturePreview();
    void SB_ChooseSoundClick();
    void BT_PlaySoundClick();
    void AddPictureFilter(const QString &description, TPictureClass pictureClass);
    // The play button's tooltip says why nothing would be heard, if so.
    void showSilentReason();

    QGroupBox *GB_Timing;
    TTimePicker *ED_TimeStart;
    QCheckBox *CB_Repeating;
    QGroupBox *GB_Repeating;
    QLineEdit *ED_Interval;
    TUpDown *UD_Interval;
    TTimePicker *ED_TimeEnd;
    QCheckBox *CB_Monday;
    QCheckBox *CB_Tuesday;
    QCheckBox *CB_Wednesday;
    QCheckBox *CB_Thursday;
    QCheckBox *CB_Friday;
    QCheckBox *CB_Saturday;
    QCheckBox *CB_Sunday;
    QGroupBox *GroupBox1;
    QCheckBox *CB_Dialog;
    QLineEdit *ED_Message;
    QCheckBox *CB_Dismiss;
    QLineEdit *ED_Dismiss;
    TUpDown *UD_Dismiss;
    QFrame *shImage;
    QLabel *imPicture;
    QLineEdit *ePicture;
    QToolButton *SB_ChoosePicture;
    QGroupBox *GroupBox2;
    QCheckBox *CB_Sound;
    QLineEdit *ED_Sound;
    QToolButton *SB_ChooseSound;
    QToolButton *BT_PlaySound;
    QCheckBox *CB_RepeatSound;
    QLineEdit *ED_Volume;
    TUpDown *UD_Volume;
    QLineEdit *ED_FadeIn;
    TUpDown *UD_FadeIn;
    QCheckBox *CB_WakeComputer;
    // Why this computer cannot be woken, beside the box; hidden when it can.
    QLabel *LB_WakeWhyNot;
    QPushButton *BT_Save;
    QPushButton *BT_Revert;
    QPushButton *BT_Cancel;

    TOpenDialog DL_SelectPicture;
    TOpenDialog DL_SelectSound;

    // What imPicture shows.
    const platform::Picture &PreviewPicture() const { return m_preview; }

signals:
    // The page is done: the dialog goes back to the Alarms page.
    void done();

private:
    void buildPage();
    void connectHandlers();
    // The seven day boxes with their weekday bits, Monday first.
    std::array<std::pair<QCheckBox *, int>, 7> dayBoxes() const;
    // The alarm being edited, as the clock holds it, or none.
    const zelk::TAlarmSetting *editedAlarm() const;
    int editedIndex() const;
    // Loads the edited alarm into the controls; false without one.
    bool loadEditor();
    void clearPreview();

    core::AlarmClock &m_clock;
    uint64_t m_alarmId = 0;
    platform::Picture m_preview;
    bool m_loading = false;
    // The user changed the number since the alarm was loaded.
    bool m_intervalEdited = false;
    bool m_dismissEdited = false;
    int m_neededWidth = DesignWidth;
    int m_neededGrowth = 0;
};

} // namespace forms
