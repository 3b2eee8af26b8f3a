#pragma once
// The application's title: the text its taskbar button shows, which the
// clock sets every second. It reads "Zelk Alarm" until the clock first sets
// it. A test that sets a title of its own does so on a HeldTitle put in
// through Use<TitleStore>, which leaves the process's title as it was.

#include "Use.h"

#include <QString>

#include <utility>

namespace platform {

QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// Where the title is kept.
class TitleStore {
public:
    virtual ~TitleStore() = default;
    virtual QString title() const = 0;
    virtual void setTitle(const QString &title) = 0;
};

// The process's title.
template <>
TitleStore &System<TitleStore>();

// A title of its own.
class HeldTitle : public TitleStore {
public:
    explicit HeldTitle(QString title)
        : m_title(std::move(title))
    {}
    QString title() const override { return m_title; }
    void setTitle(const QString &title) override { m_title = title; }

private:
    QString m_title;
};

} // namespace platform
