// Where the alarm dialog's controls stand. The places are those of the
// dialog at its designed size, 497 × 451, measured from the inside of the
// panel's 1-pixel frame; each control keeps the distances to the edges it is
// anchored to when the dialog changes size, as the picture does on all four.
// A message of several lines pushes the picture's top down by the lines past
// the first, so that the message never covers it.

#include "TAlarm_Form.h"

#include "Accessibility.h"
#include "RingTexts.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace forms {

namespace {

constexpr int DesignWidth = 497;
constexpr int DesignHeight = 451;
// The panel's frame line; the controls' places count from inside it.
constexpr int FrameWidth = 1;
// The panel keeps this much free inside its frame for the aligned message.
constexpr int PanelMargin = 6;
// The message takes this much height for one line and grows with its lines.
constexpr int MessageLineHeight = 20;

enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };

struct Place {
    const char *name;
    int left;
    int top;
    int width; // -1: the control takes the size of its text
    int height;
    int anchors;
};

// The message is aligned to the top of the panel's margin area instead.
// Snooze stands left of Close, as far from it as Close is from the edge.
constexpr Place Places[] = {
    {"imAlarm", 6, 30, 484, 381, Left | Top | Right | Bottom},
    {"LB_AutodismissTime", 8, 430, -1, -1, Left | Bottom},
    {"NextLB", 8, 414, -1, -1, Left | Bottom},
    {"BT_Snooze", 315, 419, 85, 25, Right | Bottom},
    {"BT_OK", 406, 419, 85, 25, Right | Bottom},
    // Why the ring makes no sound, above the line about the next ring;
    // shown only then.
    {"LB_NoSound", 8, 396, -1, -1, Left | Bottom},
};
// Between the labels and Snooze, at the least.
constexpr int RowGap = 6;

// The new offset and extent along one axis for a control anchored as given,
// when the dialog's extent goes from its designed one to `extent`.
std::pair<int, int> follow(int designOffset, int designExtent, bool nearAnchor, bool farAnchor, int dialogDesign,
                           int dialog)
{
    const int farGap = dialogDesign - designOffset - designExtent;
    if (nearAnchor && farAnchor)
        return {designOffset, dialog - designOffset - farGap};
    if (farAnchor)
        return {dialog - farGap - designExtent, designExtent};
    return {designOffset, designExtent};
}

QFont designFont(const char *family, int pixels, bool bold = false, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A label that reads "&" as a mnemonic marker even without a buddy control:
// "&&" shows one ampersand, a single one is not shown and underlines the
// character after it. The text wraps at word breaks and is centred.
class MnemonicLabel final : public QLabel {
public:
    using QLabel::QLabel;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Flags, text()).height();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), Flags, palette(), isEnabled(), text(), foregroundRole());
    }

private:
    static constexpr int Flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
};

// The width a push button takes to show each of the texts whole, or the
// designed width where that is more.
int widthForTexts(const QPushButton *button, int designed, std::initializer_list<QString> texts)
{
    int width = designed;
    for (const QString &text : texts) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const QSize content(button->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))),
                            button->fontMetrics().height());
        width =
            std::max(width, button->style()->sizeFromContents(QStyle::CT_PushButton, &option, content, button).width());
    }
    return width;
}

} // namespace

std::pair<int, int> TAlarm_Form::buttonWidths() const
{
    // Close reads "Wait" with the seconds left during the wait, the most of
    // them as it begins.
    const QString waiting = m_presenting && !m_clock.CanClose() ? core::WaitText(m_clock.WaitLeftMs()) : QString();
    return {widthForTexts(BT_Snooze, Places[3].width, {BT_Snooze->text()}),
            widthForTexts(BT_OK, Places[4].width, {BT_OK->text(), tr("Close"), tr("Wait"), waiting})};
}

