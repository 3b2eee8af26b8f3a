#pragma once
// The notice of the alarms that fell due while the computer was away (asleep,
// or its clock moved on a long way at once): instead of ringing them one by
// one, or dropping them, the alarm clock lists them together here, each with
// its message and when it was due. Like an alarm dialog it stays in front
// and on every desktop, and comes back when a window manager minimises it,
// until the user closes it.
//
// Its size is fixed for each showing, so that a tiling window manager floats
// it: as large as the list needs, but never past the work area of the
// monitor under the mouse, where it stands in the middle; a longer list
// scrolls.

#include "AlarmClock.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

namespace forms {

class TAway_Form : public QDialog {
    Q_OBJECT
public:
    explicit TAway_Form(core::AlarmClock &clock, QWidget *parent = nullptr);

    // Shows the notice of a delivery; false while one is shown.
    bool Present(const core::Delivery &delivery);
    bool Presenting() const { return m_presenting; }
    // Escape: the notice has been read, as with Close.
    void reject() override;

    QLabel *LB_Heading;
    QScrollArea *SB_Missed;
    QLabel *LB_Missed;
    QPushButton *BT_OK;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void finish();
    void comeBack();
    void showMissed(const core::Delivery &delivery);
    // Sizes the notice for its list within the work area, and places it.
    void fitToWorkArea();

    core::AlarmClock &m_clock;
    uint64_t m_deliveryId = 0;
    bool m_presenting = false;
};

} // namespace forms
