// Where each control of the Alarms page stands: the group with the list on
// the left, the options column on the right. Places are left, top, width and
// height in pixels within the control's parent.

#include "TAlarmsPage.h"

#include "Accessibility.h"
#include "LayoutHelpers.h"
#include "TAlarmListModel.h"
#include "TOptionsColumn.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QToolBar>
#include <QToolButton>

namespace forms {

using namespace layout;

void TAlarmsPage::buildPage()
{
    setObjectName("TS_Alarms");
    setWindowTitle(tr("Alarms"));
    GroupBox3 = place(new QGroupBox(tr("Alarms"), this), "GroupBox3", 0, 0, 289, 433);

    // ilMain: the images of the four commands, by index.
    const QIcon ilMain[] = {QIcon(":/icons/remove.svg"), QIcon(":/icons/edit.svg"), QIcon(":/icons/test.svg"),
                            QIcon(":/icons/add.svg")};
    auto action = [this, &ilMain](const char *name, const QString &caption, int image, const QString &hint) {
        auto *a = new QAction(ilMain[image], caption, this);
        a->setObjectName(QString::fromLatin1(name));
        // The button shows the caption with its mnemonic.
        a->setIconText(a->text());
        a->setToolTip(hint);
        return a;
    };
    //: The list's commands, each under its picture in a narrow button
    aAdd = action("aAdd", tr("&Add"), 3, tr("Add an alarm (Insert, Ctrl+N)"));
    aEdit = action("aEdit", tr("&Edit"), 1, tr("Edit the selected alarm (Enter, F2)"));
    aRemove = action("aRemove", tr("&Remove"), 0, tr("Remove the selected alarm (Delete)"));
    aTest = action("aTest", tr("&Test"), 2, tr("Let the selected alarm ring in half a second"));
    aAdd->setShortcuts({QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // Enter, F2 and Delete act on the list's item only while the list has the
    // focus (on a button of the tool bar, Space presses that button).
    aEdit->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    aRemove->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction *a : {aEdit, aRemove})
        a->setShortcutContext(Qt::WidgetShortcut);

    tbEditor = place(new QToolBar(GroupBox3), "tbEditor", 6, 13, 275, 42);
    tbEditor->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbEditor->setMovable(false);
    tbEditor->setIconSize(QSize(16, 16));
    const std::pair<QAction *, const char *> buttons[] = {
        {aAdd, "bAdd"}, {aEdit, "bEdit"}, {aRemove, "bRemove"}, {aTest, "bTest"}};
    for (const auto &[act, name] : buttons) {
        tbEditor->addAction(act);
        QWidget *button = tbEditor->widgetForAction(act);
        button->setObjectName(QString::fromLatin1(name));
        // As designed, or as wide as a longer caption needs.
        button->setFixedSize(captionWidth(qobject_cast<QToolButton *>(button), 47), 36);
        // Reached by Tab, so that a keyboard user finds the commands and a
        // reader reads their keys; a click leaves the focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
    }
    // The button Qt adds for commands the bar has no room for: hidden while
    // all four fit, but a reader lists it all the same.
    if (QWidget *more = tbEditor->findChild<QWidget *>("qt_toolbar_ext_button"))
        more->setAccessibleName(tr("More commands"));

    lbAlarms = place(new QListView(GroupBox3), "lbAlarms", 6, 58, 275, 353);
    // Connected before the view's own connections, so that the flag stands
    // while the selection of a row that goes is dropped.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_removingRows = true; });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_removingRows = false; });
    lbAlarms->setModel(m_model);
    lbAlarms->setSelectionMode(QAbstractItemView::SingleSelection);
    lbAlarms->setUniformItemSizes(true);
    lbAlarms->setAccessibleName(tr("Alarms"));
    accessibility::MakeCheckList(lbAlarms);
    lbAlarms->installEventFilter(this);
    lbAlarms->addAction(aEdit);
    lbAlarms->addAction(aRemove);

    // Blank until an alarm is selected.
    LB_NextAt = place(new QLabel(GroupBox3), "LB_NextAt", 8, 414, 275, 13);
    LB_NextAt->setWordWrap(true);

    // Where a caption needs more than the column's designed width, the
    // column grows to the left and the Alarms group gives up that width.
    Options = new TOptionsColumn(m_clock, this);
    const int column = Options->NeededWidth();
    const int shift = column - TOptionsColumn::DesignWidth;
    Options->SetWidth(column);
    Options->move(TOptionsColumn::DesignLeft - shift, 0);
    if (shift > 0) {
        for (QWidget *widget : std::initializer_list<QWidget *>{GroupBox3, tbEditor, lbAlarms, LB_NextAt})
            widget->resize(widget->width() - shift, widget->height());
    }
    // Tab goes from the list to the commands that act on its item, then
    // through the column from top to bottom.
    QWidget *previous = lbAlarms;
    for (const auto &entry : buttons) {
        QWidget *button = tbEditor->widgetForAction(entry.first);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

void TAlarmsPage::fitNextAt()
{
    constexpr int ListHeight = 353;
    constexpr int LineTop = 414;
    constexpr int LineHeight = 13;
    // Measured as the label measures its lines, against one line of its text.
    const int more =
        LB_NextAt->text().isEmpty()
            ? 0
            : std::max(0, LB_NextAt->heightForWidth(LB_NextAt->width()) - LB_NextAt->heightForWidth(QWIDGETSIZE_MAX));
    lbAlarms->resize(lbAlarms->width(), ListHeight - more);
    LB_NextAt->setGeometry(LB_NextAt->x(), LineTop - more, LB_NextAt->width(), LineHeight + more);
}

void TAlarmsPage::SetWidth(int width)
{
    // The list takes the width beyond the design; the column keeps to the
    // right edge.
    const int grow = width - Options->geometry().right() - 1;
    for (QWidget *widget : std::initializer_list<QWidget *>{GroupBox3, tbEditor, lbAlarms, LB_NextAt})
        widget->resize(widget->width() + grow, widget->height());
    Options->move(Options->x() + grow, Options->y());
    fitNextAt();
}

} // namespace forms
