// What the tray icon component hears when Qt reports an activation of the
// icon, on an embedded (XEmbed) icon and on one a StatusNotifier host draws.
// The end-to-end tests tray.sh and status_notifier.sh show that the shell
// tells the two apart on a real desktop; here the kind of host is given.

#include "SystemTrayShell.h"
#include "TqzTrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QtTest>

namespace {

// Feeds activation reasons to a tray shell and checks which signals come out of the component
// above it, and in what order. ShellOnHost overrides the host question with a fixed answer, so
// both kinds of host can be tried without a desktop. Each data row gives that answer, a reason and
// the expected words. The test then stacks shell, component and menu, emits the icon's own signal
// and compares the words its connections collected.
class ShellOnHost : public platform::SystemTrayShell {
public:
    ShellOnHost(QWidget *window, bool statusNotifier)
        : SystemTrayShell(window)
        , m_statusNotifier(statusNotifier)
    {
    }

protected:
    bool ServedOverStatusNotifier() const override { return m_statusNotifier; }

private:
    bool m_statusNotifier;
};

} // namespace

// The test table keeps its cells by meta type; this declaration lets the enum be a column and be
// fetched again.
Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)

class tst_SystemTrayShell : public QObject {
    Q_OBJECT

private slots:
    void activation_data()
    {
        QTest::addColumn<bool>("statusNotifier");
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<QStringList>("heard");

        QTest::newRow("embedded: a click is only a click")
            << false << QSystemTrayIcon::Trigger << QStringList{"click"};
        QTest::newRow("embedded: a double click") << false << QSystemTrayIcon::DoubleClick
                                                  << QStringList{"double click"};
        QTest::newRow("embedded: the context menu") << false << QSystemTrayIcon::Context << QStringList{"menu"};
        QTest::newRow("embedded: a middle click is not heard")
            << false << QSystemTrayIcon::MiddleClick << QStringList{};
        // The same Trigger that gives one entry on an embedded icon gives two here, and the list
        // comparison also fixes their order, click first.
        QTest::newRow("StatusNotifier: an activation opens, as a double click")
            << true << QSystemTrayIcon::Trigger << QStringList{"click", "double click"};
        QTest::newRow("StatusNotifier: the context menu") << true << QSystemTrayIcon::Context << QStringList{"menu"};
        QTest::newRow("StatusNotifier: a secondary activation is not heard")
            << true << QSystemTrayIcon::MiddleClick << QStringList{};
    }

    void activation()
    {
        QFETCH(bool, statusNotifier);
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(QStringList, heard);

        QWidget window;
        auto shell = std::make_unique<ShellOnHost>(&window, statusNotifier);
        // Looked up before the shell is moved away; the move hands over the same object, so the
        // pointer stays good while the component lives.
        QSystemTrayIcon *icon = shell->findChild<QSystemTrayIcon *>(QStringLiteral("TrayIcon"));
        QVERIFY(icon);
        qz::TqzTrayIcon component(std::move(shell));
        QMenu menu;
        component.SetPopUpMenu(&menu);

        QStringList actual;
        connect(&component, &qz::TqzTrayIcon::OnClick, this, [&] { actual << QStringLiteral("click"); });
        connect(&component, &qz::TqzTrayIcon::OnDblClick, this, [&] { actual << QStringLiteral("double click"); });
        connect(&menu, &QMenu::aboutToShow, this, [&] { actual << QStringLiteral("menu"); });
        // The list is compared as soon as this returns, so only signals delivered during the emit
        // count.
        emit icon->activated(reason);
        QCOMPARE(actual, heard);
    }
};

QTEST_MAIN(tst_SystemTrayShell)
#include "tst_systemtrayshell.moc"
