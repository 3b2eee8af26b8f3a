#include "LayoutHelpers.h"

#include "TSingleLineValidator.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimeEdit>

#include <algorithm>
#include <limits>

namespace forms::layout {

QLabel *label(QWidget *parent, const char *name, const char *text, int left, int top)
{
    return place(new QLabel(QString::fromLatin1(text), parent), name, left, top);
}

QCheckBox *checkBox(QWidget *parent, const char *name, const char *text, int left, int top, int width, int height)
{
    auto *box = new QCheckBox(QString::fromLatin1(text), parent);
    return place(box, name, left, top, std::max(width, box->sizeHint().width()), height);
}

QCheckBox *headBox(QGroupBox *group, const char *name, const char *text, int left)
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
    return std::max(designedTop, head->geometry().bottom() + 1);
}

QLineEdit *textBox(QWidget *parent, const char *name, const char *text, int left, int top, int width)
{
    auto *box = place(new QLineEdit(QString::fromLatin1(text), parent), name, left, top, width, 21);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new TSingleLineValidator(box));
    return box;
}

QLineEdit *numberBox(QWidget *parent, const char *name, int left, int top, int width, int widestNumber)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    // The text, the box's inner margins and its frame, as the style draws them.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const int text = box->fontMetrics().horizontalAdvance(QString::number(widestNumber)) + 4;
    const QMargins margins = box->textMargins();
    const int needed =
        box->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text + margins.left() + margins.right(), 21), box)
            .width();
    return place(box, name, left, top, std::max(width, needed), 21);
}

QTimeEdit *timePicker(QWidget *parent, const char *name, const char *hint, int left, int top)
{
    auto *picker = place(new QTimeEdit(parent), name, left, top, 89, 21);
    picker->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
    picker->setCalendarPopup(false);
    picker->setToolTip(QString::fromLatin1(hint));
    return picker;
}

void tabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void setBoxEnabled(QWidget *box, bool enabled)
{
    box->setEnabled(enabled);
    QPalette palette = box->palette();
    const QPalette standard = QApplication::palette(box);
    palette.setColor(QPalette::Base, enabled ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
    box->setPalette(palette);
}

} // namespace forms::layout
