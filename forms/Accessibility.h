#pragma once
// What a screen reader is told about the program's own kinds of control,
// where the answer Qt gives by a widget's class would mislead. The clock
// window is a plain widget, which Qt calls a "filler" that a reader passes
// by; an alarm dialog must be read out as an alert; a number box beside its
// spinner would be a text field next to a group of two arrow buttons; a time
// picker would report no value. A widget marked here gets an accessible
// interface made for it instead, by one factory, installed with the first
// mark and kept for the life of the program as Qt keeps every factory.
//
// Qt makes a widget's interface once and keeps it, so a widget is marked as
// it is built, before anything asks for its interface.

#include <QAccessible>

class QAbstractItemView;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTimeEdit;
class QToolButton;
class QWidget;

namespace forms {

class TUpDown;

namespace accessibility {

// The widget reports this role: a window as a frame, a dialog as an alert.
void SetRole(QWidget *widget, QAccessible::Role role);

// The box and its spinner are one spin button: it has the box's name, the
// spinner's position as its value within the spinner's range, the digits as
// its text, and the spinner's steps as its Increase and Decrease actions.
// The spinner's own arrows are left out of the tree: they only repeat those.
void MakeSpinButton(QLineEdit *box, TUpDown *spinner);

// The picker reports its time as its value, in minutes from midnight (0 to
// 1439), beside its text as shown; Increase and Decrease step the section
// the cursor is in, as the arrow keys do.
void MakeTimeSpinButton(QTimeEdit *picker);

// The popup menu is listed among the application's windows while it is
// open, as a reader expects a menu to stand: Qt leaves popups out of the
// tree, so their items would have neither a parent nor a position. Its
// items are menu items, one that can be checked a check box with its state,
// and the one the keys are on is selected as well as focused.
void ListMenu(QMenu *menu);

// The open menu starts on its first item that can be chosen, as one opened
// by the keyboard should: a reader then says where the keys are, where
// otherwise it hears nothing until the first arrow key.
void SelectFirstItem(QMenu *menu);

// The button's description is its action's text at the moment a reader asks
// for it: a status that changes every second is read when wanted, not sent.
void DescribeByActionText(QToolButton *button);

// The label shows the text its window gives as its description (an alert's
// message): a reader reads the text once, as the description, and the label
// stays in the tree for a reader that reads the window's contents.
void ShowsWindowDescription(QWidget *label);

// The one-column view's items are check boxes where its model lets them be
// checked: a reader then reads their mark, also as Space changes it on the
// item that has the focus.
void MakeCheckList(QAbstractItemView *view);

// A reader hears that the item's check mark changed: a view tells it only
// that the item's data did, which no reader reads out.
void ItemCheckChanged(QAbstractItemView *view, const QModelIndex &index);

// A reader is told that the view's current item has the focus, as it is when
// the view has it: said after the view itself, so that entering the view
// reads which item the keys act on, not only how many there are.
void CurrentItemFocused(QAbstractItemView *view);

} // namespace accessibility

} // namespace forms
