/*
 * Keeps one shared title, which callers read as a copy or replace.
 */
#include "ApplicationTitle.h"

namespace platform {

namespace {

QString &title()
{
    // Built on first use, so static initialisation order doesn't matter.
    static QString current = QStringLiteral("Zelk Alarm");
    return current;
}

} // namespace

QString ApplicationTitle()
{
    return title();
}

void SetApplicationTitle(const QString &newTitle)
{
    title() = newTitle;
}

} // namespace platform
