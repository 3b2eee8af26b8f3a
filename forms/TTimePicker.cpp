#include "TTimePicker.h"

#include "Language.h"
#include "LayoutHelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

namespace forms {

TTimePicker::TTimePicker(QWidget *parent)
    : QTimeEdit(parent)
{}

namespace {

QTime parseAsTyped(const QString &text, const QLocale &locale)
{
    QString body = text.trimmed().toLower();
    // am or pm at the end, with or without dots and a blank before it.
    int half = -1;
    const std::pair<QString, int> suffixes[] = {{locale.amText().toLower(), 0},
                                                {locale.pmText().toLower(), 1},
                                                {"a.m.", 0},
                                                {"p.m.", 1},
                                                {"am", 0},
                                                {"pm", 1},
                                                {"a", 0},
                                                {"p", 1}};
    for (const auto &[suffix, which] : suffixes) {
        if (!suffix.isEmpty() && body.endsWith(suffix) && body.size() > suffix.size()) {
            body.chop(suffix.size());
            body = body.trimmed();
            half = which;
            break;
        }
    }
    static const QRegularExpression separated(R"(^(\d{1,2}) *[:.h ] *(\d{2})(?: *[:.] *(\d{2}))?$)");
    static const QRegularExpression digits(R"(^(\d{1,4})(?: *[:.] *(\d{2}))?$)");
    int hour = -1, minute = -1, second = 0;
    if (const auto m = separated.match(body); m.hasMatch()) {
        hour = m.captured(1).toInt();
        minute = m.captured(2).toInt();
        second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    } else if (const auto d = digits.match(body);
               d.hasMatch() && (d.captured(2).isEmpty() || d.captured(1).size() > 2)) {
        const QString number = d.captured(1);
        hour = number.size() <= 2 ? number.toInt() : number.left(number.size() - 2).toInt();
        minute = number.size() <= 2 ? 0 : number.right(2).toInt();
        second = d.captured(2).isEmpty() ? 0 : d.captured(2).toInt();
    } else {
        return QTime();
    }
    if (half >= 0) {
        if (hour < 1 || hour > 12)
            return QTime();
        hour = hour % 12 + 12 * half;
    }
    if (hour > 23 || minute > 59 || second > 59)
        return QTime();
    return QTime(hour, minute, second);
}

} // namespace

QTime TTimePicker::ParseTyped(const QString &text)
{
    return platform::Translated() ? ParseTypedIn(text, platform::TextLocale()) : parseAsTyped(text, QLocale());
}

QTime TTimePicker::ParseTypedIn(const QString &text, const QLocale &locale)
{
    if (const QTime typed = parseAsTyped(text, locale); typed.isValid())
        return typed;
    // What the field shows, also where the locale puts its am or pm first.
    const QString trimmed = text.trimmed();
    for (const QString &format : {DisplayFormat(locale), locale.timeFormat(QLocale::ShortFormat)}) {
        if (const QTime shown = locale.toTime(trimmed, format); shown.isValid())
            return shown;
    }
    return QTime();
}

QLocale TTimePicker::ShownLocale()
{
    return platform::Translated() ? platform::TextLocale() : QLocale();
}

QString TTimePicker::DisplayFormat(const QLocale &locale)
{
    return layout::hoursAndMinutes(locale.timeFormat(QLocale::ShortFormat));
}

QTime TTimePicker::typedTime() const
{
    return ParseTyped(lineEdit()->text());
}

QString TTimePicker::Text() const
{
    return lineEdit()->text();
}

bool TTimePicker::entering() const
{
    return m_entry && lineEdit()->text() == m_entryText;
}

void TTimePicker::sync()
{
    if (m_entry && !entering())
        endEntry();
}

void TTimePicker::beginEntry()
{
    // While the user types, the text is theirs: the picker's own parts,
    // which follow the caret from section to section and put the last
    // time back over a text they cannot read, hear nothing of it.
    m_entry = true;
    m_refused = false;
    lineEdit()->blockSignals(true);
    lineEdit()->selectAll();
}

void TTimePicker::endEntry()
{
    m_entry = false;
    m_refused = false;
    lineEdit()->blockSignals(false);
    update();
}

void TTimePicker::followText()
{
    m_entryText = lineEdit()->text();
    const QTime typed = typedTime();
    if (!typed.isValid())
        return;
    m_refused = false;
    update();
    if (typed == time())
        return;
    // The value changes (and says so) but the text stays as typed.
    const int cursor = lineEdit()->cursorPosition();
    setTime(typed);
    lineEdit()->setText(m_entryText);
    lineEdit()->setCursorPosition(cursor);
}

void TTimePicker::FinishEntry()
{
    sync();
    if (!m_entry)
        return;
    const QTime typed = typedTime();
    if (!typed.isValid()) {
        m_refused = true;
        update();
        return;
    }
    endEntry();
    // Shown in the field's format, also when the time did not change.
    setTime(typed);
}

bool TTimePicker::HasTime() const
{
    return !entering() || typedTime().isValid();
}

QValidator::State TTimePicker::validate(QString &input, int &pos) const
{
    if (!m_entry)
        return QTimeEdit::validate(input, pos);
    // Anything may be typed; what is not a time is refused when the entry ends.
    return ParseTyped(input).isValid() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TTimePicker::keyPressEvent(QKeyEvent *event)
{
    sync();
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint() && others == Qt::NoModifier;
    const bool erasing =
        (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && others == Qt::NoModifier;
    if (!m_entry && !isReadOnly() && (typing || erasing || event->matches(QKeySequence::Paste)))
        beginEntry();
    if (!m_entry) {
        QTimeEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        FinishEntry();
        if (m_entry) {
            event->accept();
            return;
        }
        QTimeEdit::keyPressEvent(event);
        return;
    }
    // A line edit's keys, without the picker's sections; the arrows step
    // (stepBy ends the entry first).
    QAbstractSpinBox::keyPressEvent(event);
    if (m_entry)
        followText();
}

void TTimePicker::stepBy(int steps)
{
    sync();
    if (m_entry) {
        FinishEntry();
        if (m_entry)
            return;
    }
    QTimeEdit::stepBy(steps);
}

void TTimePicker::focusInEvent(QFocusEvent *event)
{
    sync();
    if (!m_entry) {
        QTimeEdit::focusInEvent(event);
        return;
    }
    // A refused text stays, ready to be typed over.
    QAbstractSpinBox::focusInEvent(event);
    lineEdit()->selectAll();
}

void TTimePicker::focusOutEvent(QFocusEvent *event)
{
    FinishEntry();
    if (!m_entry) {
        QTimeEdit::focusOutEvent(event);
        return;
    }
    // Not the spin box's own handling, which would put the last time back.
    QApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

bool TTimePicker::focusNextPrevChild(bool next)
{
    sync();
    if (!m_entry)
        return QTimeEdit::focusNextPrevChild(next);
    // A whole time was typed: Tab leaves the field, not for its minutes.
    FinishEntry();
    return QWidget::focusNextPrevChild(next);
}

void TTimePicker::paintEvent(QPaintEvent *event)
{
    QTimeEdit::paintEvent(event);
    if (!m_refused || !entering())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xd0, 0x10, 0x10), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace forms
