#pragma once
// The alarm dialog: the window an alarm raises when it rings with its dialog
// on. It shows the alarm's message above its picture, scaled to fit the work
// area of the monitor under the mouse, says when a repeating alarm rings next,
// and shows two countdowns: the wait, during which Close (and Snooze) cannot
// be used, and the auto-dismissal, after which the ring closes itself. It
// draws them as the clock says, when the clock tells it of a change and as
// each whole second of their time left passes. Keeping it in front (the
// aggressive option) is the ring presenter's.
//
// It presents one delivery of the alarm clock at a time (Present) and only
// draws it: the clock keeps the ring's wait and auto-dismissal, says whether
// it can be closed yet and when the alarm rings next, and ends it. Close and
// Snooze ask the clock, which answers every client alike (the command line
// and the desktop's notification too); the dialog goes when the clock says
// the ring ended. Nothing but Close, Snooze, the auto-dismissal or the end
// of the program ends a showing: a window manager that minimises or hides
// the dialog sees it come back, its countdowns going on as they were.
// Every showing sizes the dialog for its picture (the drawn one when the
// alarm's own cannot be shown) and its message, and places it on the monitor
// under the mouse, the first one after start in the middle of the primary
// screen. Its size is fixed for the showing, so that a tiling window manager
// floats it instead of stretching it over half the screen. The options are
// read from the clock at the moment of use.
//
// The countdowns run on the monotonic clock, so that a wall clock set back
// or forward cannot hold Close longer or end the wait early; DismissAt and
// WaitUntil say the same moments as wall-clock times, as the showing began.

#include "AlarmClock.h"
#include "DateTime.h"

#include <QDialog>
#include <QImage>

#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace forms {

class TAlarm_Form : public QDialog {
    Q_OBJECT
public:
    // Creates the dialog hidden and runs FormCreate.
    explicit TAlarm_Form(core::AlarmClock &clock, QWidget *parent = nullptr);
    ~TAlarm_Form() override;

    // Shows the dialog for the delivery the clock handed over and returns
    // at once; the clock's deliveryEnded tells when it is done. A delivery
    // while one is shown replaces nothing: it is refused (false).
    bool Present(const core::Delivery &delivery);
    // A delivery is being shown.
    bool Presenting() const { return m_presenting; }
    const core::Delivery &Shown() const { return m_delivery; }

    // The alarm being shown, as it was when it rang.
    const zelk::TAlarmSetting &Alarm() const { return m_delivery.Alarm; }

    // The moment at which the dialog closes itself; set at every showing.
    zelk::TDateTime DismissAt = 0;
    // The moment after which Close can be used; set at every showing.
    zelk::TDateTime WaitUntil = 0;
    // Dialog size less picture size, measured once at creation.
    int32_t ChromeWidth = 0;
    int32_t ChromeHeight = 0;
    // How the showing ended (0 while it runs): 1 for Close, the
    // auto-dismissal or a close from outside, 2 for Snooze.
    int ModalResult = 0;

    // Handlers, named after their control and event.
    void FormCreate();
    void FormShow();
    void TM_DismissTimerTimer();
    void BT_OKClick();
    void BT_SnoozeClick();
    void FormHide();

    // The size at which a picture of the given size is shown when
    // `available` is the room for it: scaled down to fit, keeping its
    // proportions, in extended precision; never enlarged. A picture of zero
    // width or height raises EZeroDivide, or EInvalidOp when the matching
    // room is zero as well.
    static QSize FitPicture(const QSize &picture, const QSize &available);
    // The smallest size the dialog takes: its bottom row (the labels with
    // the texts this showing writes there at their widest, Snooze and Close)
    // side by side, and one line of message above it.
    QSize MinimumDialogSize() const;
    // How much taller than one line the message is in a dialog this wide.
    int MessageExtraHeight(int dialogWidth) const;

    // The picture imAlarm shows, at its own size.
    const QImage &Picture() const { return m_picture; }

    // Controls.
    QFrame *pImage;
    QLabel *imAlarm;
    QLabel *MessageLB;
    QLabel *LB_AutodismissTime;
    QLabel *NextLB;
    QLabel *LB_NoSound;
    QPushButton *BT_Snooze;
    QPushButton *BT_OK;
    QTimer *TM_DismissTimer;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // TAlarm_FormLayout.cpp: the controls at their places, and their places
    // for the dialog's current size.
    void buildControls();
    void arrangeControls();
    // The widths of Snooze and Close: as designed, or as their longest
    // captions need.
    std::pair<int, int> buttonWidths() const;
    // What a screen reader hears of the showing, and the control it starts
    // at: Close once it can be used, the alert itself until then.
    void describeForReaders(const QString &pictureName);
    void takeFocus();
    // The line about a sound that will not be heard, as the clock says it.
    void showNoSound();

    // Close (1) or Snooze (2), asked of the clock.
    void ask(int result);
    // The clock ended a ring: the window goes if it is this one's.
    void ended(uint64_t deliveryId);
    void showPicture(const QImage &picture);
    // Sets the timer for the moment a text of the dialog changes next.
    void drawAgainWhenATextChanges();
    // Brings back a dialog that a window manager minimised or hid.
    void comeBack();
    // The ring that is out closes itself.
    bool autoDismisses() const;
    // Shows the report of a picture that failed, if it is still to come.
    void reportPicture();

    core::AlarmClock &m_clock;
    core::Delivery m_delivery;
    bool m_presenting = false;
    QImage m_picture;
    // The picture's size in the dialog, centred in the room the chrome
    // leaves it.
    QSize m_shownPicture;
    // A failure of the picture, reported once the dialog is visible and
    // active, or this long after it became visible.
    QString m_pictureError;
    static constexpr int ReportWithoutActivationMs = 1000;
    static constexpr int FirstDrawMs = 250;
    bool m_inShowEvent = false;
    // Shown again by comeBack, not by a new delivery.
    bool m_comingBack = false;
    bool m_foregroundPending = false;
    bool m_shownBefore = false;
};

} // namespace forms
