#pragma once
// The application's title: the text its taskbar button shows, which the
// clock sets every second. It reads "Zelk Alarm" until the clock first sets
// it.

#include <QString>

namespace platform {

QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

} // namespace platform
