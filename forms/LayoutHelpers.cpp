#include "LayoutHelpers.h"

#include "Accessibility.h"
#include "Language.h"
#include "TSingleLineValidator.h"
#include "TTimePicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace forms::layout {

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    return place(new QLabel(text, parent), name, left, top);
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *box = new QCheckBox(text, parent);
    return place(box, name, left, top, std::max(width, box->sizeHint().width()), height);
}

QCheckBox *headBox(QGroupBox *group, const char *name, const QString &text, int left)
{
    const QRect contents = group->contentsRect();
    QCheckBox *box = checkBox(group, name, text, left, contents.top() + 1, -1, 16);
    // Kept inside the frame where the caption is wider than designed.
    if (box->geometry().right() > contents.right())
        box->move(contents.right() + 1 - box->width(), box->y());
    return box;
}

int belowHead(const QWidget *head, int designedTop)
{
    // bottom() is the last row the head covers, so the next is free: a head at 20, 16 high, ends
    // at 35, and a designed top of 30 becomes 36 while 40 stays.
    return std::max(designedTop, head->geometry().bottom() + 1);
}

QLineEdit *textBox(QWidget *parent, const char *name, const char *text, int left, int top, int width)
{
    auto *box = place(new QLineEdit(QString::fromLatin1(text), parent), name, left, top, width, 21);
    // QLineEdit holds 32767 characters by default and would cut longer texts.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new TSingleLineValidator(box));
    return box;
}

namespace {

// A line edit keeps this much free on either side of its text, inside the
// contents the style gives it and its text margins.
constexpr int LineEditSideMargin = 2;

// The room a line edit of this size leaves its text, as it draws it.
int textRoom(const QLineEdit *box, int width, int height)
{
    // The option describes a box of the size passed in, not the box's present geometry, so this
    // works before the box is placed.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = QRect(0, 0, width, height);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * LineEditSideMargin;
}

} // namespace

int widthForText(const QLineEdit *box, int width, int height, const QString &text)
{
    // One pixel more for the cursor after the last character.
    const int needed = box->fontMetrics().horizontalAdvance(text) + 1;
    // Assumes the room grows pixel for pixel with the width. A box 40 wide with room for 32
    // becomes 47 when 39 are needed, and stays 40 when 20 are.
    return std::max(width, width + needed - textRoom(box, width, height));
}

QLineEdit *numberBox(QWidget *parent, const char *name, int left, int top, int width, int widestNumber)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    // A style sets its margins as it polishes the box.
    box->ensurePolished();
    // Measured for the widest number rather than the "0" it starts with, so the box need not grow
    // later.
    return place(box, name, left, top, widthForText(box, width, 21, QString::number(widestNumber)), 21);
}

QString hoursAndMinutes(QString format)
{
    // The seconds go with the separator before them, and so do their
    // fraction and the time zone; quoted text stays as it is.
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == '\'') {
            quoted = !quoted;
        } else if (!quoted && (c == 's' || c == 'z' || c == 't')) {
            if (!result.isEmpty() && !result.back().isLetter() && result.back() != '\'')
                result.chop(1);
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

TTimePicker *timePicker(QWidget *parent, const char *name, const QString &hint, int left, int top)
{
    constexpr int DesignWidth = 89;
    constexpr int Height = 21;
    auto *picker = new TTimePicker(parent);
    const QLocale locale = TTimePicker::ShownLocale();
    // Untranslated, the picker follows the default locale as any widget does.
    if (platform::Translated())
        picker->setLocale(locale);
    picker->setDisplayFormat(TTimePicker::DisplayFormat(locale));
    picker->setCalendarPopup(false);
    picker->setToolTip(hint);
    accessibility::MakeTimeSpinButton(picker);
    picker->ensurePolished();
    // The text stands in the picker's edit field, which is what the style
    // leaves beside its buttons and inside its frame.
    QStyleOptionSpinBox option;
    option.initFrom(picker);
    option.rect = QRect(0, 0, DesignWidth, Height);
    option.buttonSymbols = picker->buttonSymbols();
    option.frame = picker->hasFrame();
    option.subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect field =
        picker->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, picker);
    int widest = 0;
    QString widestText;
    for (int hour = 0; hour < 24; ++hour) {
        const QString text = locale.toString(QTime(hour, 58, 58), picker->displayFormat());
        if (const int advance = picker->fontMetrics().horizontalAdvance(text); advance > widest) {
            widest = advance;
            widestText = text;
        }
    }
    const QLineEdit *edit = picker->findChild<QLineEdit *>();
    const int width = edit ? DesignWidth + widthForText(edit, field.width(), field.height(), widestText) - field.width()
                           : DesignWidth;
    return place(picker, name, left, top, width, Height);
}

int checkBoxColumns(std::initializer_list<std::pair<int, std::initializer_list<QCheckBox *>>> columns)
{
    // The lowest int lets the first column stand at its designed place. After that, the edge
    // reached so far pushes later columns: with columns designed at 10 and 100, a box 110 wide in
    // the first ends at 120, so the second starts there.
    int right = std::numeric_limits<int>::min();
    for (const auto &[designedLeft, boxes] : columns) {
        const int left = std::max(designedLeft, right);
        for (QCheckBox *box : boxes) {
            box->move(left, box->y());
            right = std::max(right, box->geometry().right() + 1);
        }
    }
    return right;
}

int captionWidth(const QToolButton *button, int designedWidth)
{
    constexpr int Side = 3;
    const QString shown = QString(button->text()).remove(QLatin1Char('&'));
    return std::max(designedWidth, button->fontMetrics().horizontalAdvance(shown) + 2 * Side);
}

void tabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        // Qt links tab order in pairs, so the first widget only becomes the predecessor of the
        // second.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void setBoxEnabled(QWidget *box, bool enabled)
{
    box->setEnabled(enabled);
    QPalette palette = box->palette();
    // The colours come from the application's palette, not the box's own, which may still hold the
    // grey of an earlier call.
    const QPalette standard = QApplication::palette(box);
    palette.setColor(QPalette::Base, enabled ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
    box->setPalette(palette);
}

} // namespace forms::layout
