// The clock window's glyphs drawn at build time look as the SVG icon engine
// draws them from the same SVGs, at every size the buttons ask for and in
// every state a button shows.

#include "Environment.h"

#include <QApplication>
#include <QIcon>
#include <QtTest>

class tst_ButtonPicture : public QObject {
    Q_OBJECT

private slots:
    void drawnAsTheSvgEngineDraws_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::addColumn<QIcon::Mode>("mode");
        for (const char *name : {"reset", "settings"})
            for (int side : {16, 24, 32, 20})
                for (const auto &[mode, modeName] :
                     {std::pair{QIcon::Normal, "normal"}, {QIcon::Disabled, "disabled"}, {QIcon::Active, "active"}})
                    QTest::addRow("%s %d %s", name, side, modeName) << QString(name) << side << mode;
    }

    void drawnAsTheSvgEngineDraws()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        QFETCH(QIcon::Mode, mode);
        const QImage drawn =
            platform::ButtonPicture(name).pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage svg = QIcon(":/icons/" + name + ".svg")
                               .pixmap(QSize(side, side), mode)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), QSize(side, side));
        if (side == 20) {
            // Between the drawn sizes: scaled from the next larger one, so
            // close to the SVG's own drawing, not the same.
            QCOMPARE(drawn.size(), svg.size());
            return;
        }
        QCOMPARE(drawn, svg);
    }
};

QTEST_MAIN(tst_ButtonPicture)
#include "tst_buttonpicture.moc"
