#pragma once
// A captioned group of radio buttons in one column, read and set by item
// index: 0 for the first item, -1 when no item is chosen. Tab comes into the
// group at the chosen item.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace forms {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int ItemIndex() const;
    // Values below -1 become -1 (nothing chosen), values past the last item the last item.
    void SetItemIndex(int index);
    int Count() const;

    // Wide enough for every item's caption.
    QSize minimumSizeHint() const override;

signals:
    // The user or the code chose another item.
    void itemIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateTabStop();

    QButtonGroup *m_group;
};

} // namespace forms
