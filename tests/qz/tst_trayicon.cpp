// The notification-area icon component against a shell that records what
// was asked of it.

#include "RecordingTrayShell.h"
#include "TqzTrayIcon.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using qz::TqzTrayIcon;

// Lets a data table carry a function as a column, so that each row brings its own steps.
Q_DECLARE_METATYPE(std::function<void(TqzTrayIcon &)>)

class tst_TrayIcon : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingTrayShell::State> m_shell;

    // Replaces m_shell with a fresh State, so requests start empty at every call. The component
    // owns the shell, while the test keeps only the shared State.
    std::unique_ptr<TqzTrayIcon> make()
    {
        m_shell = std::make_shared<RecordingTrayShell::State>();
        return std::make_unique<TqzTrayIcon>(std::make_unique<RecordingTrayShell>(m_shell));
    }

    // Plays an event by calling the handler stored in State. It needs a make() first, and relies
    // on the component having set its handler while being constructed.
    void at(qz::TrayEvent event) { m_shell->handler(event); }

private slots:
    void requests_data()
    {
        using Step = std::function<void(TqzTrayIcon &)>;
        QTest::addColumn<Step>("steps");
        QTest::addColumn<QStringList>("expected");

        // Only its being non-null matters: that is what makes the recorder write the " icon"
        // suffix.
        const QIcon picture = QIcon(QPixmap(16, 16));
        QTest::newRow("a new component asks nothing") << Step([](TqzTrayIcon &) {}) << QStringList{};
        QTest::newRow("shown: added once, then modified by a hint, deleted when hidden")
            << Step([](TqzTrayIcon &t) {
                   // The second call adds no line, because the value has not changed.
                   t.SetVisible(true);
                   t.SetVisible(true);
                   t.SetHint("Tea");
                   t.SetVisible(false);
               })
            << QStringList{"add \"Zelk Alarm\"", "modify \"Tea\"", "delete"};
        QTest::newRow("an icon given while shown modifies, even the same picture again")
            << Step([picture](TqzTrayIcon &t) {
                   t.SetVisible(true);
                   t.SetIcon(picture);
                   t.SetIcon(picture);
               })
            << QStringList{"add \"Zelk Alarm\"", "modify \"Zelk Alarm\" icon", "modify \"Zelk Alarm\" icon"};
        QTest::newRow("its own icon object or the same hint sends nothing")
            << Step([](TqzTrayIcon &t) {
                   // Given while still hidden, so this hint accounts for the leading "delete". The
                   // later SetIcon and SetHint repeat what is already held and send nothing.
                   t.SetHint("Tea");
                   t.SetVisible(true);
                   t.SetIcon(t.Icon());
                   t.SetHint("Tea");
               })
            << QStringList{"delete", "add \"Tea\""};
        QTest::newRow("changes while hidden are deletes, sent even when never added")
            << Step([](TqzTrayIcon &t) { t.SetHint("Tea"); }) << QStringList{"delete"};
        QTest::newRow("the taskbar switch sends only on a change, and leaves the icon alone")
            << Step([](TqzTrayIcon &t) {
                   // Sends nothing, as the switch starts out on. Of the four calls only the second
                   // (on to off) and the fourth (off to on) are changes, hence two lines.
                   t.SetShowOnTaskbar(true);
                   t.SetShowOnTaskbar(false);
                   t.SetShowOnTaskbar(false);
                   t.SetShowOnTaskbar(true);
               })
            << QStringList{"taskbar hide", "taskbar show"};
        QTest::newRow("while designed the taskbar switch only stores its value")
            << Step([](TqzTrayIcon &t) {
                   t.SetDesigning(true);
                   t.SetShowOnTaskbar(false);
               })
            << QStringList{};
        QTest::newRow("while designed the icon shows only with ShowDesigning")
            << Step([](TqzTrayIcon &t) {
                   // ShowDesigning starts out on, so SetVisible(true) still adds the icon here;
                   // switching it off then deletes it.
                   t.SetDesigning(true);
                   t.SetVisible(true);
                   t.SetShowDesigning(false);
               })
            << QStringList{"add \"Zelk Alarm\"", "delete"};
        // Captures this and not the State, because the rows are built before requests() calls
        // make(); m_shell must be looked up when the steps run.
        QTest::newRow("a refused add still counts as added")
            << Step([this](TqzTrayIcon &t) {
                   m_shell->available = false;
                   t.SetVisible(true);
                   t.SetHint("Tea");
               })
            << QStringList{"add \"Zelk Alarm\"", "modify \"Tea\""};
    }

    void requests()
    {
        QFETCH(std::function<void(TqzTrayIcon &)>, steps);
        QFETCH(QStringList, expected);
        auto tray = make();
        steps(*tray);
        QCOMPARE(m_shell->requests, expected);
    }

    void tipIsTheTitleOfTheMomentCutTo63Characters_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tip");
        // One character over the limit, the shortest text that has to be cut.
        const QString long64 = QString(64, QLatin1Char('x'));
        QTest::newRow("no hint: the title") << QString() << "7:05am" << "7:05am";
        QTest::newRow("a hint wins") << "Zelk Alarm" << "7:05am" << "Zelk Alarm";
        QTest::newRow("64 characters keep 63") << long64 << "" << long64.left(63);
        QTest::newRow("a title is cut too") << QString() << long64 << long64.left(63);
        // A character outside the basic plane is two UTF-16 units; the cut
        // must not split it.
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
        // 62 letters and a surrogate pair make 64 units. A plain cut at 63 would keep the first
        // half of the pair, so the tip has to stop at 62.
        QTest::newRow("never half a character") << QString(62, 'a') + clef << "" << QString(62, 'a');
    }

    void tipIsTheTitleOfTheMomentCutTo63Characters()
    {
        QFETCH(QString, hint);
        QFETCH(QString, title);
        QFETCH(QString, tip);
        auto tray = make();
        // Set after construction, so a title remembered by the constructor would still be "Zelk
        // Alarm" and fail the rows without a hint.
        m_shell->title = title;
        tray->SetHint(hint);
        tray->SetVisible(true);
        QCOMPARE(tray->IconData().tip, tip);
    }

    void events()
    {
        auto tray = make();
        QSignalSpy clicks(tray.get(), &TqzTrayIcon::OnClick);
        QSignalSpy doubleClicks(tray.get(), &TqzTrayIcon::OnDblClick);
        // A double click comes with its clicks; none is suppressed.
        at(qz::TrayEvent::Click);
        at(qz::TrayEvent::Activate);
        at(qz::TrayEvent::Click);
        at(qz::TrayEvent::SecondaryActivate); // a middle click: nothing
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(doubleClicks.count(), 1);
        // The signal's first argument is the component that sent it.
        QCOMPARE(clicks.first().first().value<TqzTrayIcon *>(), tray.get());
    }

    void menuOpensWhereTheButtonWasReleased()
    {
        auto tray = make();
        at(qz::TrayEvent::ContextMenu); // no menu: nothing
        // Without a menu the handler must stop before it asks for the foreground.
        QCOMPARE(m_shell->requests, QStringList{});

        QMenu menu;
        menu.addAction("Exit");
        tray->SetPopUpMenu(&menu);
        m_shell->cursor = QPoint(40, 50);
        // The cursor moves on while the pending events run.
        m_shell->onProcessMessages = [this] { m_shell->cursor = QPoint(300, 300); };
        // The order matters: the foreground is requested before the pending events are processed.
        at(qz::TrayEvent::ContextMenu);
        // The shell was told of the menu, for a desktop that draws it.
        QCOMPARE(m_shell->requests, (QStringList{"menu", "foreground", "process messages"}));
        // The menu is still open after the event has returned, so the handler does not wait for it
        // to close.
        QVERIFY(menu.isVisible());
        // Shows that the cursor was read before ProcessMessages; read afterwards, it would give
        // (300, 300).
        QCOMPARE(menu.pos(), QPoint(40, 50));
        menu.hide();
    }

    void aDestroyedMenuIsForgotten()
    {
        auto tray = make();
        auto menu = std::make_unique<QMenu>();
        tray->SetPopUpMenu(menu.get());
        // Destroys the menu while the component still points to it; PopUpMenu() must then give
        // null and not a dangling pointer.
        menu.reset();
        QCOMPARE(tray->PopUpMenu(), nullptr);
        at(qz::TrayEvent::ContextMenu);
        // The one line comes from SetPopUpMenu. Losing the menu sends no "no menu", and the event
        // that follows asks for nothing.
        QCOMPARE(m_shell->requests, QStringList{"menu"});
    }

    void destroyingAVisibleIconRemovesIt()
    {
        auto tray = make();
        tray->SetVisible(true);
        // The requests stay readable after this, because m_shell shares the State with the
        // destroyed shell.
        tray.reset();
        QCOMPARE(m_shell->requests, (QStringList{"add \"Zelk Alarm\"", "delete"}));

        // This make() starts a new State, so the "delete" above is not counted here. An icon that
        // was never shown leaves without a request, unlike a hint changed while hidden.
        auto hidden = make();
        hidden.reset();
        QCOMPARE(m_shell->requests, QStringList{});
    }
};

// The tests create QMenu and QPixmap objects, which need an application object; this macro's
// main() creates it before running them.
QTEST_MAIN(tst_TrayIcon)
#include "tst_trayicon.moc"
