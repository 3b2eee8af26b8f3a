#include "Accessibility.h"

#include "TUpDown.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace forms::accessibility {

namespace {

// The mark a widget carries: which interface it gets, and what that needs.
constexpr char KindProperty[] = "zelkAccessibleKind";
constexpr char RoleProperty[] = "zelkAccessibleRole";
constexpr char SpinnerProperty[] = "zelkAccessibleSpinner";
constexpr char ListedMenuProperty[] = "zelkAccessibleListedMenu";

enum class Kind { Role = 1, NumberSpin, TimeSpin, LeftOut, ActionTextButton, Menu, CheckList, WindowText };

// Every interface made here, told apart from those Qt made before a mark.
class Made {
public:
    virtual ~Made() = default;
};

class WithRole final : public QAccessibleWidget, public Made {
public:
    WithRole(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {}
};

// A widget that stands in the tree only as part of another control: no
// reader shows it, nor anything inside it.
class LeftOut final : public QAccessibleWidget, public Made {
public:
    explicit LeftOut(QWidget *widget)
        : QAccessibleWidget(widget)
    {}
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A label that shows its window's description. It is related to the window
// as its label, the nearest that Qt's bridge of this release has to a
// description's relation: a reader that reads an alert's unrelated labels
// as its text, and then its description, would say the message twice.
class WindowText final : public QAccessibleWidget, public Made {
public:
    explicit WindowText(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *window = QAccessible::queryAccessibleInterface(widget()->window()))
                related.append({window, QAccessible::Labelled});
        }
        return related;
    }
};

// The application with its open listed menus after its windows.
class ApplicationWithMenus final : public QAccessibleApplication, public Made {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(openMenus().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu *> menus = openMenus();
        return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index - windows))
                                              : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int found = QAccessibleApplication::indexOfChild(child);
        if (found >= 0 || !child)
            return found;
        const int index = int(openMenus().indexOf(qobject_cast<QMenu *>(child->object())));
        return index < 0 ? -1 : QAccessibleApplication::childCount() + index;
    }

private:
    static QList<QMenu *> openMenus()
    {
        QList<QMenu *> menus;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *menu = qobject_cast<QMenu *>(window);
            if (menu && menu->isVisible() && menu->property(ListedMenuProperty).toBool())
                menus << menu;
        }
        return menus;
    }
};

