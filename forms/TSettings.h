#pragma once
// The preferences dialog: the one place where alarms are created, changed,
// enabled, tested and removed, and where the application options live.
//
// It owns every alarm, in a TAlarmList of the model that its list view
// shows; an item's check mark is the alarm's enabled state. CurrentAlarm,
// chosen by SelectNextAlarm, is the enabled alarm due first and the only one
// the clock watches. The option controls are the only store of the options while the
// program runs; readers take their state at the moment of use through
// Options(), so nothing needs applying. The dialog is created once at start
// (reading the settings) and destroyed once at exit (writing them back into
// the store).
//
// The second page edits the selected alarm as a working copy: Edit loads it,
// Save stores it back and recomputes it, Revert and Cancel reload it. What
// the user leaves as it was is stored as it was: a text keeps the bytes it
// was read from, a number its value even outside the spinner's range.
//
// Where each control stands is in TSettings_Layout.cpp.

#include "Picture.h"
#include "TAlarmList.h"
#include "TAlarmSetting.h"
#include "TOpenDialog.h"

#include <QDialog>

#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QTimeEdit;
class QToolBar;
class QToolButton;

namespace forms {

class TAlarmListModel;
class TRadioGroup;
class TUpDown;

// The application options as the controls hold them right now.
struct ApplicationOptions {
    int WindowCaption = 1;
    int ApplicationCaption = 1;
    bool MinimizeToTray = true;
    bool AlarmInFront = true;
    bool AlarmAgressive = true;
    bool WaitTime = true;
    int WaitTimeSeconds = 3;
};

// The picture classes whose file formats the picture chooser offers.
enum class TPictureClass { TGraphic, TBitmap, TIcon, TMetafile, TPNGObject, TJPEGImage };

class TSettings : public QDialog {
    Q_OBJECT

    zelk::TAlarmList m_alarms;
    TAlarmListModel *m_model;

public:
    // Creates the dialog hidden and runs FormCreate: the settings are read
    // from the program's store.
    explicit TSettings(QWidget *parent = nullptr);
    // Runs FormDestroy: options and alarms are written into the store.
    ~TSettings() override;

    // The alarms, for the clock and the alarm dialog.
    zelk::TAlarmList &Alarms() { return m_alarms; }
    // The enabled alarm due first, or none; owned by the list.
    zelk::TAlarmSetting *&CurrentAlarm = m_alarms.CurrentAlarm;
    // Recalculates every enabled alarm whose time has passed and makes the
    // one with the earliest next time CurrentAlarm (the higher item on a tie).
    void SelectNextAlarm();
    ApplicationOptions Options() const;

    void LoadSettings();
    void SaveSettings();

    // The alarm list.
    int AlarmCount() const;
    zelk::TAlarmSetting *Alarm(int index) const;
    bool IsChecked(int index) const;
    void SetChecked(int index, bool checked);
    QString ItemText(int index) const;
    // Adds an unchecked item at its place in the case-insensitive order of
    // the texts; no other item moves. Returns the new item's index.
    int AddAlarm(std::unique_ptr<zelk::TAlarmSetting> alarm);
    // The selected item's index, or -1.
    int SelectedIndex() const;
    // Selects an item by code (-1 clears); lbAlarmsClick does not run.
    void SetSelectedIndex(int index);

    // Handlers, named after their control and event.
    void FormCreate();
    void FormDestroy();
    void aAddExecute();
    void aEditExecute();
    void aRemoveExecute();
    void aTestExecute();
    void lbAlarmsClick();
    void BT_SaveClick();
    void BT_RevertClick();
    void ED_TimeStartChange();
    void CB_RepeatingClick();
    void CB_DismissClick();
    void UD_IntervalChange();
    void UD_DismissChange();
    void BT_ChoosePictureClick();
    void ShowPicturePreview();
    void SB_ChooseSoundClick();
    void BT_PlaySoundClick();
    void AddPictureFilter(const QString &description, TPictureClass pictureClass);
    void CB_AlarmInFrontClick();
    void ckWaitTimeClick();

    // Controls.
    QStackedWidget *PageControl1;
    QWidget *TS_Alarms;
    QWidget *TS_AlarmDetail;

    QGroupBox *GroupBox3;
    QToolBar *tbEditor;
    QAction *aAdd;
    QAction *aEdit;
    QAction *aRemove;
    QAction *aTest;
    QListView *lbAlarms;
    QLabel *LB_NextAt;

    TRadioGroup *rgWindowCaption;
    TRadioGroup *rgApplicationCaption;
    QCheckBox *CB_AlarmInFront;
    QCheckBox *CB_Agressive;
    QCheckBox *CB_MinToTray;
    QCheckBox *ckWaitTime;
    QLineEdit *eWait;
    TUpDown *spWait;

    QGroupBox *GB_Timing;
    QTimeEdit *ED_TimeStart;
    QCheckBox *CB_Repeating;
    QGroupBox *GB_Repeating;
    QLineEdit *ED_Interval;
    TUpDown *UD_Interval;
    QTimeEdit *ED_TimeEnd;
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
    QPushButton *BT_Save;
    QPushButton *BT_Revert;
    QPushButton *BT_Cancel;

    TOpenDialog DL_SelectPicture;
    TOpenDialog DL_SelectSound;

    // What imPicture shows.
    const platform::Picture &PreviewPicture() const { return m_preview; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The place table, in TSettings_Layout.cpp.
    void buildWindow();
    void buildAlarmsPage();
    void buildOptions();
    void buildDetailPage();
    void connectHandlers();
    // Greyed boxes also take the button-face colour, enabled ones the window colour.
    static void setBoxEnabled(QWidget *box, bool enabled);
    // The seven day boxes with their weekday bits, Monday first.
    std::array<std::pair<QCheckBox *, int>, 7> dayBoxes() const;
    const zelk::TAlarmSetting *selectedAlarm() const;
    // LB_NextAt describes the selected alarm, or is blank without one.
    void updateNextAt();
    // Loads the selected alarm into the editor's controls; false without one.
    bool loadEditor();
    void clearPreview();

    platform::Picture m_preview;
    bool m_selectingByCode = false;
    bool m_loading = false;
    // The user changed the number since the alarm was loaded.
    bool m_intervalEdited = false;
    bool m_dismissEdited = false;
};

// The one preferences dialog of the program.
extern TSettings *Settings;

} // namespace forms
