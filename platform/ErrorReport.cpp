#include "ErrorReport.h"

#include "Text.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// An error message box that is as wide as its text: each line of the text is
// one line of the box, and only a line wider than most of the screen wraps,
// at blanks.
//
// The box is shown and left: it runs no loop of its own, so that nothing
// waits for the user to close it. A box's modal loop would hold up whatever
// called it (a start before its clock is open, a tick, a ring being handed
// over) for as long as the box stands.
std::vector<QPointer<QDialog>> &openBoxes()
{
    static std::vector<QPointer<QDialog>> boxes;
    return boxes;
}

void showBox(const QString &text)
{
    auto *made = new QDialog(QApplication::activeWindow());
    QDialog &box = *made;
    box.setAttribute(Qt::WA_DeleteOnClose);
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName("ErrorReport");
    // The program's name: the application's title is the status text, a
    // countdown that says nothing about where the report comes from.
    box.setWindowTitle(QStringLiteral("Zelk Alarm"));
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    QStyle *style = box.style();

    auto *icon = new QLabel(&box);
    icon->setObjectName("icon");
    const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                        .pixmap(QSize(iconSize, iconSize), box.devicePixelRatio()));

    auto *label = new QLabel(text, &box);
    label->setObjectName("text");
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() * 3 / 4 : 600;
    if (label->sizeHint().width() > widest) {
        label->setWordWrap(true);
        label->setFixedWidth(widest);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    buttons->setCenterButtons(style->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, &box));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto *layout = new QGridLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(2 * layout->horizontalSpacing());
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(label, 0, 1, Qt::AlignVCenter);
    layout->addWidget(buttons, 1, 0, 1, 2);
    auto &boxes = openBoxes();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), nullptr), boxes.end());
    boxes.emplace_back(made);
    box.show();
}

class MessageBoxes : public ErrorSink {
public:
    void report(const QString &text) override { showBox(text); }
};

} // namespace

template <>
ErrorSink &System<ErrorSink>()
{
    static MessageBoxes boxes;
    return boxes;
}

QString ErrorReport::TextFor(const std::string &message)
{
    QString text = toQ(message);
    if (text.isEmpty())
        return text;
    const QChar last = text.back();
    if (last.unicode() < 0x80) {
        if (last.unicode() > '.')
            text += u'.';
        return text;
    }
    // A translated text: its own punctuation ends it ("。", "»"); a letter
    // gets the full stop of its script.
    if (last.isPunct() || last.isSymbol() || last.isSpace())
        return text;
    const QChar::Script script = last.script();
    const bool ideographic =
        script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
    text += ideographic ? QChar(0x3002) : QChar(u'.');
    return text;
}

void ErrorReport::Show(const std::string &message)
{
    Current<ErrorSink>().report(TextFor(message));
}

void ErrorReport::Show(const std::exception &error)
{
    Show(std::string(error.what()));
}

void ErrorReport::CloseAll()
{
    for (const QPointer<QDialog> &box : std::exchange(openBoxes(), {}))
        delete box.data();
}

} // namespace platform
