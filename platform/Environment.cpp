#include "Environment.h"

#include "DateTime.h"
#include "Text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIconEngine>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace platform {

std::string AppDataFolder()
{
    return fromQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void UseLocaleMonthNames()
{
    const QLocale locale;
    zelk::FormatSettings &settings = zelk::FormatSettings::Current();
    for (int month = 1; month <= 12; ++month) {
        settings.ShortMonthNames[month - 1] = fromQ(locale.monthName(month, QLocale::ShortFormat));
        settings.LongMonthNames[month - 1] = fromQ(locale.monthName(month, QLocale::LongFormat));
    }
}

void InstallFontSubstitutes()
{
    // Qt takes the first of the list the system has, when a font is first
    // used; asking for the system's fonts here would load them all before
    // the first window shows.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

QString StateFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zelk-alarm");
}

std::string SnoozeFile(const QString &folderKey)
{
    return fromQ(StateFolder() + QStringLiteral("/snoozes-") + folderKey + QStringLiteral(".ini"));
}

std::string MarkFile(const QString &folderKey)
{
    return fromQ(StateFolder() + QStringLiteral("/mark-") + folderKey + QStringLiteral(".ini"));
}

std::string InPlaceSaveCopy(const QString &folderKey)
{
    return fromQ(StateFolder() + QStringLiteral("/settings-") + folderKey + QStringLiteral(".ini"));
}

namespace {

QString saveFailureNote()
{
    return StateFolder() + QStringLiteral("/save-failed.txt");
}

} // namespace

void LeaveNoteForNextStart(const QString &text)
{
    const QString path = saveFailureNote();
    QDir().mkpath(QFileInfo(path).path());
    QFile note(path);
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note.write(text.toUtf8());
}

QString TakeNoteFromLastRun()
{
    QFile note(saveFailureNote());
    if (!note.open(QIODevice::ReadOnly))
        return QString();
    // A note is one message; more than that is not ours to show.
    const QString message = QString::fromUtf8(note.read(4096)).trimmed();
    note.remove();
    return message;
}

namespace {

// A picture drawn at build time in a few sizes, each size decoded the first
// time it is drawn: a QIcon of files decodes every file as it is added, and
// the first picture of a run makes Qt look through all its picture plugins.
// The smallest drawn size that covers the one asked for is used, else the
// largest, scaled to fit.
class LazyPictureEngine : public QIconEngine {
public:
    // pattern names each size's resource, with %1 for its side.
    LazyPictureEngine(QString pattern, std::vector<int> sides)
        : m_pattern(std::move(pattern))
        , m_sides(std::move(sides))
    {}

    QList<QSize> availableSizes(QIcon::Mode = QIcon::Normal, QIcon::State = QIcon::Off) override
    {
        QList<QSize> sizes;
        for (int side : m_sides)
            sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::min(size.width(), size.height());
        int side = m_sides.back();
        for (int s : m_sides)
            if (s >= wanted) {
                side = s;
                break;
            }
        QPixmap &drawn = m_drawn[side];
        if (drawn.isNull())
            drawn.load(m_pattern.arg(side), "PNG");
        return side == wanted || drawn.isNull()
                   ? drawn
                   : drawn.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

private:
    QString m_pattern;
    std::vector<int> m_sides;
    std::map<int, QPixmap> m_drawn;
};

// The program's icon. The window system is handed every size there is, so
// the larger ones stay out: they would cost time and memory.
class ProgramIconEngine final : public LazyPictureEngine {
public:
    ProgramIconEngine()
        : LazyPictureEngine(QStringLiteral(":/hicolor/%1x%1/apps/zelk-alarm.png"), {16, 22, 24, 32, 48, 64})
    {}
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("zelk-alarm"); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
};

// A button glyph. A disabled or active button gets what the style makes of
// it, as from the SVG icon engine.
class ButtonPictureEngine final : public LazyPictureEngine {
public:
    explicit ButtonPictureEngine(const QString &name)
        : LazyPictureEngine(QStringLiteral(":/icons/%1-").arg(name) + QStringLiteral("%1.png"), {16, 24, 32})
    {}
    QIconEngine *clone() const override { return new ButtonPictureEngine(*this); }
    QString key() const override { return QStringLiteral("zelk-button"); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap shown = LazyPictureEngine::pixmap(size, mode, state);
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, shown, &option);
            if (!generated.isNull())
                shown = generated;
        }
        return shown;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
};

} // namespace

QIcon ProgramIcon()
{
    return QIcon(new ProgramIconEngine);
}

QIcon ButtonPicture(const QString &name)
{
    return QIcon(new ButtonPictureEngine(name));
}

} // namespace platform
