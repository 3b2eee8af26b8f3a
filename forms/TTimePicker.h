#pragma once
// The editor's time field: a time of day in hours and minutes, shown in the
// locale's short format, stepped by its arrows and the arrow keys like any
// time picker. What the user types is one whole time, whatever part of the
// field was selected and wherever the caret stood: the first key typed
// starts an entry that replaces the field, and "0730", "07:30", "7:30",
// "730" and "7:30 am" all give half past seven. The time follows the text
// as it is typed. When the entry ends (Return, Tab, the focus leaving, an
// arrow) a time is shown in the field's format; a text that is not a time
// stays as typed, framed in red, and HasTime() says so, so that Save can
// refuse it: the field never silently goes back to its old time.

#include <QLocale>
#include <QTimeEdit>

namespace forms {

class TTimePicker : public QTimeEdit {
    Q_OBJECT
public:
    explicit TTimePicker(QWidget *parent = nullptr);

    // The time a user typed, or an invalid time when the text is none:
    // hours and minutes with a separator (":", ".", "h" or a blank), or
    // digits alone (one or two for the hour, three or four for the hour and
    // the minutes), either of them optionally with seconds and with am or
    // pm (the locale's texts too) after it.
    // Untranslated, the am and pm texts are the default locale's; in a
    // translated interface ParseTypedIn(text, ShownLocale()).
    static QTime ParseTyped(const QString &text);
    // The same rules with the locale's am and pm texts, and besides them a
    // time as the locale writes it in its short format.
    static QTime ParseTypedIn(const QString &text, const QLocale &locale);

    // The locale whose short format the field shows: the default one, or
    // the translated interface's (platform::TextLocale()).
    static QLocale ShownLocale();
    // Its short time format in hours and minutes.
    static QString DisplayFormat(const QLocale &locale);

    // Ends an entry under way: its time is shown, or its text stays marked.
    void FinishEntry();
    // False while the field holds a typed text that is not a time.
    bool HasTime() const;
    // What the field shows.
    QString Text() const;

    QValidator::State validate(QString &input, int &pos) const override;
    void stepBy(int steps) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // An entry is under way: the field shows what the user typed (code
    // that sets a time replaces the text, and so ends it).
    bool entering() const;
    void sync();
    void beginEntry();
    void endEntry();
    void followText();
    QTime typedTime() const;

    bool m_entry = false;
    bool m_refused = false;
    QString m_entryText;
};

} // namespace forms
