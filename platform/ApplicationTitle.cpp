/*
 * Reads and sets the title through whichever TitleStore Current returns; the process's own is
 * built on first use.
 */
#include "ApplicationTitle.h"

namespace platform {

template <>
TitleStore &System<TitleStore>()
{
    static HeldTitle title(QStringLiteral("Zelk Alarm"));
    return title;
}

QString ApplicationTitle()
{
    return Current<TitleStore>().title();
}

void SetApplicationTitle(const QString &newTitle)
{
    Current<TitleStore>().setTitle(newTitle);
}

} // namespace platform
