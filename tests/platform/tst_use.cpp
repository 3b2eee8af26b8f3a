// The guard that puts a test's double in place of a seam: the innermost
// guard answers, and each guard's end gives back whatever stood before it,
// down to the real one.

#include "ApplicationTitle.h"
#include "ErrorReport.h"
#include "FixedScreens.h"
#include "Screens.h"
#include "Use.h"

#include <QtTest>

#include <optional>

using platform::FixedScreens;
using platform::ScreenSource;
using platform::Use;

namespace {

FixedScreens screensOf(int width)
{
    const QRect bounds(0, 0, width, 600);
    return FixedScreens({{bounds, bounds.adjusted(0, 0, 0, -40)}}, QPoint(width / 2, 300));
}

} // namespace

class tst_Use : public QObject {
    Q_OBJECT

private slots:
    void theInnermostGuardAnswersAndEachEndGivesBackTheOneBefore()
    {
        const QRect real = platform::Screens::PrimaryScreenRect();
        FixedScreens outer = screensOf(800);
        FixedScreens inner = screensOf(1024);
        {
            const Use<ScreenSource> first(outer);
            QCOMPARE(platform::Screens::PrimaryScreenRect(), QRect(0, 0, 800, 600));
            {
                const Use<ScreenSource> second(inner);
                QCOMPARE(platform::Screens::PrimaryScreenRect(), QRect(0, 0, 1024, 600));
                QCOMPARE(platform::Screens::CursorPos(), QPoint(512, 300));
                {
                    // The real screens again, inside a test that had its own.
                    const Use<ScreenSource> system(platform::System<ScreenSource>());
                    QCOMPARE(platform::Screens::PrimaryScreenRect(), real);
                }
                QCOMPARE(platform::Screens::PrimaryScreenRect(), QRect(0, 0, 1024, 600));
            }
            QCOMPARE(platform::Screens::PrimaryScreenRect(), QRect(0, 0, 800, 600));
        }
        QCOMPARE(platform::Screens::PrimaryScreenRect(), real);
    }

    // Guards held in a fixture's optionals, as the window tests keep theirs
    // from init to cleanup.
    void aGuardHeldAcrossATestEndsWhenReset()
    {
        QStringList reports;
        platform::ReportSink sink([&](const QString &text) { reports << text; });
        std::optional<Use<platform::ErrorSink>> reporting;
        reporting.emplace(sink);
        platform::ErrorReport::Show(std::string("Cannot open the file"));
        QCOMPARE(reports, QStringList{"Cannot open the file."});
        reporting.reset();
        QCOMPARE(&platform::Current<platform::ErrorSink>(), &platform::System<platform::ErrorSink>());
    }

    // A test's title leaves the process's title as it was.
    void aHeldTitleLeavesTheProcesssTitle()
    {
        const QString before = platform::ApplicationTitle();
        {
            platform::HeldTitle title(QStringLiteral("13:48:55"));
            const Use<platform::TitleStore> titled(title);
            QCOMPARE(platform::ApplicationTitle(), QStringLiteral("13:48:55"));
            platform::SetApplicationTitle(QStringLiteral("None Due"));
            QCOMPARE(title.title(), QStringLiteral("None Due"));
        }
        QCOMPARE(platform::ApplicationTitle(), before);
    }
};

QTEST_MAIN(tst_Use)
#include "tst_use.moc"
