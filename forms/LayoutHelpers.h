#pragma once
// What the place tables of the preferences dialog's parts share: a control
// made at its place (left, top, width and height in pixels within its
// parent), named as the design names it, and the small rules the design's
// controls follow where the program's font is wider than the one the design
// was made with.

#include <QString>

#include <initializer_list>
#include <utility>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QToolButton;
class QWidget;

namespace forms {
class TTimePicker;
} // namespace forms

namespace forms::layout {

// Names the widget and puts it at its place; without a size it takes the
// size of its content.
template <typename W>
W *place(W *widget, const char *name, int left, int top, int width = -1, int height = -1)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (width < 0) {
        widget->adjustSize();
        widget->move(left, top);
    } else {
        widget->setGeometry(left, top, width, height);
    }
    return widget;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top);
// A check box as wide as designed, or as its caption needs.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width = -1,
                    int height = 17);
// A check box heading a group's contents, just below the frame's top line
// (the group's title stands above that line, so the box cannot stand on it).
QCheckBox *headBox(QGroupBox *group, const char *name, const QString &text, int left);
// The top of the row below a group's head boxes: as designed, or lower where
// the head boxes had to move down.
int belowHead(const QWidget *head, int designedTop);
// A one-line text box that keeps any length of text.
QLineEdit *textBox(QWidget *parent, const char *name, const char *text, int left, int top, int width);
// The width a one-line box needs to show the whole text at the given
// height: the designed width, or more where the style's frame and margins
// leave the text less room than it takes.
int widthForText(const QLineEdit *box, int width, int height, const QString &text);
// A number box for a spinner: as wide as designed, or as its widest number
// needs in the style's frame.
QLineEdit *numberBox(QWidget *parent, const char *name, int left, int top, int width, int widestNumber);
// The locale's time format without its seconds (an alarm keeps hours and
// minutes only): "HH:mm:ss" becomes "HH:mm", "h:mm AP" stays.
QString hoursAndMinutes(QString format);
// A time picker of hours and minutes in the short time format of the
// locale it writes in (TTimePicker::ShownLocale()): 89 pixels wide as
// designed, or as the widest time needs beside the style's buttons.
TTimePicker *timePicker(QWidget *parent, const char *name, const QString &hint, int left, int top);
// Check boxes in columns that start at the designed places, each column
// moved right where the one before it is wider than the room it was given;
// returns the right edge of the last column.
int checkBoxColumns(std::initializer_list<std::pair<int, std::initializer_list<QCheckBox *>>> columns);
// The width of a tool button with a caption: as designed, or as the caption
// needs with a few pixels either side (the style's own size hint asks for
// more than the design gave the English captions).
int captionWidth(const QToolButton *button, int designedWidth);
// Tab moves through the widgets in this order.
void tabOrder(std::initializer_list<QWidget *> widgets);
// Greyed boxes also take the button-face colour, enabled ones the window colour.
void setBoxEnabled(QWidget *box, bool enabled);

} // namespace forms::layout