void TAlarm_Form::buildControls()
{
    // A reader announces the dialog as an alert, its message as the alert's
    // description (describeForReaders).
    accessibility::SetRole(this, QAccessible::AlertMessage);
    // White, with dark text on it whatever the style's colours are (a dark
    // style would otherwise write light grey on the white).
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    white.setColor(QPalette::Text, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    resize(DesignWidth, DesignHeight);

    pImage = new QFrame(this);
    pImage->setObjectName("pImage");
    pImage->setFrameStyle(QFrame::Box | QFrame::Plain);
    pImage->setLineWidth(FrameWidth);
    pImage->setAutoFillBackground(true);

    imAlarm = new QLabel(pImage);
    imAlarm->setObjectName("imAlarm");
    imAlarm->setScaledContents(true);
    imAlarm->setAlignment(Qt::AlignCenter);

    MessageLB = new MnemonicLabel("MessageLB", pImage);
    MessageLB->setObjectName("MessageLB");
    MessageLB->setFont(designFont("MS Sans Serif", 16, true));
    MessageLB->setWordWrap(true);
    MessageLB->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    MessageLB->setAutoFillBackground(true);
    MessageLB->setForegroundRole(QPalette::WindowText);
    accessibility::ShowsWindowDescription(MessageLB);

    LB_AutodismissTime = new QLabel(core::AutoDismissText(10000), pImage);
    LB_AutodismissTime->setObjectName("LB_AutodismissTime");
    LB_AutodismissTime->setFont(designFont("Arial", 11, false, true));
    LB_AutodismissTime->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    NextLB = new QLabel(tr("Next alarm in %n minutes", nullptr, 5), pImage);
    NextLB->setObjectName("NextLB");
    NextLB->setFont(designFont("Arial", 11));

    LB_NoSound = new QLabel(pImage);
    LB_NoSound->setObjectName("LB_NoSound");
    LB_NoSound->setFont(designFont("Arial", 11, true));
    LB_NoSound->setAutoFillBackground(true);
    LB_NoSound->hide();

    BT_Snooze = new QPushButton(tr("&Snooze"), pImage);
    BT_Snooze->setObjectName("BT_Snooze");
    BT_Snooze->setFont(designFont("MS Sans Serif", 13));
    BT_Snooze->setAutoDefault(false);

    BT_OK = new QPushButton(tr("Close"), pImage);
    BT_OK->setObjectName("BT_OK");
    BT_OK->setFont(designFont("MS Sans Serif", 13));
    BT_OK->setDefault(true);

    TM_DismissTimer = new QTimer(this);
    TM_DismissTimer->setObjectName("TM_DismissTimer");
    TM_DismissTimer->setTimerType(Qt::PreciseTimer);
    // A showing's first draw comes this late; later ones as its texts change.
    TM_DismissTimer->setInterval(250);

    arrangeControls();
}

void TAlarm_Form::describeForReaders(const QString &pictureName)
{
    const QString message = core::ShownText(MessageLB->text());
    setAccessibleDescription(message);
    MessageLB->setAccessibleName(message);
    imAlarm->setAccessibleName(pictureName);
}

void TAlarm_Form::takeFocus()
{
    // During the wait no button can take the focus; the alert itself holds
    // it, so that a reader reads the alarm once, as the alert with its
    // message, and finds the focus on something that takes it, until Close
    // can be used. Tab reaches only the buttons.
    if (BT_OK->isEnabled()) {
        BT_OK->setFocus(Qt::OtherFocusReason);
        setFocusPolicy(Qt::NoFocus);
    } else {
        setFocusPolicy(Qt::ClickFocus);
        setFocus(Qt::OtherFocusReason);
    }
}

void TAlarm_Form::arrangeControls()
{
    const int w = width();
    const int h = height();
    pImage->setGeometry(0, 0, w, h);

    const int inside = FrameWidth + PanelMargin;
    // The lines past the first come out of the picture's room, never more
    // than the room there is.
    const int below = std::min(MessageExtraHeight(w), std::max(0, h - ChromeHeight));
    MessageLB->setGeometry(inside, inside, w - 2 * inside, MessageLineHeight + below);

    for (const Place &place : Places) {
        auto *control = pImage->findChild<QWidget *>(QString::fromLatin1(place.name), Qt::FindDirectChildrenOnly);
        const QSize size = place.width < 0 ? control->sizeHint() : QSize(place.width, place.height);
        const auto [x, width] =
            follow(FrameWidth + place.left, size.width(), place.anchors & Left, place.anchors & Right, DesignWidth, w);
        auto [y, height] =
            follow(FrameWidth + place.top, size.height(), place.anchors & Top, place.anchors & Bottom, DesignHeight, h);
        if (control == imAlarm) {
            y += below;
            height -= below;
        }
        control->setGeometry(x, y, width, height);
    }
    // Longer captions widen the buttons to the left; Snooze keeps its gap
    // to Close.
    const auto [snoozeWidth, closeWidth] = buttonWidths();
    const int closeGrowth = closeWidth - BT_OK->width();
    BT_OK->setGeometry(BT_OK->x() - closeGrowth, BT_OK->y(), closeWidth, BT_OK->height());
    BT_Snooze->setGeometry(BT_Snooze->x() - closeGrowth - (snoozeWidth - BT_Snooze->width()), BT_Snooze->y(),
                           snoozeWidth, BT_Snooze->height());
    // The picture at its shown size, in the middle of the room it has.
    const QRect room = imAlarm->geometry();
    const QSize shown = m_shownPicture.isValid() ? m_shownPicture.boundedTo(room.size()) : room.size();
    imAlarm->setGeometry(room.left() + (room.width() - shown.width()) / 2,
                         room.top() + (room.height() - shown.height()) / 2, shown.width(), shown.height());
}

int TAlarm_Form::MessageExtraHeight(int dialogWidth) const
{
    const int inside = FrameWidth + PanelMargin;
    return std::max(0, MessageLB->heightForWidth(dialogWidth - 2 * inside) - MessageLineHeight);
}

QSize TAlarm_Form::MinimumDialogSize() const
{
    // The labels stand one above the other, left of the two buttons: the
    // line about the next ring as it reads, and the countdown at its widest
    // when there is one (the digits of a user interface font are as wide as
    // each other, so the number of digits tells). A row with no label to
    // show is as wide as the buttons alone.
    int labels = QFontMetrics(NextLB->font()).horizontalAdvance(NextLB->text());
    // The line about a sound that will not be heard stands above them.
    labels = std::max(labels, QFontMetrics(LB_NoSound->font()).horizontalAdvance(LB_NoSound->text()));
    if (m_presenting && autoDismisses()) {
        const int dismiss = Alarm().Dismiss;
        const int64_t widestMs = dismiss >= 600 ? 3599000 : dismiss >= 60 ? 599000 : 59000;
        labels = std::max(labels,
                          QFontMetrics(LB_AutodismissTime->font()).horizontalAdvance(core::AutoDismissText(widestMs)));
    }
    const Place &snooze = Places[3];
    const Place &close = Places[4];
    const int left = FrameWidth + Places[1].left;
    const auto [snoozeWidth, closeWidth] = buttonWidths();
    const int buttons = close.left + close.width - snooze.left + snoozeWidth - snooze.width + closeWidth - close.width;
    const int right = DesignWidth - FrameWidth - close.left - close.width;
    // The chrome holds one line of message above the picture and the row
    // below it, so a picture of no height still leaves both.
    return QSize(left + labels + RowGap + buttons + right, ChromeHeight);
}

} // namespace forms
