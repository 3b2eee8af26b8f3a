#pragma once
// A tool button for a command whose action's text is a status that changes
// by itself, as often as every second (the time left until the next alarm).
// The button shows that text, but its own text, which Qt tells a screen
// reader of as a new name at every change, stays the command's name; the
// status is the button's description, read when a reader asks for it (as
// the button takes the focus) instead of being sent to it every second.

#include <QToolButton>

namespace forms {

class TStatusButton : public QToolButton {
    Q_OBJECT
public:
    explicit TStatusButton(QWidget *parent = nullptr);

    // The command's action, and the name the button keeps whatever it shows.
    void SetCommand(QAction *action, const QString &name);
    // What the button shows: its action's text.
    QString ShownText() const;

protected:
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace forms
