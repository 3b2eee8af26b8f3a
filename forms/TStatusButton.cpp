#include "TStatusButton.h"

#include "Accessibility.h"

#include <QAction>
#include <QActionEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace forms {

TStatusButton::TStatusButton(QWidget *parent)
    : QToolButton(parent)
{
    accessibility::DescribeByActionText(this);
}

void TStatusButton::SetCommand(QAction *action, const QString &name)
{
    // The button's text is the action's icon text, set once.
    action->setIconText(name);
    setDefaultAction(action);
    setAccessibleName(name);
}

QString TStatusButton::ShownText() const
{
    return defaultAction() ? defaultAction()->text() : text();
}

void TStatusButton::actionEvent(QActionEvent *event)
{
    QToolButton::actionEvent(event);
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction())
        update(); // the status it shows
}

void TStatusButton::paintEvent(QPaintEvent *)
{
    // As the button draws itself, with the status in place of its text.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = ShownText();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace forms
