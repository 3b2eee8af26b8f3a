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

// The program's icon, each size decoded the first time it is drawn: a
// QIcon of files decodes every file as it is added, and the first picture
// of a run makes Qt look through all its picture plugins.
class ProgramIconEngine final : public QIconEngine {
public:
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("zelk-alarm"); }

    QList<QSize> availableSizes(QIcon::Mode = QIcon::Normal, QIcon::State = QIcon::Off) override
    {
        QList<QSize> sizes;
        for (int side : Sides)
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
        // The smallest drawn size that covers the one asked for, else the
        // largest; scaled to fit.
        const int wanted = std::min(size.width(), size.height());
        int side = Sides[std::size(Sides) - 1];
        for (int s : Sides)
            if (s >= wanted) {
                side = s;
                break;
            }
        QPixmap &drawn = m_drawn[side];
        if (drawn.isNull())
            drawn.load(QStringLiteral(":/hicolor/%1x%1/apps/zelk-alarm.png").arg(side), "PNG");
        return side == wanted || drawn.isNull()
                   ? drawn
                   : drawn.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The window system is handed every size there is, so the larger ones
    // stay out: they would cost time and memory.
    static constexpr int Sides[] = {16, 22, 24, 32, 48, 64};
    std::map<int, QPixmap> m_drawn;
};

// A button glyph drawn at build time, decoded when first drawn, as
// ProgramIconEngine does and for the same reason. A disabled or active
// button gets what the style makes of it, as from the SVG icon engine.
class ButtonPictureEngine final : public QIconEngine {
public:
    explicit ButtonPictureEngine(QString name)
        : m_name(std::move(name))
    {}
    QIconEngine *clone() const override { return new ButtonPictureEngine(*this); }
    QString key() const override { return QStringLiteral("zelk-button"); }

    QList<QSize> availableSizes(QIcon::Mode = QIcon::Normal, QIcon::State = QIcon::Off) override
    {
        QList<QSize> sizes;
        for (int side : Sides)
            sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int wanted = std::min(size.width(), size.height());
        int side = Sides[std::size(Sides) - 1];
        for (int s : Sides)
            if (s >= wanted) {
                side = s;
                break;
            }
        QPixmap &drawn = m_drawn[side];
        if (drawn.isNull())
            drawn.load(QStringLiteral(":/icons/%1-%2.png").arg(m_name).arg(side), "PNG");
        QPixmap shown = side == wanted || drawn.isNull()
                            ? drawn
                            : drawn.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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

private:
    static constexpr int Sides[] = {16, 24, 32};
    QString m_name;
    std::map<int, QPixmap> m_drawn;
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
