#include "TUpDown.h"

#include "Accessibility.h"
#include "TNumberValidator.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdint>

namespace forms {

TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
    , m_validator(new TNumberValidator(m_min, m_max, this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName("up");
    m_down->setObjectName("down");
    // A screen reader finds the box and this spinner as one spin button,
    // which steps by its own actions; these names serve until the box is
    // associated, and whoever finds the arrows all the same.
    //: A number's up and down arrows, as a screen reader names them
    m_up->setAccessibleName(tr("Increase"));
    m_down->setAccessibleName(tr("Decrease"));
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void TUpDown::Associate(QLineEdit *buddy)
{
    m_buddy = buddy;
    m_buddy->installEventFilter(this);
    m_buddy->setValidator(m_validator);
    connect(m_buddy, &QLineEdit::textChanged, this, &TUpDown::takeText);
    accessibility::MakeSpinButton(m_buddy, this);
    showPosition();
}

void TUpDown::SetRange(int min, int max)
{
    m_min = min;
    m_max = max;
    m_validator->SetRange(min, max);
    // Setting the same position again pulls it into the new range: 0 becomes 1 under 1 to 120,
    // with a signal and new text.
    SetPosition(m_position);
}

void TUpDown::takeText(const QString &text)
{
    const std::optional<int> typed = TNumberValidator::Number(text);
    // Half-typed numbers keep the old position: in a range of 10 to 60, the 4 of 45 changes
    // nothing until the 5 follows.
    if (typed && *typed >= m_min && *typed <= m_max)
        setPositionValue(*typed);
}

void TUpDown::SetPosition(int value)
{
    const int position = static_cast<int16_t>(value);
    setPositionValue(position < m_min ? m_min : (position > m_max ? m_max : position));
    showPosition();
}

void TUpDown::setPositionValue(int position)
{
    if (position == m_position)
        return;
    m_position = position;
    if (m_buddy) {
        QAccessibleValueChangeEvent event(m_buddy, position);
        QAccessible::updateAccessibility(&event);
    }
    emit positionChanged(position);
}

void TUpDown::step(int delta)
{
    SetPosition(Position() + delta);
}

void TUpDown::showPosition()
{
    if (m_buddy)
        m_buddy->setText(QString::number(m_position));
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Returning true afterwards keeps the key from the text box itself.
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    // A text left unfinished would show a number that is not kept.
    if (watched == m_buddy && event->type() == QEvent::FocusOut &&
        TNumberValidator::Number(m_buddy->text()) != m_position)
        showPosition();
    return QWidget::eventFilter(watched, event);
}

} // namespace forms
