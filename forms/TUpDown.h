#pragma once
// A spinner attached to an edit box: two arrow buttons beside the box, and the
// arrow keys inside it, step a whole number through a range without wrapping.
// The box shows the number. The position follows the box's text whenever
// that text becomes a whole number inside the range; the box refuses, as the
// user types, any text that could not become one, and when it loses the focus
// with a text that is not yet one (empty, or below the range) it shows the
// position again. A screen reader finds the box and the spinner as one spin
// button with the position as its value.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace forms {

class TNumberValidator;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *parent = nullptr);

    // The box this spinner drives; it is given the current position.
    void Associate(QLineEdit *buddy);
    QLineEdit *Buddy() const { return m_buddy; }

    // The position: the box's latest text that was a valid number.
    int Position() const { return m_position; }
    // Held within the range; the value is first taken as a 16-bit signed number.
    void SetPosition(int value);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    // The range, 0 to 100 unless set; the position is brought into it.
    void SetRange(int min, int max);

signals:
    // The position changed, by the arrows, the keys, the box or SetPosition.
    void positionChanged(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int delta);
    void setPositionValue(int position);
    void showPosition();
    void takeText(const QString &text);

    // The range comes first: the validator is made with it.
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    QLineEdit *m_buddy = nullptr;
    QToolButton *m_up;
    QToolButton *m_down;
    TNumberValidator *m_validator;
};

} // namespace forms
