#pragma once
// A file chooser that keeps its settings between runs: the filter in the
// "description|patterns|description|patterns" form, the default extension,
// and the file last chosen, where it starts the next time unless told to
// start at another. Only existing files in existing folders can be chosen,
// and none whose name holds a line break (the settings file keeps one value
// a line).

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace forms {

class TOpenDialog {
    Q_DECLARE_TR_FUNCTIONS(forms::TOpenDialog)

public:
    QString Filter;
    QString DefaultExt;
    QString FileName;
    QString ObjectName;
    // Where the next Execute starts instead of FileName: in this file's
    // folder, the file selected. Empty: FileName.
    QString StartAt;

    // The file the chooser opens at: StartAt, or else FileName.
    QString StartFile() const { return StartAt.isEmpty() ? FileName : StartAt; }

    // Runs the dialog; true when the user chose a file (now in FileName).
    // A chosen file whose name holds a line break is refused with a
    // zelk::Exception that says why, and FileName keeps the file chosen before.
    bool Execute(QWidget *parent);

    // The filter in Qt's form: one "description (patterns)" entry per pair.
    QStringList QtFilters() const;

    // Tests answer the dialog instead of a user: the chooser returns the
    // chosen path, or nothing for a cancelled dialog.
    using Chooser = std::function<std::optional<QString>(const TOpenDialog &dialog)>;
    static void SetChooser(Chooser chooser);
};

} // namespace forms
