#include "TRadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>

#include <algorithm>

namespace forms {

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("item%1").arg(i));
        m_group->addButton(button, i);
    }
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            updateTabStop();
            emit itemIndexChanged(id);
        }
    });
    updateTabStop();
}

void TRadioGroup::updateTabStop()
{
    // Tab comes into the group at the chosen item (the first when none is),
    // not at whichever item had the focus last; the arrow keys move on from
    // there.
    const int stop = std::max(ItemIndex(), 0);
    for (QAbstractButton *button : m_group->buttons()) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(m_group->id(button) == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                           : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

int TRadioGroup::Count() const
{
    return int(m_group->buttons().size());
}

int TRadioGroup::ItemIndex() const
{
    // With no button checked, checkedId() gives -1, which is also this class's value for no
    // choice.
    return m_group->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1)
        index = -1;
    if (index >= Count())
        index = Count() - 1;
    if (index < 0) {
        if (ItemIndex() < 0)
            return;
        // An exclusive group will not let its checked button go.
        m_group->setExclusive(false);
        for (QAbstractButton *button : m_group->buttons())
            button->setChecked(false);
        m_group->setExclusive(true);
        updateTabStop();
        emit itemIndexChanged(-1);
    } else {
        m_group->button(index)->setChecked(true);
    }
}

namespace {

// Items stand in one column below the caption, indented from the frame.
constexpr int ItemsTop = 14;
constexpr int ItemsLeft = 8;
constexpr int ItemsRight = 4;
constexpr int ItemsBottom = 2;

} // namespace

// Widest item by the sum of the heights, plus margins, but no less than the frame needs. Items of
// 110 by 17 and 100 by 17 give 122 by 50.
QSize TRadioGroup::minimumSizeHint() const
{
    QSize items(0, 0);
    for (QAbstractButton *button : m_group->buttons()) {
        const QSize hint = button->sizeHint();
        items = QSize(std::max(items.width(), hint.width()), items.height() + hint.height());
    }
    const QSize frame = QGroupBox::minimumSizeHint();
    return QSize(std::max(frame.width(), ItemsLeft + items.width() + ItemsRight),
                 std::max(frame.height(), ItemsTop + items.height() + ItemsBottom));
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    // Items share the space below the caption evenly, one per row.
    const int rowHeight = Count() ? (height() - ItemsTop - ItemsBottom) / Count() : 0;
    // At 121 by 65 with two items, each row is (65 - 14 - 2) / 2 = 24 high and 109 wide, with tops
    // at 14 and 38.
    for (int i = 0; i < Count(); ++i)
        m_group->button(i)->setGeometry(ItemsLeft, ItemsTop + i * rowHeight, width() - ItemsLeft - ItemsRight,
                                        rowHeight);
}

} // namespace forms
