#pragma once
// A spinner attached to an edit box: two arrow buttons beside the box, and the
// arrow keys inside it, step a whole number through a range without wrapping.
// The box shows the number. The position follows the box's text whenever
// that text becomes a whole number inside the range; any other text leaves
// the position as it was.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace forms {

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int delta);
    void showPosition();
    void takeText(const QString &text);

    QLineEdit *m_buddy = nullptr;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_position = 0;
    int m_min = 0;
    int m_max = 100;
};

} // namespace forms
