// The icon's menu as the D-Bus menu protocol publishes it, called as a host
// calls it (the methods directly, without a bus): each item's properties,
// the tree, a click that runs its command only once the call is answered
// and only when the item can be used, and the host told to read the menu
// again when it changes. status_notifier_menu.sh reads it over a real bus.

#include "DBusMenuExporter.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using platform::DBusMenuExporter;
using platform::DBusMenuLayout;

namespace {

using Setup = std::function<void(QAction *)>;

QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap m;
    for (const auto &[key, value] : entries)
        m.insert(key, value);
    return m;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_DBusMenu : public QObject {
    Q_OBJECT

    // Not connected: the methods answer all the same.
    QDBusConnection m_bus = QDBusConnection(QStringLiteral("no bus"));

private slots:
    void itemProperties_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QVariantMap>("properties");

        const Setup plain = [](QAction *) {};
        QTest::newRow("a mnemonic") << "&Minimize" << plain << map({{"label", "_Minimize"}});
        QTest::newRow("a mnemonic inside") << "Re&set Alarm" << plain << map({{"label", "Re_set Alarm"}});
        QTest::newRow("an ampersand of its own") << "Salt && pepper" << plain << map({{"label", "Salt & pepper"}});
        QTest::newRow("an underscore of its own") << "snake_case" << plain << map({{"label", "snake__case"}});
        QTest::newRow("an ampersand at the end") << "End&" << plain << map({{"label", "End"}});
        QTest::newRow("disabled") << "&Restore" << Setup([](QAction *a) { a->setEnabled(false); })
                                  << map({{"label", "_Restore"}, {"enabled", false}});
        QTest::newRow("hidden") << "Hidden" << Setup([](QAction *a) { a->setVisible(false); })
                                << map({{"label", "Hidden"}, {"visible", false}});
        QTest::newRow("a check mark, unchecked") << "Start with the Sessi&on"
                                                 << Setup([](QAction *a) { a->setCheckable(true); })
                                                 << map({{"label", "Start with the Sessi_on"},
                                                         {"toggle-type", "checkmark"},
                                                         {"toggle-state", 0}});
        QTest::newRow("a check mark, checked") << "On" << Setup([](QAction *a) {
            a->setCheckable(true);
            a->setChecked(true);
        }) << map({{"label", "On"}, {"toggle-type", "checkmark"}, {"toggle-state", 1}});
        QTest::newRow("one of a group") << "One" << Setup([](QAction *a) {
            a->setCheckable(true);
            (new QActionGroup(a))->addAction(a);
        }) << map({{"label", "One"}, {"toggle-type", "radio"}, {"toggle-state", 0}});
        QTest::newRow("a separator") << "" << Setup([](QAction *a) { a->setSeparator(true); })
                                     << map({{"type", "separator"}});
    }

    void itemProperties()
    {
        QFETCH(QString, text);
        QFETCH(Setup, setup);
        QFETCH(QVariantMap, properties);
        QMenu menu;
        QAction *action = menu.addAction(text);
        setup(action);
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        QVERIFY(!exporter.Published());
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        QCOMPARE(layout.id, 0);
        QCOMPARE(layout.properties, map({{"children-display", "submenu"}}));
        QCOMPARE(layout.children.size(), 1);
        QCOMPARE(layout.children.first().properties, properties);
        // The same, one item at a time.
        const int id = layout.children.first().id;
        const platform::DBusMenuItemList group = exporter.GetGroupProperties({id}, {});
        QCOMPARE(group.size(), 1);
        QCOMPARE(group.first().properties, properties);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            QCOMPARE(exporter.GetProperty(id, it.key()).variant(), it.value());
    }