// The text as shown, without the marks of its mnemonic ("Sessi&on", "A && B").
// Translations into languages without the letter in their words put it after
// the text in parentheses ("設定(&P)"), which a reader leaves out as well.
QString withoutMnemonic(QString text)
{
    static const QRegularExpression appended(QStringLiteral(R"(\s*\(&[^&\s]\))"));
    text.remove(appended);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// An item of a listed menu. Qt's own says neither that it can be checked nor
// that it is selected, and a reader would read "Start with the Session" as
// a plain command.
class MenuItem final : public QAccessibleInterface, public QAccessibleActionInterface, public Made {
public:
    MenuItem(QMenu *menu, QAction *action)
        : m_menu(menu)
        , m_action(action)
    {}

    bool isValid() const override { return m_menu && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    // The program's menus have no submenus.
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return QString();
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(m_action->text());
        case QAccessible::Accelerator:
            return (m_action->shortcut().isEmpty() ? QKeySequence::mnemonic(m_action->text()) : m_action->shortcut())
                .toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return m_action->statusTip();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(place.topLeft()), place.size());
    }

    // Qt's bridge of this release knows no check menu item and does not pass
    // the checkable state on, so an item that can be checked is a check box:
    // a reader then says that it can be and whether it is.
    QAccessible::Role role() const override
    {
        if (!m_action)
            return QAccessible::MenuItem;
        if (m_action->isSeparator())
            return QAccessible::Separator;
        return m_action->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        const bool choosable = m_action->isEnabled() && !m_action->isSeparator();
        state.disabled = !choosable;
        state.focusable = state.selectable = choosable;
        state.focused = state.selected = m_menu->isVisible() && m_menu->activeAction() == m_action;
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return m_action && m_action->isEnabled() && !m_action->isSeparator() ? QStringList(pressAction())
                                                                             : QStringList();
    }
    void doAction(const QString &name) override
    {
        // Chosen as by a click: the menu goes, then the command runs.
        if (name != pressAction() || !isValid() || !m_action->isEnabled())
            return;
        m_menu->hide();
        m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return QStringList(); }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// A listed menu: a popup menu under the application, whose children are its
// items as made here. Qt's own finds only items of its own roles among its
// children, and a reader would take a check box in it for one that is gone.
class ListedMenu final : public QAccessibleWidget, public Made {
public:
    explicit ListedMenu(QMenu *menu)
        : QAccessibleWidget(menu, QAccessible::PopupMenu)
    {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions.at(index))
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QAction *active = menu()->activeAction();
        return active ? QAccessible::queryAccessibleInterface(active) : nullptr;
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

// The listed menu that shows the action, if any.
QMenu *listingMenu(QAction *action)
{
    for (QObject *shown : action->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(shown);
        if (menu && menu->property(ListedMenuProperty).toBool())
            return menu;
    }
    return nullptr;
}

// A push button whose description is its action's text, asked for.
class ActionTextButton final : public QAccessibleWidget, public Made {
public:
    explicit ActionTextButton(QToolButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const QAction *action = button()->defaultAction();
            return action ? action->text() : QString();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (widget()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }
};

// An item of a check list: a check box, named by its text, that the keys
// select and whose mark Space or its Toggle action sets. Qt's own item of a
// list is a list item, whose change of check mark a reader does not read
// out while the item has the focus (it reads a focused list item by its
// expanded state alone); a check box it reads as "checked".
class CheckListItem final : public QAccessibleInterface, public QAccessibleActionInterface, public Made {
public:
    CheckListItem(QAbstractItemView *view, const QModelIndex &index)
        : m_view(view)
        , m_index(index)
    {}

    bool isValid() const override { return m_view && m_index.isValid() && m_index.model() == m_view->model(); }
    QModelIndex index() const { return m_index; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name: {
            const QVariant name = m_index.data(Qt::AccessibleTextRole);
            return name.isValid() ? name.toString() : m_index.data(Qt::DisplayRole).toString();
        }
        case QAccessible::Description:
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect place = m_view->visualRect(m_index);
        return QRect(m_view->viewport()->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::Role role() const override
    {
        return isValid() && (m_index.flags() & Qt::ItemIsUserCheckable) ? QAccessible::CheckBox : QAccessible::ListItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const Qt::ItemFlags flags = m_index.flags();
        state.disabled = !(flags & Qt::ItemIsEnabled);
        state.focusable = state.selectable = bool(flags & Qt::ItemIsSelectable);
        state.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
        state.focused = m_view->hasFocus() && m_view->currentIndex() == m_index;
        state.checkable = bool(flags & Qt::ItemIsUserCheckable);
        state.checked = m_index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        state.invisible = !m_view->isVisible() || !m_view->viewport()->rect().intersects(m_view->visualRect(m_index));
        state.offscreen = state.invisible;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() && (m_index.flags() & Qt::ItemIsUserCheckable) ? QStringList(toggleAction()) : QStringList();
    }
    void doAction(const QString &name) override
    {
        // As Space does: the mark changes through the model, which says so.
        if (name != toggleAction() || !isValid() || !m_view->isEnabled() ||
            !(m_index.flags() & Qt::ItemIsUserCheckable))
            return;
        const bool checked = m_index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        m_view->model()->setData(m_index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    QStringList keyBindingsForAction(const QString &) const override { return QStringList(); }

private:
    QPointer<QAbstractItemView> m_view;
    // Follows its row as rows come and go; invalid once its row is gone.
    QPersistentModelIndex m_index;
};

// A list of one column whose items are check boxes, each the same
// interface for the life of its row, as a reader keeps an item it was told
// of. The items a reader was given for rows since gone are let go as the
// list is next read.
class CheckList final : public QAccessibleWidget, public Made {
public:
    explicit CheckList(QAbstractItemView *view)
        : QAccessibleWidget(view, QAccessible::List)
    {}
    ~CheckList() override
    {
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false; // the current item has the focus, as Qt's own list says
        return state;
    }

    int childCount() const override { return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return item(view()->model()->index(index, 0, view()->rootIndex()));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *listed = dynamic_cast<const CheckListItem *>(child);
        return listed && listed->isValid() && listed->parent() == this ? listed->index().row() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? item(index) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return view()->hasFocus() && view()->currentIndex().isValid() ? item(view()->currentIndex()) : nullptr;
    }

private:
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }

    QAccessibleInterface *item(const QModelIndex &index) const
    {
        QAccessibleInterface *found = nullptr;
        for (auto it = m_items.begin(); it != m_items.end();) {
            auto *listed = static_cast<CheckListItem *>(QAccessible::accessibleInterface(*it));
            if (!listed || !listed->isValid()) {
                if (listed)
                    QAccessible::deleteAccessibleInterface(*it);
                it = m_items.erase(it);
                continue;
            }
            if (listed->index() == index)
                found = listed;
            ++it;
        }
        if (!found) {
            found = new CheckListItem(view(), index);
            m_items.push_back(QAccessible::registerAccessibleInterface(found));
        }
        return found;
    }

    mutable QList<QAccessible::Id> m_items;
};

// One spin button over a one-line box that holds its text: the value and
// its range come from what the box stands for.
class SpinButton : public QAccessibleWidget,
                   public QAccessibleValueInterface,
                   public QAccessibleTextInterface,
                   public Made {
public:
    explicit SpinButton(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::SpinBox)
    {}

    // The text and the arrows are parts of the one control.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const QLineEdit *box = edit()) {
            state.editable = !box->isReadOnly();
            state.readOnly = box->isReadOnly();
            state.selectableText = true;
        }
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit() ? edit()->text() : QString();
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return edit() ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString &name) override
    {
        // A greyed control refuses a reader's steps as it refuses the keys.
        if (name == increaseAction() || name == decreaseAction()) {
            if (widget()->isEnabled())
                step(name == increaseAction() ? +1 : -1);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // The value.
    QVariant currentValue() const override { return value(); }
    void setCurrentValue(const QVariant &newValue) override
    {
        if (widget()->isEnabled())
            setValue(newValue.toInt());
    }
    QVariant maximumValue() const override { return maximum(); }
    QVariant minimumValue() const override { return minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // The text, as the box holds it.
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the box draws the character: its text starts at the left of
        // its contents (a number or a time never scrolls out of its box).
        const QLineEdit *box = edit();
        const QString shown = box->text();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
        const QFontMetrics metrics(box->font());
        constexpr int SideMargin = 2; // what a line edit keeps free before its text
        const QRect rect(contents.x() + SideMargin + metrics.horizontalAdvance(shown.left(offset)),
                         contents.y() + (contents.height() - metrics.height()) / 2,
                         metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(box->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

protected:
    // The box that holds the text.
    virtual QLineEdit *edit() const = 0;
    virtual int value() const = 0;
    virtual int minimum() const = 0;
    virtual int maximum() const = 0;
    virtual void setValue(int value) = 0;
    virtual void step(int delta) = 0;
};

class NumberSpinButton final : public SpinButton {
public:
    NumberSpinButton(QLineEdit *box, TUpDown *spinner)
        : SpinButton(box)
        , m_spinner(spinner)
    {}

protected:
    QLineEdit *edit() const override { return static_cast<QLineEdit *>(widget()); }
    int value() const override { return m_spinner ? m_spinner->Position() : 0; }
    int minimum() const override { return m_spinner ? m_spinner->Min() : 0; }
    int maximum() const override { return m_spinner ? m_spinner->Max() : 0; }
    void setValue(int value) override
    {
        if (m_spinner)
            m_spinner->SetPosition(value);
    }
    void step(int delta) override
    {
        if (m_spinner)
            m_spinner->SetPosition(m_spinner->Position() + delta);
    }

private:
    QPointer<TUpDown> m_spinner;
};

class TimeSpinButton final : public SpinButton {
public:
    explicit TimeSpinButton(QTimeEdit *picker)
        : SpinButton(picker)
    {}

protected:
    QTimeEdit *picker() const { return static_cast<QTimeEdit *>(widget()); }
    QLineEdit *edit() const override { return picker()->findChild<QLineEdit *>(); }
    int value() const override
    {
        const QTime time = picker()->time();
        return time.hour() * 60 + time.minute();
    }
    int minimum() const override { return 0; }
    int maximum() const override { return 24 * 60 - 1; }
    void setValue(int value) override
    {
        const int minutes = std::clamp(value, minimum(), maximum());
        picker()->setTime(QTime(minutes / 60, minutes % 60));
    }
    void step(int delta) override { picker()->stepBy(delta); }
};

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (object && object == QCoreApplication::instance() && object->property(ListedMenuProperty).toBool())
        return new ApplicationWithMenus;
    if (auto *action = qobject_cast<QAction *>(object)) {
        QMenu *menu = listingMenu(action);
        return menu ? new MenuItem(menu, action) : nullptr;
    }
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    switch (Kind(widget->property(KindProperty).toInt())) {
    case Kind::Role:
        return new WithRole(widget, QAccessible::Role(widget->property(RoleProperty).toInt()));
    case Kind::NumberSpin:
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            return new NumberSpinButton(box,
                                        qobject_cast<TUpDown *>(widget->property(SpinnerProperty).value<QObject *>()));
        return nullptr;
    case Kind::TimeSpin:
        if (auto *picker = qobject_cast<QTimeEdit *>(widget))
            return new TimeSpinButton(picker);
        return nullptr;
    case Kind::LeftOut:
        return new LeftOut(widget);
    case Kind::ActionTextButton:
        if (auto *button = qobject_cast<QToolButton *>(widget))
            return new ActionTextButton(button);
        return nullptr;
    case Kind::Menu:
        if (auto *menu = qobject_cast<QMenu *>(widget))
            return new ListedMenu(menu);
        return nullptr;
    case Kind::WindowText:
        return new WindowText(widget);
    case Kind::CheckList:
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            return new CheckList(view);
        return nullptr;
    }
    return nullptr;
}

void installFactory()
{
    // Qt asks its factories, the last installed first, before its own.
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// An interface Qt made before the mark (a text set while the widget was
// built, with a reader listening) gives way to the one made here.
void replaceInterface(QObject *object)
{
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(object);
    if (existing && !dynamic_cast<Made *>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

void mark(QWidget *widget, Kind kind)
{
    installFactory();
    widget->setProperty(KindProperty, int(kind));
    replaceInterface(widget);
}

} // namespace

void SetRole(QWidget *widget, QAccessible::Role role)
{
    widget->setProperty(RoleProperty, int(role));
    mark(widget, Kind::Role);
}

void MakeSpinButton(QLineEdit *box, TUpDown *spinner)
{
    box->setProperty(SpinnerProperty, QVariant::fromValue(static_cast<QObject *>(spinner)));
    mark(box, Kind::NumberSpin);
    mark(spinner, Kind::LeftOut);
}

void MakeTimeSpinButton(QTimeEdit *picker)
{
    mark(picker, Kind::TimeSpin);
}

void ListMenu(QMenu *menu)
{
    menu->setProperty(ListedMenuProperty, true);
    mark(menu, Kind::Menu);
    if (QObject *application = QCoreApplication::instance()) {
        application->setProperty(ListedMenuProperty, true);
        replaceInterface(application);
    }
    // The item the keys leave is no longer selected, the one they reach is
    // (a selection event, which Qt's bridge passes on as the item's change
    // of its selected state).
    QObject::connect(menu, &QMenu::hovered, menu, [menu, last = QPointer<QAction>()](QAction *reached) mutable {
        const auto tell = [menu](QAction *action, QAccessible::Event type) {
            if (QAccessible::isActive() && action && menu->actions().contains(action)) {
                QAccessibleEvent event(action, type);
                QAccessible::updateAccessibility(&event);
            }
        };
        if (last != reached)
            tell(last, QAccessible::SelectionRemove);
        tell(reached, QAccessible::SelectionAdd);
        last = reached;
    });
}

void SelectFirstItem(QMenu *menu)
{
    const auto select = [menu = QPointer<QMenu>(menu)] {
        if (!menu || !menu->isVisible() || menu->activeAction())
            return; // gone, or the keys have moved already
        const QList<QAction *> actions = menu->actions();
        const auto first = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->isVisible() && action->isEnabled() && !action->isSeparator();
        });
        if (first != actions.end())
            menu->setActiveAction(*first);
    };
    // Chosen once the menu's window has the focus: the window under it is
    // told then that it lost it, which Qt passes on to a reader as that
    // window's activation, and the reader would read the window last.
    if (menu->windowHandle() && QGuiApplication::focusWindow() == menu->windowHandle()) {
        select();
        return;
    }
    auto *wait = new QObject(menu);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, wait, [menu, wait, select](QWindow *focused) {
        if (focused && focused == menu->windowHandle()) {
            select();
            wait->deleteLater();
        }
    });
    // Where the window system gives a popup no focus of its own.
    constexpr int LongestWaitMs = 250;
    QTimer::singleShot(LongestWaitMs, wait, [wait, select] {
        select();
        wait->deleteLater();
    });
}

void DescribeByActionText(QToolButton *button)
{
    mark(button, Kind::ActionTextButton);
}

void ShowsWindowDescription(QWidget *label)
{
    mark(label, Kind::WindowText);
}

void MakeCheckList(QAbstractItemView *view)
{
    mark(view, Kind::CheckList);
}

namespace {

QAccessibleInterface *itemInterface(QAbstractItemView *view, const QModelIndex &index)
{
    if (!QAccessible::isActive() || !index.isValid())
        return nullptr;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    if (QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr)
        return table->cellAt(index.row(), index.column());
    return list && index.column() == 0 ? list->child(index.row()) : nullptr;
}

} // namespace

void ItemCheckChanged(QAbstractItemView *view, const QModelIndex &index)
{
    if (QAccessibleInterface *item = itemInterface(view, index)) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void CurrentItemFocused(QAbstractItemView *view)
{
    if (!view->hasFocus())
        return;
    if (QAccessibleInterface *item = itemInterface(view, view->currentIndex())) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace forms::accessibility
