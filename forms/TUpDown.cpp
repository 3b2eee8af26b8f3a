#include "TUpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace forms {

TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName("up");
    m_down->setObjectName("down");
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
    connect(m_buddy, &QLineEdit::textChanged, this, &TUpDown::takeText);
    showPosition();
}

void TUpDown::takeText(const QString &text)
{
    // Digits only: no blanks, no sign.
    bool ok = !text.isEmpty() && text.size() <= 6 &&
              std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    const int typed = ok ? text.toInt(&ok) : 0;
    if (ok && typed >= m_min && typed <= m_max)
        m_position = typed;
}

void TUpDown::SetPosition(int value)
{
    const int position = static_cast<int16_t>(value);
    m_position = position < m_min ? m_min : (position > m_max ? m_max : position);
    showPosition();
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
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace forms