    void layoutKeepsTheMenusOrderAndTheAskedProperties()
    {
        QMenu menu;
        menu.addAction("&One");
        menu.addSeparator();
        QMenu *sub = menu.addMenu("&More");
        sub->addAction("&Two");
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {QStringLiteral("label")}, layout);
        QCOMPARE(layout.children.size(), 3);
        QCOMPARE(layout.children[0].properties, map({{"label", "_One"}}));
        QCOMPARE(layout.children[1].properties, QVariantMap());
        QCOMPARE(layout.children[2].properties, map({{"label", "_More"}}));
        QCOMPARE(layout.children[2].children.size(), 1);
        QCOMPARE(layout.children[2].children[0].properties, map({{"label", "_Two"}}));
        // One level only: the submenu's items are left out.
        exporter.GetLayout(0, 1, {}, layout);
        QCOMPARE(layout.children[2].children.size(), 0);
        // Ids stay with their items.
        DBusMenuLayout again;
        exporter.GetLayout(0, -1, {}, again);
        QCOMPARE(again.children[2].children[0].id, layout.children[2].id + 1);
        QCOMPARE(exporter.ActionOf(again.children[0].id), menu.actions().first());
    }

    // A click runs the command after the host has its answer, once; an item
    // that cannot be used now, or is not there, runs nothing.
    void clicks_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("runs");

        QTest::newRow("an item") << Setup([](QAction *) {}) << 1;
        QTest::newRow("a disabled item") << Setup([](QAction *a) { a->setEnabled(false); }) << 0;
        QTest::newRow("a hidden item") << Setup([](QAction *a) { a->setVisible(false); }) << 0;
        QTest::newRow("a separator") << Setup([](QAction *a) { a->setSeparator(true); }) << 0;
    }

    void clicks()
    {
        QFETCH(Setup, setup);
        QFETCH(int, runs);
        QMenu menu;
        QAction *action = menu.addAction("E&xit");
        setup(action);
        QSignalSpy triggered(action, &QAction::triggered);
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        const int id = layout.children.first().id;
        exporter.Event(id, QStringLiteral("clicked"), QDBusVariant(0), 0);
        QCOMPARE(triggered.count(), 0); // not inside the call
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), runs);
        // EventGroup: the same, and an item that is not there is named back.
        const QList<int> errors =
            exporter.EventGroup({{id, QStringLiteral("clicked"), QDBusVariant(0), 0}, {99, "clicked", QDBusVariant(0), 0}});
        QCOMPARE(errors, QList<int>{99});
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), 2 * runs);
    }

    // Before it shows the menu the host says so: the menu hears its
    // aboutToShow, as when it pops up itself, and an item it changes then
    // tells the host to read the menu again.
    void aboutToShowBringsTheMenuUpToDate()
    {
        QMenu menu;
        QAction *check = menu.addAction("Start with the Sessi&on");
        check->setCheckable(true);
        connect(&menu, &QMenu::aboutToShow, this, [check] { check->setChecked(true); });
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        QSignalSpy updated(&exporter, &DBusMenuExporter::LayoutUpdated);
        DBusMenuLayout layout;
        const uint before = exporter.GetLayout(0, -1, {}, layout);
        QVERIFY(exporter.AboutToShow(0));
        const uint after = exporter.GetLayout(0, -1, {}, layout);
        QVERIFY(after > before);
        QCOMPARE(layout.children.first().properties.value("toggle-state"), QVariant(1));
        // Shown again with nothing to change: nothing to read again.
        QCoreApplication::processEvents();
        QVERIFY(!exporter.AboutToShow(0));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().at(0).toUInt(), after);
        QVERIFY(!exporter.AboutToShow(42)); // no such menu
        QList<int> errors;
        QCOMPARE(exporter.AboutToShowGroup({0, 42}, errors), QList<int>());
        QCOMPARE(errors, QList<int>{42});
    }

    // Items added, removed or changed: one LayoutUpdated for the burst, with
    // the new revision.
    void changesAreAnnouncedOnce()
    {
        QMenu menu;
        QAction *minimize = menu.addAction("&Minimize");
        DBusMenuExporter exporter(&menu, m_bus, QStringLiteral("/MenuBar"));
        QSignalSpy updated(&exporter, &DBusMenuExporter::LayoutUpdated);
        minimize->setEnabled(false);
        menu.addAction("&Restore");
        menu.removeAction(minimize);
        QCOMPARE(updated.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().at(0).toUInt(), exporter.Revision());
        QCOMPARE(updated.first().at(1).toInt(), 0);
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        QCOMPARE(layout.children.size(), 1);
        QCOMPARE(layout.children.first().properties.value("label"), QVariant("_Restore"));
    }

    void aDestroyedMenuLeavesAnEmptyTree()
    {
        auto menu = std::make_unique<QMenu>();
        menu->addAction("&Exit");
        DBusMenuExporter exporter(menu.get(), m_bus, QStringLiteral("/MenuBar"));
        menu.reset();
        DBusMenuLayout layout;
        exporter.GetLayout(0, -1, {}, layout);
        QVERIFY(layout.children.isEmpty());
        exporter.Event(1, QStringLiteral("clicked"), QDBusVariant(0), 0);
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(tst_DBusMenu)
#include "tst_dbusmenu.moc"
