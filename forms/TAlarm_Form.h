#pragma once
// The alarm dialog: the window an alarm raises when it fires with its dialog
// on. It shows the alarm's message over its picture, scaled to fit the work
// area of the monitor under the mouse, says when a repeating alarm rings next,
// and runs two countdowns on a 250 ms timer: the wait, during which Close
// cannot be used, and the auto-dismissal, after which the dialog closes
// itself. With the aggressive option on it keeps pulling itself to the front.
//
// The dialog is created once at start and shown modally for each alarm with
// ShowModal; its picture, size and place carry over from one showing to the
// next. It reads the alarm that fires (Settings->CurrentAlarm) and the options
// at the moment of use, and reads "now" only through the model's clock.
//
// Whatever goes wrong while it is being shown, the dialog stays closable: a
// failure is reported and ends the showing's preparation, the countdown timer
// is already running by then, and a dismissal that falls due before the modal
// run begins (while the report is open) ends that run as soon as it starts.

#include "DateTime.h"

#include <QDialog>
#include <QImage>

#include <cstdint>

class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace forms {

class TAlarm_Form : public QDialog {
    Q_OBJECT
public:
    // Creates the dialog hidden and runs FormCreate.
    explicit TAlarm_Form(QWidget *parent = nullptr);
    ~TAlarm_Form() override;

    // Shows the dialog for the current alarm and returns once it has closed,
    // with the modal result: 1 after Close or the auto-dismissal.
    int ShowModal();

    // The moment at which the dialog closes itself; set at every showing.
    zelk::TDateTime DismissAt = 0;
    // The moment after which Close can be used; set at every showing.
    zelk::TDateTime WaitUntil = 0;
    // Dialog size less picture size, measured once at creation.
    int32_t ChromeWidth = 0;
    int32_t ChromeHeight = 0;
    // Non-zero once something asked the dialog to close.
    int ModalResult = 0;

    // Handlers, named after their control and event.
    void FormCreate();
    void FormShow();
    void TM_DismissTimerTimer();
    void BT_OKClick();
    void FormHide();

    // The size at which a picture of the given size is shown when
    // `available` is the room for it: scaled down to fit, keeping its
    // proportions, in extended precision; never enlarged. A picture of zero
    // width or height raises EZeroDivide, or EInvalidOp when the matching
    // room is zero as well.
    static QSize FitPicture(const QSize &picture, const QSize &available);

    // The picture imAlarm shows, at its own size.
    const QImage &Picture() const { return m_picture; }

    // Controls.
    QFrame *pImage;
    QLabel *imAlarm;
    QLabel *MessageLB;
    QLabel *LB_AutodismissTime;
    QLabel *NextLB;
    QPushButton *BT_OK;
    QTimer *TM_DismissTimer;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // TAlarm_FormLayout.cpp: the controls at their places, and their places
    // for the dialog's current size.
    void buildControls();
    void arrangeControls();

    // What Close does, whether the user clicked it or the countdown did.
    void pressClose();
    void showPicture(const QImage &picture);

    QImage m_picture;
    // The clock at the last tick, to see it set back.
    zelk::TDateTime m_lastTickNow = 0;
    QEventLoop *m_modalRun = nullptr;
    bool m_inShowEvent = false;
    bool m_foregroundPending = false;
    bool m_shownBefore = false;
};

// The one alarm dialog of the program.
extern TAlarm_Form *Alarm_Form;

} // namespace forms
